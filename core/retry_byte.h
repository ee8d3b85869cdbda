#pragma once
#include <cstdint>

// Retry byte of a pending item: bits 0-2 its wait state, bits 3-5 tries left,
// bits 6-7 belong to the owner and are never changed here. The time of the
// next try is kept beside it (PendingSet::due): retries run on the clock, not
// on the number of looks.
namespace retry {

constexpr uint8_t KEEP = 0xC0;
constexpr uint8_t ARMED = 0x20;     // four tries, due at once
constexpr uint32_t QUICK_MS = 120;  // between the quick tries

// Wait states.
constexpr int DUE_NOW = 0;
constexpr int WAITING = 1;  // until the due time, tries left
constexpr int STEADY = 2;   // past the quick tries, sent at the slow pace until confirmed

constexpr uint8_t armed(uint8_t b) { return uint8_t((b & KEEP) | ARMED); }
constexpr uint8_t disarmed(uint8_t b) { return uint8_t(b & KEEP); }
constexpr int tries(uint8_t b) { return (b >> 3) & 7; }
constexpr int wait(uint8_t b) { return b & 7; }
// Marked and not sent since.
constexpr bool fresh(uint8_t b) { return (b & ~KEEP) == ARMED; }
constexpr bool steady(uint8_t b) { return tries(b) > 0 && wait(b) == STEADY; }

// How an item is retried: the quick tries wait_ms apart; after the last one it
// is given up, or, with steady_ms set, sent again every steady_ms for good.
struct Pace {
    uint32_t wait_ms;
    uint32_t steady_ms = 0;
};

// The next due time: counted from the due time just met, so lateness does not
// add up over the tries, unless the item was late by a whole wait (held).
constexpr uint32_t next_due(uint32_t due, uint32_t now, bool waited, uint32_t wait_ms) {
    bool on_time = waited && now - due < wait_ms;
    return (on_time ? due : now) + wait_ms;
}

// One look of the sender at time now: true when the item is due and sent now.
// *gave_up is set when this send was the last try.
inline bool step(uint8_t& b, uint32_t& due, uint32_t now, Pace pace, bool* gave_up) {
    *gave_up = false;
    int left = tries(b);
    if (left == 0) return false;
    bool waited = wait(b) != DUE_NOW;
    if (waited && int32_t(now - due) < 0) return false;
    bool last = left == 1;
    if (last && !pace.steady_ms) {
        b = disarmed(b);
        *gave_up = true;
        return true;
    }
    uint32_t wait_ms = last || wait(b) == STEADY ? pace.steady_ms : pace.wait_ms;
    due = next_due(due, now, waited, wait_ms);
    b = uint8_t((b & KEEP) | ((last ? 1 : left - 1) << 3) | (last ? STEADY : WAITING));
    return true;
}

}  // namespace retry
