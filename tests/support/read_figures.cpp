/*
 * Times a full read and sets it against the least the protocol needs. Traffic counters are taken
 * before and after dc_resync, and their differences become the figures that describe() prints.
 */
#include "read_figures.h"

#include <algorithm>
#include <chrono>
#include <cstdio>

#include "core/dc_store.h"
#include "program_core.h"

std::string ReadFigures::describe() const {
    char line[320];
    std::snprintf(line, sizeof line,
                  "%s in %.3f s (slots in %.3f s), %u read frames (minimum %u), %llu bytes in, %llu bytes out",
                  finished ? "finished" : "NOT finished", seconds, slots_seconds, read_frames, READ_FRAMES_MIN,
                  static_cast<unsigned long long>(bytes_in), static_cast<unsigned long long>(bytes_out));
    std::string text = line;
    // Without a bit rate the minimum stays 0, so this also guards the division below.
    if (wire_minimum_s > 0) {
        std::snprintf(line, sizeof line,
                      "; wire minimum of the slot replies %.3f s (slots took %.2f x that), of the bytes exchanged %.3f s",
                      wire_minimum_s, slots_seconds / wire_minimum_s, wire_exchanged_s);
        text += line;
    }
    return text;
}

ReadFigures measure_full_read(SimProcess& sim, CoreLoop& loop, unsigned baud, int timeout_ms) {
    constexpr uint8_t TYPE_READ = 6;
    const SimTraffic before = sim.traffic();
    const unsigned answered_before = sim.questions().answered;
    const auto t0 = std::chrono::steady_clock::now();
    auto since_t0 = [&] { return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count(); };
    dc_resync();
    ReadFigures f;
    f.finished = loop.run_until(
        [&] {
            // Zero means not yet recorded, so the first moment counts. Both conditions are needed:
            // before the requests are out, nothing may be pending either.
            if (!f.slots_seconds && dc_read_marks().slot_3412_seen && !dc_pending_reads().any())
                f.slots_seconds = since_t0();
            return program_read_done();
        },
        timeout_ms);
    f.seconds = since_t0();
    const SimTraffic after = sim.traffic();
    const unsigned answers = sim.questions().answered - answered_before;
    // Answers to the serial question are type 6 frames as well, so they are taken off the count.
    f.read_frames = after.frames_of(TYPE_READ) - before.frames_of(TYPE_READ) - answers;
    f.bytes_in = after.bytes_in - before.bytes_in;
    f.bytes_out = after.bytes_out - before.bytes_out;
    if (baud) {
        // The replies are at least 3413 * 4 + 57 * 5 = 13937 bytes; at 115200 baud, with 10 bits a
        // byte, that is about 1.21 s.
        f.wire_minimum_s = double(READ_REPLY_BYTES_MIN) * 10 / baud;
        f.wire_exchanged_s = double(std::max(f.bytes_in, f.bytes_out)) * 10 / baud;
    }
    return f;
}
