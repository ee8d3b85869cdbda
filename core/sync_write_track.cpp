#include "sync_write_track.h"

#include <array>

#include "dc_store.h"

namespace {

// A send not echoed within this time is taken as lost.
constexpr uint32_t ECHO_WINDOW_MS = 1000;
constexpr uint32_t RECENT_MS = 3000;
constexpr int TRACKED = 4;  // the quick tries all fit the window

// The sends of one slot still waiting for their echo, oldest first.
struct Track {
    std::array<uint32_t, TRACKED> at{};
    std::array<uint16_t, TRACKED> value{};
    uint8_t old = 0;    // bit i: send i went out before the slot's latest change
    uint8_t count = 0;  // sends waiting
    bool written = false;
    uint32_t last_send = 0;

    void pop() {
        for (int i = 1; i < count; ++i) at[i - 1] = at[i], value[i - 1] = value[i];
        old >>= 1;
        --count;
    }
    void expire(uint32_t now) {
        while (count > 0 && now - at[0] >= ECHO_WINDOW_MS) pop();
    }
    // A waiting send of another value makes every waiting echo ambiguous.
    bool mixed(uint16_t v) const {
        for (int i = 0; i < count; ++i)
            if (value[i] != v) return true;
        return false;
    }
};
std::array<Track, DC_SLOT_COUNT> tracks;

}  // namespace

void write_track_reset() { tracks.fill(Track{}); }

void write_track_sent(uint16_t slot, uint16_t value, bool fresh, uint32_t now) {
    if (slot >= DC_SLOT_COUNT) return;
    Track& t = tracks[slot];
    t.expire(now);
    if (fresh && t.mixed(value)) t.old = uint8_t((1u << t.count) - 1);
    if (t.count == TRACKED) t.pop();
    t.at[t.count] = now;
    t.value[t.count++] = value;
    t.written = true;
    t.last_send = now;
}

bool write_track_echo(uint16_t slot, uint32_t now) {
    if (slot >= DC_SLOT_COUNT) return false;
    Track& t = tracks[slot];
    t.expire(now);
    if (t.count == 0) return true;
    bool answers_old = t.old & 1u;
    t.pop();
    return !answers_old;
}

bool write_track_recent(uint16_t slot, uint32_t now) {
    return slot < DC_SLOT_COUNT && tracks[slot].written && now - tracks[slot].last_send < RECENT_MS;
}
