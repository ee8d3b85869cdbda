#include "media/media_stream.h"

#include "link/rx_queue.h"

namespace {

// A full stream always holds a whole frame at its front, so it never stalls.
static_assert(MEDIA_STREAM_SIZE >= LISTING_FRAME_MAX);

RxQueue& stream() {
    static RxQueue queue(MEDIA_STREAM_SIZE);
    return queue;
}

// Drops bytes up to the next start byte; false when none is left.
bool seek_start() {
    RxQueue& q = stream();
    q.drop(q.find(LISTING_START, 0));
    return q.count() > 0;
}

}  // namespace

void media_stream_clear() { stream().drop(stream().count()); }

bool media_stream_empty() { return stream().count() == 0; }

void media_stream_push(const uint8_t* bytes, size_t n) { stream().push(bytes, n); }

size_t media_stream_take(uint8_t out[LISTING_FRAME_MAX]) {
    RxQueue& q = stream();
    while (seek_start()) {
        uint8_t header[LISTING_HEADER + 1];
        if (q.copy(0, header, sizeof header) < sizeof header) return 0;
        const size_t len = listing_frame_length(header);
        // A length no frame has marks a stray start byte: resync at the next one.
        if (len > LISTING_FRAME_MAX) {
            q.drop(1);
            continue;
        }
        if (q.count() < len) return 0;  // may still complete
        q.copy(0, out, len);
        if (listing_checksum_ok(out, len)) {
            q.drop(len);
            return len;
        }
        q.drop(1);
    }
    return 0;
}
