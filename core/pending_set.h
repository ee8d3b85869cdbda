#pragma once
#include <array>
#include <bit>
#include <cstdint>

#include "link/app_clock.h"
#include "retry_byte.h"

// A set of N pending items (slot reads, slot writes, names, motor faders):
// one bit, one retry byte and one due time per item, and a flag that is set
// with any bit and cleared by the sender once a scan meets no bit.
template <int N>
struct PendingSet {
    static constexpr int count = N;
    std::array<uint32_t, (N + 31) / 32> bits{};
    std::array<uint8_t, N> retry{};
    std::array<uint32_t, N> due{};  // ms tick of the next try while the item waits
    bool flag = false;

    bool pending(int i) const { return i >= 0 && i < N && ((bits[i >> 5] >> (i & 31)) & 1u); }

    // Marks the item and arms its retry byte: due at once, so the main loop
    // is woken for a service round.
    void mark(int i) {
        if (i < 0 || i >= N) return;
        bits[i >> 5] |= 1u << (i & 31);
        retry[i] = retry::armed(retry[i]);
        flag = true;
        app_wake();
    }
    // Clears the item's bit (an acknowledgement or the last try).
    void drop(int i) {
        if (i < 0 || i >= N) return;
        bits[i >> 5] &= ~(1u << (i & 31));
    }
    void disarm(int i) {
        if (i >= 0 && i < N) retry[i] = retry::disarmed(retry[i]);
    }
    // Every pending item is armed again, due at once.
    void rearm_all() {
        for (int i = 0; i < N; ++i)
            if (pending(i)) mark(i);
    }
    // The retry rule at time now; the last try drops the item.
    bool step(int i, uint32_t now, retry::Pace pace, bool* gave_up) {
        bool sent = retry::step(retry[i], due[i], now, pace, gave_up);
        if (*gave_up || retry::tries(retry[i]) == 0) drop(i);
        return sent;
    }
    // Clears every bit and the flag; retry bytes stay as they are.
    void clear() {
        bits.fill(0);
        flag = false;
    }
    int size() const {
        int n = 0;
        for (uint32_t w : bits) n += std::popcount(w);
        return n;
    }
    bool any() const {
        for (uint32_t w : bits)
            if (w) return true;
        return false;
    }
};
