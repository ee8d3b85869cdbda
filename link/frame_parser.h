#pragma once
#include <cstddef>
#include <cstdint>

#include "link/rx_queue.h"

// Takes the next frame off the front of the queue into out.
// Returns its length; 0 when no complete valid frame is available; -1 when the
// next frame is longer than out_size (it is removed).
// Only a start byte that cannot begin a valid frame is passed over: one whose
// length is impossible (below the 3 header bytes, or a frame over 256 bytes),
// or whose complete frame fails its CRC. A frame that may still complete is
// waited for and never searched for frames inside it.
// Normal mode is for streams (serial, TCP): more bytes may come, so an
// incomplete frame waits, and bytes passed over are dropped one by one.
// Resync mode is for bytes that end at a boundary (a whole datagram): nothing
// more comes, so an incomplete head can never complete and is looked past;
// once a valid frame is found, everything before it is dropped.
int link_frame_next(RxQueue& queue, uint8_t* out, size_t out_size, bool resync);

// Takes every frame a stream's bytes hold, as the receive side does after each
// block: normal mode until it returns 0. handle(n, out) sees each result: a
// frame length, or -1 for a frame too long for out (already removed).
template <typename Handle>
void link_frames_take(RxQueue& queue, uint8_t* out, size_t out_size, Handle&& handle) {
    for (int n; (n = link_frame_next(queue, out, out_size, false)) != 0;) handle(n, out);
}

// Takes every frame of bytes that end at a boundary (one datagram), in resync
// mode, then drops what is left: nothing more comes for it.
template <typename Handle>
void link_frames_take_whole(RxQueue& queue, uint8_t* out, size_t out_size, Handle&& handle) {
    for (int n; (n = link_frame_next(queue, out, out_size, true)) != 0;) handle(n, out);
    queue.drop(queue.count());
}
