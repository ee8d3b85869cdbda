/*
 * Walks the device's folder tree with one request outstanding at a time. An item is reported as a
 * file or linked as a child of the current folder, and then the next item is requested; after the
 * last one the walk enters the first child, or else moves to a sibling, climbing as needed. The
 * retry check repeats unanswered requests, and the quiet round ends the wait after an empty
 * folder. A non-null scan.root means that a scan runs, and a callback may end it, so code after a
 * callback has to check.
 */
#include "media/media_scan.h"

#include "link/app_clock.h"
#include "media/media.h"
#include "media/media_command.h"
#include "media/media_log.h"
#include "media/media_nodes.h"
#include "media/media_registry.h"
#include "media/media_requests.h"
#include "media/media_status.h"
#include "media/media_stream.h"

namespace {

enum Step : int {
    STEP_FIRST = 0,   // waiting for the first item of a folder
    STEP_NEXT = 1,    // waiting for the next item
    STEP_SETTLE = 2,  // after an empty folder
};

// After an empty-folder reply one more frame within this time is dropped.
constexpr uint32_t SETTLE_MS = 100;

struct Scan {
    media_node* root;
    media_node* current;
    media_node* last_child;  // of current
    int step;
    bool first_in_folder;
    uint16_t last_index;  // of the last item received
    int file_count;
    // Requests repeated since the last item came in.
    int retries;
    uint32_t request_time;
    uint32_t settle_time;
    int settle_count;
};

Scan scan{};
// Counts scans, so that code after a callback sees when the scan it ran for
// was stopped (and maybe another started) inside it.
unsigned generation = 0;

void ask_enter(const media_node* folder) {
    scan.request_time = app_tick_ms();
    media_request_enter_folder(folder->id);
}

void ask_next(uint16_t index) {
    scan.request_time = app_tick_ms();
    media_request_next_item(index);
}

void enter(media_node* folder) {
    scan.step = STEP_FIRST;
    scan.current = folder;
    // New folders must start a fresh list under this one, not extend the previous folder's.
    scan.last_child = nullptr;
    media_log(MEDIA_INFO, "enter folder: %s", folder->name);
    ask_enter(folder);
}

// The scan is torn down before the callback runs, so scan_finished may start a new one at once.
void finish(int reason, bool report) {
    media_nodes_free_all(scan.root);
    scan.root = scan.current = scan.last_child = nullptr;
    media_stream_clear();
    media_log(MEDIA_INFO, "finished!");
    media_log(MEDIA_INFO, "memory leak count: %d", media_node_count());
    media_log(MEDIA_INFO, "song count: %d", scan.file_count);
    if (!report) return;
    if (auto fn = media_registered().scan_finished) fn(scan.file_count, reason);
}

// Stopping when no scan runs reports nothing.
void finish(int reason) { finish(reason, scan.root != nullptr); }

void no_memory() {
    media_log(MEDIA_ERROR, "alloc node fail!");
    // Reported even without a root, since creating the root itself may have failed.
    finish(MEDIA_SCAN_NO_MEMORY, true);
}

void exit_folder(media_node* folder) {
    // The name lives in the node's own block, so it is logged before the free.
    media_log(MEDIA_INFO, "exit folder: %s", folder->name);
    media_node_free(folder);
}

// The current folder and all below it are done: on to the next folder that
// waits, going up as far as needed.
void move_on() {
    media_node* folder = scan.current;
    // With folders A and B in the root and A done, B becomes the root's first child and is
    // entered; after B the walk climbs to the root and finishes.
    while (!folder->next_sibling) {
        media_node* parent = folder->parent;
        if (!parent) {
            finish(MEDIA_SCAN_COMPLETE);
            return;
        }
        // The last child is about to be freed and the earlier ones are gone, so the link must not
        // stay for finish() to follow.
        parent->first_child = nullptr;
        exit_folder(folder);
        folder = parent;
    }
    media_node* sibling = folder->next_sibling;
    // Unlinks the folder before it is freed. It has a parent here, because the root never has a
    // sibling.
    folder->parent->first_child = sibling;
    exit_folder(folder);
    enter(sibling);
}

// False when the scan ended inside the callback.
bool report_file(const ListingItem& item, bool first) {
    media_log(MEDIA_INFO, first ? "got first file: %s" : "got next file: %s", item.name);
    ++scan.file_count;
    const unsigned running = generation;
    if (auto fn = media_registered().file_found)
        fn(scan.current, item.name, listing_file_id(item), item.index, scan.first_in_folder);
    scan.first_in_folder = false;
    // A stop leaves the root null, and a stop followed by a start raises generation; in both cases
    // the caller must leave the walk alone.
    return generation == running && scan.root;
}

bool add_folder(const ListingItem& item, bool first) {
    media_node* node = media_node_create(scan.current, item.id, item.index, item.name);
    if (!node) {
        no_memory();
        return false;
    }
    // Appending at the tail keeps the folders in the order the device lists them.
    if (scan.last_child)
        scan.last_child->next_sibling = node;
    else
        scan.current->first_child = node;
    scan.last_child = node;
    media_log(MEDIA_INFO, first ? "got first folder: %s" : "got next folder: %s", item.name);
    return true;
}

void take_item(const ListingItem& item) {
    const bool first = scan.step == STEP_FIRST;
    // Stays set past subfolders until the folder's first file has been reported.
    if (first) scan.first_in_folder = true;
    scan.last_index = item.index;
    const bool kept = item.flags & LISTING_IS_FILE ? report_file(item, first) : add_folder(item, first);
    if (!kept) return;
    if (!(item.flags & LISTING_LAST)) {
        scan.step = STEP_NEXT;
        media_log(MEDIA_INFO, "query item: %d", item.index);
        ask_next(item.index);
    } else if (scan.current->first_child) {
        // Subfolders wait until the listing of their parent is complete.
        enter(scan.current->first_child);
    } else {
        move_on();
    }
}

}  // namespace

void media_scan_start() {
    if (scan.root) {
        media_log(MEDIA_WARNING, "scanner is working!");
        return;
    }
    scan = Scan{};
    ++generation;
    const uint8_t root_id[4] = {};
    scan.root = media_node_create(nullptr, root_id, 0, "ROOT");
    if (!scan.root) {
        no_memory();
        return;
    }
    scan.first_in_folder = true;
    // A hold-off left from an earlier command would delay reading the answers.
    media_hold_off_clear();
    media_status_seen(app_tick_ms());
    enter(scan.root);
    app_wake();  // the retries run in the service rounds
}

void media_scan_stop() { finish(MEDIA_SCAN_STOPPED); }
bool media_scanning() { return scan.root != nullptr; }

// Drops the scan without the log lines and the callback of finish().
void media_scan_reset() {
    media_nodes_free_all(scan.root);
    scan = Scan{};
}

void media_scan_retry_check(uint32_t now) {
    if (!scan.root) return;
    // With the limit at 9 a tenth repeat still goes out; the next call then ends the scan unless
    // an item came in between and reset the count.
    if (scan.retries > MEDIA_MAX_RETRIES) {
        finish(MEDIA_SCAN_NO_ANSWER);
        return;
    }
    if (now - scan.request_time <= MEDIA_RETRY_MS) return;
    // While settling no request is outstanding, so neither branch applies and nothing is repeated.
    if (scan.step == STEP_NEXT) {
        ++scan.retries;
        media_log(MEDIA_INFO, "#### retry read item ####");
        ask_next(scan.last_index);
    } else if (scan.step == STEP_FIRST) {
        ++scan.retries;
        media_log(MEDIA_INFO, "#### retry enter folder ####");
        ask_enter(scan.current);
    }
}

void media_scan_on_item(const ListingItem& item, uint32_t now) {
    if (!scan.root) return;
    // Even an item dropped below shows that the device still answers.
    scan.retries = 0;
    if (scan.step == STEP_SETTLE) {
        // A late answer to the empty folder; nothing else is expected before moving on.
        if (now - scan.settle_time <= SETTLE_MS && scan.settle_count > 0) --scan.settle_count;
        return;
    }
    if (item.kind != LISTING_EMPTY_FOLDER) {
        // An empty-folder reply counts only as the first answer of a folder; in the middle of a
        // listing it is ignored, and the retry asks for the item again.
        take_item(item);
    } else if (scan.step == STEP_FIRST) {
        scan.step = STEP_SETTLE;
        scan.settle_time = now;
        scan.settle_count = 1;
    }
}

void media_scan_quiet_round(uint32_t now) {
    if (!scan.root || scan.step != STEP_SETTLE) return;
    // The first quiet call uses up the count if no late answer did, and a later one moves on. For
    // a reply at 1000, a call at 1010 lowers the count to 0, one at 1100 still waits and one at
    // 1101 moves on.
    if (scan.settle_count > 0)
        --scan.settle_count;
    else if (now - scan.settle_time > SETTLE_MS)
        move_on();
}
