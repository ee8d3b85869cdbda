#include "link/frame_parser.h"

#include "link/frame.h"

namespace {

constexpr size_t FRAME_MIN_SIZE = 5;
constexpr int FRAME_HEADER_SIZE = 3;

// Offset of the first start byte at or after from, or the queued count when none.
// Normal mode drops what lies before it instead, so the offset stays 0.
size_t seek_start(RxQueue& queue, size_t from, bool resync) {
    const size_t found = queue.find(FRAME_START, from);
    if (resync) return found;
    queue.drop(found);
    return 0;
}

// No frame of the link has such a length byte.
bool impossible_length(int l) { return l < FRAME_HEADER_SIZE || l + 2 > FRAME_BUFFER_SIZE; }

// Passes over the start byte at a: it cannot begin a valid frame.
size_t pass_over(RxQueue& queue, size_t a, bool resync) {
    if (resync) return a + 1;
    queue.drop(a + 1);
    return 0;
}

}  // namespace

int link_frame_next(RxQueue& queue, uint8_t* out, size_t out_size, bool resync) {
    size_t a = 0;
    for (;;) {
        a = seek_start(queue, a, resync);
        const size_t c = queue.count();
        if (c < FRAME_MIN_SIZE || a >= c) return 0;
        const int l = queue.peek(a + 1);
        if (l >= 0 && impossible_length(l)) {
            a = pass_over(queue, a, resync);
            continue;
        }
        if (l < 0 || c - a < static_cast<size_t>(l) + 2) {
            if (!resync) return 0;  // may still complete: wait for it
            ++a;                    // at a boundary it never will
            continue;
        }
        const size_t b = static_cast<size_t>(l) + 2;
        if (b > out_size) {
            queue.drop(a + b);
            return -1;
        }
        queue.copy(a, out, b);
        if (link_frame_exact(out, b)) {
            queue.drop(a + b);
            return static_cast<int>(b);
        }
        a = pass_over(queue, a, resync);
    }
}
