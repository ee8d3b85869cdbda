#pragma once
#include <cstdint>
#include <deque>
#include <random>
#include <vector>

// Fault injection on the frames the simulator receives and sends. Every random
// choice comes from one generator seeded at start, so a run repeats exactly.

constexpr uint32_t SIM_LONGEST_MS = 600000;  // longest delay or silence
constexpr uint32_t SIM_FASTEST_BAUD = 4000000;

struct SimFaultSettings {
    double loss_in = 0;     // chance that a received frame is ignored
    double loss_out = 0;    // chance that a sent frame is lost
    double duplicate = 0;   // chance that a sent frame goes out twice
    double corrupt = 0;     // chance that one byte of a sent frame is flipped
    uint32_t delay_ms = 0;  // sent frames wait this long, in the order sent
};

struct SimDelivery {
    int client;
    std::vector<uint8_t> bytes;
};

class SimFaults {
public:
    explicit SimFaults(uint32_t seed, const SimFaultSettings& settings = {});

    SimFaultSettings& settings() { return settings_; }

    // For ms from now the device receives and sends nothing.
    void silence(uint32_t now, uint32_t ms);
    bool silent(uint32_t now) const;

    // True when a frame received now is to be ignored.
    bool drop_incoming(uint32_t now);
    // One frame for a client: appends to ready what goes out now; delayed copies wait.
    void send(int client, const std::vector<uint8_t>& bytes, uint32_t now, std::vector<SimDelivery>& ready);
    // Appends the delayed frames that are due.
    void release(uint32_t now, std::vector<SimDelivery>& ready);

private:
    struct Delayed {
        uint32_t due;
        SimDelivery delivery;
    };
    bool chance(double p);

    SimFaultSettings settings_;
    std::mt19937 rng_;
    std::deque<Delayed> delayed_;
    uint32_t silent_until_ = 0;
    bool silent_ = false;
};
