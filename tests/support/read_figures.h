#pragma once
#include <cstdint>
#include <string>

#include "core_loop.h"
#include "sim_process.h"

// 3413 slots, 60 a request, and the replies' bytes: 56 of 60 entries, one of 53.
constexpr unsigned READ_FRAMES_MIN = 57;
constexpr unsigned READ_REPLY_BYTES_MIN = 3413 * 4 + READ_FRAMES_MIN * 5;

// One full read as the simulator saw it.
struct ReadFigures {
    bool finished = false;
    double seconds = 0;        // until every slot and name arrived
    double slots_seconds = 0;  // until every slot arrived
    unsigned read_frames = 0;  // read requests received, answers to the serial question not counted
    uint64_t bytes_in = 0;     // bytes the simulator received and sent meanwhile
    uint64_t bytes_out = 0;
    // At 10 bits a byte: the slot replies alone, and the busier direction's bytes; 0 without a bit rate.
    double wire_minimum_s = 0;
    double wire_exchanged_s = 0;

    std::string describe() const;
};

// Starts a full read of every slot and name (dc_resync) on the connected
// program and runs the loop until all have arrived or timeout_ms pass.
// baud is the serial line's bit rate, 0 for a network link.
ReadFigures measure_full_read(SimProcess& sim, CoreLoop& loop, unsigned baud, int timeout_ms);
