#pragma once
#include <cstddef>
#include <cstdint>

#include "link/rx_queue.h"

// Takes the next frame off the front of the queue into out.
// Returns its length; 0 when no complete valid frame is available; -1 when the
// next frame is longer than out_size (it is removed).
// Normal mode keeps strict order: bytes that cannot start a frame are dropped one
// by one, a frame with a wrong CRC costs one byte, an incomplete frame waits.
// Resync mode scans ahead past a head that may never complete and, once it finds
// a valid frame, drops everything before it.
int link_frame_next(RxQueue& queue, uint8_t* out, size_t out_size, bool resync);

// Takes every frame the queue holds, as the receive side does after each block:
// normal mode until it returns 0, then, when bytes are left, resync mode until 0.
// handle(n, out) sees each result: a frame length, or -1 for a frame too long for
// out (already removed).
template <typename Handle>
void link_frames_take(RxQueue& queue, uint8_t* out, size_t out_size, Handle&& handle) {
    for (bool resync : {false, true}) {
        if (resync && queue.count() == 0) return;
        for (int n; (n = link_frame_next(queue, out, out_size, resync)) != 0;) handle(n, out);
    }
}
