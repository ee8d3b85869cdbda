#include "sync_senders.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "dc_store.h"
#include "link/frame.h"
#include "link/transport.h"
#include "reread.h"
#include "slots.h"
#include "sync_read_window.h"
#include "sync_silence.h"
#include "sync_state.h"
#include "sync_write_track.h"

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

void send_built(uint8_t* buffer, uint8_t type, int payload_len, uint32_t now) {
    int n = link_frame_build(buffer, FRAME_BUFFER_SIZE, type, buffer + PAYLOAD, payload_len);
    if (n <= 0) return;
    link_send(buffer, size_t(n));
    silence_request_sent(now);
}

// Writes and names keep going while the device is known; without one they are
// given up after the quick tries, as nobody would confirm them.
retry::Pace confirmed_pace() { return {retry::QUICK_MS, sync_state().device_known ? SYNC_STEADY_MS : 0}; }

// An item past its quick tries waits while the link is offline.
bool held(uint8_t b) { return retry::steady(b) && !sync_state().online; }

// A frame of slot entries being filled by one sender step.
struct Batch {
    int examined = 0;
    int entries = 0;
    bool full() const { return examined >= SYNC_BATCH || entries >= SYNC_BATCH; }
};

// How one sender scans its slots.
struct SlotScan {
    uint32_t now;
    retry::Pace pace;
    bool count_waiting;  // items that are not due fill the batch too
    bool tick;           // items not sent since they were marked go out only on the tick
};

// Not looked at now: held while offline, or new and waiting for the tick.
bool waits(uint8_t b, bool tick) { return held(b) || (!tick && retry::fresh(b)); }

// Steps slot s when it has tries left; a due slot is handed to append with
// whether it is its first send since it was marked. A given-up slot is noted
// for a later re-read.
template <typename Append>
void visit_slot(SlotPending& set, uint16_t s, const SlotScan& scan, Batch& batch, Append& append) {
    uint8_t before = set.retry[s];
    bool has_tries = retry::tries(before) > 0;
    bool gave_up = false;
    bool due = !waits(before, scan.tick) && set.step(s, scan.now, scan.pace, &gave_up);
    if (gave_up) reread_note(s);
    if (has_tries && (due || scan.count_waiting)) ++batch.examined;
    if (due) append(s, batch.entries++, retry::fresh(before));
}

// Scans the pending bitmap from slot 0 until the batch is full; false when it
// met no pending bit at all.
template <typename Append>
bool scan_slots(SlotPending& set, const SlotScan& scan, Batch& batch, Append append) {
    bool met = false;
    for (size_t w = 0; w < set.bits.size() && !batch.full(); ++w) {
        for (uint32_t bits = set.bits[w]; bits && !batch.full(); bits &= bits - 1) {
            met = true;
            visit_slot(set, uint16_t(w * 32 + std::countr_zero(bits)), scan, batch, append);
        }
    }
    return met;
}

// Steps the pending items in order; the first that is due is sent and the step
// ends there. The flag falls once no item is pending.
template <int N, typename Send>
void send_one(PendingSet<N>& set, uint32_t now, bool tick, Send send) {
    if (!set.flag) return;
    if (!set.any()) {
        set.flag = false;
        return;
    }
    for (int i = 0; i < N; ++i) {
        bool gave_up;
        if (set.pending(i) && !waits(set.retry[i], tick) && set.step(i, now, confirmed_pace(), &gave_up))
            return send(i);
    }
}

// A name frame: the number, then the name's bytes when there is a name.
void send_name(uint8_t* buffer, uint8_t type, int number, const char* name, uint32_t now) {
    int len = name ? dc_name_len(name) : 0;
    buffer[PAYLOAD] = uint8_t(number);
    if (len) std::memcpy(buffer + PAYLOAD + 1, name, size_t(len));
    send_built(buffer, type, 1 + len, now);
}

// Reads wait, with their tries, while the link has no device to send them to:
// a try spent on nobody would only wake the loop to be retried.
bool reads_wait(const SlotPending& reads) { return !reads.flag || !link_can_send(); }

}  // namespace

void sync_send_reads(uint8_t* buffer, uint32_t now) {
    SlotPending& reads = dc_pending_reads();
    if (reads_wait(reads) || !read_window_open(now)) return;
    uint32_t wait = read_window_wait(SYNC_BATCH);
    SlotScan scan{now, {wait}, false, true};
    Batch batch;
    auto append = [buffer](uint16_t s, int entry, bool) { put16(buffer + PAYLOAD + 2 * entry, s); };
    if (reads.pending(SLOT_PANEL_LOCK)) visit_slot(reads, SLOT_PANEL_LOCK, scan, batch, append);
    if (!scan_slots(reads, scan, batch, append)) reads.flag = false;
    if (!batch.entries) return;
    send_built(buffer, TYPE_READ, 2 * batch.entries, now);
    read_window_sent(now, wait);
}

uint32_t sync_reads_due_ms(uint32_t now) {
    const SlotPending& reads = dc_pending_reads();
    if (reads_wait(reads)) return UINT32_MAX;
    uint32_t due = UINT32_MAX;
    bool met = false;
    for (size_t w = 0; w < reads.bits.size() && due > 0; ++w) {
        for (uint32_t bits = reads.bits[w]; bits && due > 0; bits &= bits - 1) {
            const size_t s = w * 32 + size_t(std::countr_zero(bits));
            met = true;
            const uint8_t b = reads.retry[s];
            if (held(b)) continue;
            const bool now_due = retry::tries(b) == 0 || retry::wait(b) == retry::DUE_NOW;  // sent or dropped now
            const int32_t left = now_due ? 0 : int32_t(reads.due[s] - now);
            due = std::min(due, uint32_t(std::max(left, 0)));
        }
    }
    if (!met) return 0;  // the flag falls on the next round
    return due == UINT32_MAX ? due : std::max(due, read_window_due_ms(now));
}

void sync_send_writes(uint8_t* buffer, uint32_t now, bool tick) {
    SlotPending& writes = dc_pending_writes();
    if (!writes.flag) return;
    Batch batch;
    auto append = [buffer, now](uint16_t s, int entry, bool fresh) {
        put16(buffer + PAYLOAD + 4 * entry, s);
        put16(buffer + PAYLOAD + 4 * entry + 2, dc_get(s));
        write_track_sent(s, dc_get(s), fresh, now);
    };
    if (!scan_slots(writes, {now, confirmed_pace(), true, tick}, batch, append)) writes.flag = false;
    if (batch.entries) send_built(buffer, TYPE_WRITE, 4 * batch.entries, now);
}

void sync_send_names(uint8_t* buffer, uint32_t now, bool tick) {
    send_one(dc_scene_name_reads(), now, tick,
             [=](int i) { send_name(buffer, TYPE_SCENE_NAME_READ, i + 1, nullptr, now); });
    send_one(dc_scene_name_writes(), now, tick,
             [=](int i) { send_name(buffer, TYPE_SCENE_NAME_WRITE, i + 1, dc_scene_name(i + 1), now); });
    send_one(dc_channel_name_reads(), now, tick,
             [=](int i) { send_name(buffer, TYPE_CHANNEL_NAME_READ, i, nullptr, now); });
    send_one(dc_channel_name_writes(), now, tick,
             [=](int i) { send_name(buffer, TYPE_CHANNEL_NAME_WRITE, i, dc_channel_name(i), now); });
}
