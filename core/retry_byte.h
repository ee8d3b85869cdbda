#pragma once
#include <cstdint>

// Retry byte of a pending item: bits 0-2 wait ticks, bits 3-5 tries left,
// bits 6-7 belong to the owner and are never changed here.
namespace retry {

constexpr uint8_t KEEP = 0xC0;
constexpr uint8_t ARMED = 0x20;  // four tries, no wait

constexpr uint8_t armed(uint8_t b) { return uint8_t((b & KEEP) | ARMED); }
constexpr uint8_t disarmed(uint8_t b) { return uint8_t(b & KEEP); }
constexpr int tries(uint8_t b) { return (b >> 3) & 7; }
constexpr int wait(uint8_t b) { return b & 7; }

// One step of the sender: returns true when the item is due now.
// *gave_up is set when this send was the last try.
inline bool step(uint8_t& b, bool* gave_up) {
    *gave_up = false;
    if (tries(b) == 0) return false;
    if (wait(b) > 0) {
        b = uint8_t(b - 1);
        return false;
    }
    int left = tries(b) - 1;
    b = uint8_t((b & KEEP) | (left << 3) | (left > 0 ? 5 : 0));
    *gave_up = left == 0;
    return true;
}

}  // namespace retry
