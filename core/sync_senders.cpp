#include "sync_senders.h"

#include <bit>
#include <cstring>

#include "dc_store.h"
#include "link/frame.h"
#include "link/transport.h"
#include "reread.h"
#include "slots.h"

namespace {

constexpr int PAYLOAD = 3;  // offset of the payload in a frame
constexpr uint8_t TYPE_WRITE = 3;
constexpr uint8_t TYPE_SCENE_NAME_READ = 4;
constexpr uint8_t TYPE_READ = 6;
constexpr uint8_t TYPE_SCENE_NAME_WRITE = 16;
constexpr uint8_t TYPE_CHANNEL_NAME_READ = 46;
constexpr uint8_t TYPE_CHANNEL_NAME_WRITE = 47;

void put16(uint8_t* p, uint16_t v) {
    p[0] = uint8_t(v >> 8);
    p[1] = uint8_t(v);
}

void send_built(uint8_t* buffer, uint8_t type, int payload_len) {
    int n = link_frame_build(buffer, FRAME_BUFFER_SIZE, type, buffer + PAYLOAD, payload_len);
    if (n > 0) link_send(buffer, size_t(n));
}

// One retry step of pending item i: true when it is due now. An item that used
// up its tries (or has none left) is dropped; *gave_up tells the last send.
template <int N>
bool step_item(PendingSet<N>& set, int i, bool* gave_up) {
    if (retry::tries(set.retry[i]) == 0) {
        *gave_up = false;
        set.drop(i);
        return false;
    }
    bool due = retry::step(set.retry[i], gave_up);
    if (*gave_up) set.drop(i);
    return due;
}

// A frame of slot entries being filled by one sender step.
struct Batch {
    int examined = 0;
    int entries = 0;
    bool full() const { return examined >= SYNC_BATCH || entries >= SYNC_BATCH; }
};

// Steps slot s when it has tries left; a due slot is handed to append. A given-up
// slot is noted for a later re-read.
template <typename Append>
void visit_slot(SlotPending& set, uint16_t s, Batch& batch, Append& append) {
    bool has_tries = retry::tries(set.retry[s]) > 0;
    bool gave_up;
    bool due = step_item(set, s, &gave_up);
    if (gave_up) reread_note(s);
    if (has_tries) ++batch.examined;
    if (due) append(s, batch.entries++);
}

// Scans the pending bitmap from slot 0 until the batch is full; false when it
// met no pending bit at all.
template <typename Append>
bool scan_slots(SlotPending& set, Batch& batch, Append append) {
    bool met = false;
    for (size_t w = 0; w < set.bits.size() && !batch.full(); ++w) {
        for (uint32_t bits = set.bits[w]; bits && !batch.full(); bits &= bits - 1) {
            met = true;
            visit_slot(set, uint16_t(w * 32 + std::countr_zero(bits)), batch, append);
        }
    }
    return met;
}

// Steps the pending items in order; the first that is due is sent and the step
// ends there. The flag falls once no item is pending.
template <int N, typename Send>
void send_one(PendingSet<N>& set, Send send) {
    if (!set.flag) return;
    if (!set.any()) {
        set.flag = false;
        return;
    }
    for (int i = 0; i < N; ++i) {
        bool gave_up;
        if (set.pending(i) && step_item(set, i, &gave_up)) return send(i);
    }
}

// A name frame: the number, then the name's bytes when there is a name.
void send_name(uint8_t* buffer, uint8_t type, int number, const char* name) {
    int len = name ? dc_name_len(name) : 0;
    buffer[PAYLOAD] = uint8_t(number);
    if (len) std::memcpy(buffer + PAYLOAD + 1, name, size_t(len));
    send_built(buffer, type, 1 + len);
}

}  // namespace

void sync_send_reads(uint8_t* buffer) {
    SlotPending& reads = dc_pending_reads();
    if (!reads.flag) return;
    Batch batch;
    auto append = [buffer](uint16_t s, int entry) { put16(buffer + PAYLOAD + 2 * entry, s); };
    if (reads.pending(SLOT_PANEL_LOCK)) visit_slot(reads, SLOT_PANEL_LOCK, batch, append);
    if (!scan_slots(reads, batch, append)) reads.flag = false;
    if (batch.entries) send_built(buffer, TYPE_READ, 2 * batch.entries);
}

void sync_send_writes(uint8_t* buffer) {
    SlotPending& writes = dc_pending_writes();
    if (!writes.flag) return;
    Batch batch;
    auto append = [buffer](uint16_t s, int entry) {
        put16(buffer + PAYLOAD + 4 * entry, s);
        put16(buffer + PAYLOAD + 4 * entry + 2, dc_get(s));
    };
    if (!scan_slots(writes, batch, append)) writes.flag = false;
    if (batch.entries) send_built(buffer, TYPE_WRITE, 4 * batch.entries);
}

void sync_send_names(uint8_t* buffer) {
    send_one(dc_scene_name_reads(), [buffer](int i) { send_name(buffer, TYPE_SCENE_NAME_READ, i + 1, nullptr); });
    send_one(dc_scene_name_writes(),
             [buffer](int i) { send_name(buffer, TYPE_SCENE_NAME_WRITE, i + 1, dc_scene_name(i + 1)); });
    send_one(dc_channel_name_reads(), [buffer](int i) { send_name(buffer, TYPE_CHANNEL_NAME_READ, i, nullptr); });
    send_one(dc_channel_name_writes(),
             [buffer](int i) { send_name(buffer, TYPE_CHANNEL_NAME_WRITE, i, dc_channel_name(i)); });
}
