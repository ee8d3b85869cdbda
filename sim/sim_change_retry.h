#pragma once
#include <cstddef>
#include <cstdint>
#include <deque>
#include <vector>

#include "sim/sim_faults.h"

// Change frames (type 37) go out again until the client echoes them back, as
// the program does with every one it takes, so a frame lost on the way there
// or back is repaired. Meter frames are not tracked: the next one follows soon.
// Bounded in tries per frame and in frames waiting.
class SimChangeRetry {
public:
    void track(int client, const std::vector<uint8_t>& frame, uint32_t now);
    // A frame a client sent: an echo ends the waiting for that frame.
    void acknowledge(int client, const uint8_t* frame, size_t len);
    // Appends the frames due again; a frame is given up after its last try.
    void due(uint32_t now, std::vector<SimDelivery>& again);
    size_t waiting() const { return waiting_.size(); }

private:
    struct Waiting {
        SimDelivery delivery;
        uint32_t next;
        int tries_left;
    };
    std::deque<Waiting> waiting_;
};
