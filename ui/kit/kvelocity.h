#pragma once
#include <cstdint>

// Finger velocity for throws, sampled over time rather than per event: the
// movement of the last KVELOCITY_WINDOW_MS before the release, in pixels per
// window. A finger that stayed still for longer than the window before it
// lifted does not throw.

inline constexpr uint32_t KVELOCITY_WINDOW_MS = 30;

class KVelocity {
public:
    void start(uint32_t now, int pos);  // the press
    void move(uint32_t now, int pos);   // every pointer movement
    // Pixels per window at the release; 0 after a pause.
    int at_release(uint32_t now) const;

private:
    static constexpr int kSamples = 16;
    static constexpr uint32_t kMinGap = 3;  // ms
    struct Sample {
        uint32_t t;
        int pos;
    };
    // Position at time t (clamped to the recorded span), linear between samples.
    int pos_at(uint32_t t) const;
    const Sample& sample(int back) const;  // 0 = newest

    Sample samples_[kSamples] = {};
    int count_ = 0, next_ = 0;
};
