#include "link/frame_parser.h"

#include "link/frame.h"

namespace {

constexpr size_t FRAME_MIN_SIZE = 5;

// Offset of the first start byte at or after from, or the queued count when none.
// Normal mode drops what lies before it instead, so the offset stays 0.
size_t seek_start(RxQueue& queue, size_t from, bool resync) {
    const size_t found = queue.find(FRAME_START, from);
    if (resync) return found;
    queue.drop(found);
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
        if (l < 0 || c - a < static_cast<size_t>(l) + 2) {
            if (!resync) return 0;
            ++a;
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
        if (resync) {
            ++a;
        } else {
            queue.drop(a + 1);
            a = 0;
        }
    }
}
