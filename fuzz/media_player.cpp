// Drives the media service as the device's status frames and the service
// rounds do, with the library scanner running, and checks the callbacks: every
// folder hangs under the root, names are bounded, a finished scan reports the
// files it found and has freed every folder node. Callbacks may stop or start a
// scan inside themselves, as a screen may.
//
// Input: records (fuzz_records.h). Op (mod 6): 0 a status frame (its 12 payload
// bytes); 1 a listing frame (the bytes after its length, checksum added), 2 raw
// stream bytes, both sent in stream status frames of up to 10 bytes; 3 service
// rounds (count, 20 ms steps per round); 4 scan start, scan stop, a player
// command (which, file id) or a new start of the service; 5 what the callbacks do.

#include <cstring>
#include <vector>

#include "fuzz_check.h"
#include "fuzz_listing.h"
#include "fuzz_records.h"
#include "link/app_clock.h"
#include "link/frame.h"
#include "media/media.h"

namespace {

constexpr uint8_t STATUS_TYPE = 113;
constexpr int STATUS_PAYLOAD = 12;
constexpr uint8_t STREAM_KIND = 0x82;
constexpr size_t STREAM_PIECE = 10;

uint32_t now = 0;
int files_found = 0;  // in the running scan
bool stop_in_file_found = false;
bool start_in_scan_finished = false;

uint8_t at(const std::vector<uint8_t>& bytes, size_t i) { return i < bytes.size() ? bytes[i] : 0; }

void check_name(const char* name) {
    fuzz_require(name && strnlen(name, MEDIA_NAME_MAX + 1) <= MEDIA_NAME_MAX, "name unbounded");
}

void start_scan() {
    if (!media_scanning()) files_found = 0;
    media_scan_start();
}

void on_file_found(const media_node* folder, const char* name, uint32_t, int, bool) {
    fuzz_require(media_scanning(), "file found outside a scan");
    check_name(name);
    const media_node* node = folder;
    for (int depth = 0; node && node->parent; ++depth, node = node->parent)
        fuzz_require(depth < MEDIA_MAX_NODES, "folder chain loops");
    fuzz_require(node && std::strcmp(node->name, "ROOT") == 0, "folder not under the root");
    ++files_found;
    if (stop_in_file_found) media_scan_stop();
}

void on_scan_finished(int file_count, int reason) {
    fuzz_require(reason >= MEDIA_SCAN_COMPLETE && reason <= MEDIA_SCAN_NO_MEMORY, "scan ended for no reason");
    fuzz_require(file_count == files_found, "scan reports another file count than it found");
    fuzz_require(!media_scanning() && media_node_count() == 0, "finished scan left folder nodes");
    if (start_in_scan_finished) start_scan();
}

media_callbacks checking_callbacks() {
    media_callbacks c{};
    c.status = [](const uint8_t* payload, int len) { fuzz_require(payload && len == STATUS_PAYLOAD, "status size"); };
    c.file_found = on_file_found;
    c.scan_finished = on_scan_finished;
    c.playing_file = [](const char* name, uint32_t, int) { check_name(name); };
    return c;
}

void restart() {
    media_init();
    media_register(checking_callbacks());
    files_found = 0;
}

void status(const uint8_t* payload, size_t len) {
    uint8_t bytes[STATUS_PAYLOAD] = {};
    if (len > 0) std::memcpy(bytes, payload, len < sizeof bytes ? len : sizeof bytes);
    uint8_t frame[STATUS_PAYLOAD + 5];
    link_frame_build(frame, sizeof frame, STATUS_TYPE, bytes, STATUS_PAYLOAD);
    media_on_status(frame, sizeof frame);
}

void stream(const std::vector<uint8_t>& bytes) {
    for (size_t i = 0; i < bytes.size(); i += STREAM_PIECE) {
        const size_t n = bytes.size() - i < STREAM_PIECE ? bytes.size() - i : STREAM_PIECE;
        uint8_t piece[2 + STREAM_PIECE] = {STREAM_KIND, uint8_t(n)};
        std::memcpy(piece + 2, bytes.data() + i, n);
        status(piece, 2 + n);
    }
}

void rounds(const std::vector<uint8_t>& b) {
    const int count = 1 + at(b, 0) % 32;
    const uint32_t step = 20u * (1 + at(b, 1) % 128);
    for (int i = 0; i < count; ++i) {
        now += step;
        media_service();
    }
}

// Every command the player screen sends; each starts the hold-off.
void command(uint8_t which, uint32_t file_id) {
    static void (*const plain[])() = {media_select_player,
                                      media_select_recorder,
                                      media_select_bluetooth,
                                      media_select_usb_audio,
                                      media_play,
                                      media_pause,
                                      media_previous,
                                      media_next,
                                      media_bt_play_pause,
                                      media_repeat,
                                      media_record};
    constexpr size_t PLAIN = sizeof plain / sizeof plain[0];
    if (which % (PLAIN + 2) < PLAIN) return plain[which % (PLAIN + 2)]();
    if (which % (PLAIN + 2) == PLAIN) return media_select_spdif(int(file_id % 3));
    media_play_file(file_id);
}

void control(const std::vector<uint8_t>& b) {
    switch (at(b, 0) % 4) {
        case 0:
            return start_scan();
        case 1:
            return media_scan_stop();
        case 2:
            return command(at(b, 1), uint32_t(at(b, 2)) << 8 | at(b, 3));
        case 3:
            return restart();
    }
}

void apply(const FuzzRecord& r) {
    switch (r.op % 6) {
        case 0:
            return status(r.bytes.data(), r.bytes.size());
        case 1:
            return stream(fuzz_listing_frame(r.bytes));
        case 2:
            return stream(r.bytes);
        case 3:
            return rounds(r.bytes);
        case 4:
            return control(r.bytes);
        case 5:
            stop_in_file_found = at(r.bytes, 0) & 1;
            start_in_scan_finished = at(r.bytes, 0) & 2;
            return;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool clock = (app_clock_install([] { return now; }), media_log_level = 0, true);
    (void)clock;
    now = 100000;
    stop_in_file_found = start_in_scan_finished = false;
    restart();
    FuzzRecords records(data, size);
    FuzzRecord record;
    while (records.next(record)) {
        apply(record);
        fuzz_require(media_node_count() <= MEDIA_MAX_NODES, "more folder nodes than allowed");
        fuzz_require(media_scanning() || media_node_count() == 0, "folder nodes alive without a scan");
    }
    start_in_scan_finished = false;
    media_scan_stop();
    fuzz_require(media_node_count() == 0, "a stopped scan left folder nodes");
    return 0;
}
