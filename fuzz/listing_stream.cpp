// Feeds arbitrary bytes to the media listing stream in the pieces that stream
// status frames carry (1 to 10 bytes), takes a listing frame after each piece
// as the service rounds do, and checks every frame taken.
//
// Input: byte 0 seeds the piece sizes; bit 0 of byte 1 gives every start byte
// whose frame fits in the stream a right checksum. The rest is the stream.

#include <algorithm>
#include <vector>

#include "fuzz_check.h"
#include "media/listing_frame.h"
#include "media/media_stream.h"
#include "piece_sizes.h"

namespace {

constexpr size_t PIECE_MAX = 10;

void make_checksums_right(std::vector<uint8_t>& stream) {
    for (size_t i = 0; i + LISTING_HEADER <= stream.size(); ++i) {
        if (stream[i] != LISTING_START) continue;
        const size_t len = listing_frame_length(&stream[i]);
        if (len > LISTING_FRAME_MAX || i + len > stream.size()) continue;
        uint8_t sum = 0;
        for (size_t k = i; k + 1 < i + len; ++k) sum = uint8_t(sum + stream[k]);
        stream[i + len - 1] = sum;
    }
}

class Taker {
public:
    explicit Taker(const std::vector<uint8_t>& stream) : stream_(stream) {}

    // One take; false when no frame was complete.
    bool take() {
        uint8_t out[LISTING_FRAME_MAX];
        const size_t len = media_stream_take(out);
        if (len == 0) return false;
        fuzz_require(len >= LISTING_HEADER && len <= LISTING_FRAME_MAX, "frame length out of range");
        fuzz_require(out[0] == LISTING_START, "frame without its start byte");
        fuzz_require(listing_frame_length(out) == len, "frame length is not its header's");
        fuzz_require(listing_checksum_ok(out, len), "frame with a bad checksum");
        // Nothing was dropped for want of room: the frame is the next one of the stream.
        if (stream_.size() <= MEDIA_STREAM_SIZE) {
            auto at = std::search(stream_.begin() + long(next_), stream_.end(), out, out + len);
            fuzz_require(at != stream_.end(), "frame that was never sent, or out of order");
            next_ = size_t(at - stream_.begin()) + len;
        }
        return true;
    }

private:
    const std::vector<uint8_t>& stream_;
    size_t next_ = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2) return 0;
    std::vector<uint8_t> stream(data + 2, data + size);
    if (data[1] & 1) make_checksums_right(stream);

    media_stream_clear();
    Taker taker(stream);
    PieceSizes pieces(data[0], PIECE_MAX);
    for (size_t at = 0; at < stream.size();) {
        const size_t n = std::min(pieces.next(), stream.size() - at);
        media_stream_push(stream.data() + at, n);
        at += n;
        taker.take();
    }
    for (size_t rounds = 0; taker.take(); ++rounds)
        fuzz_require(rounds < MEDIA_STREAM_SIZE, "the stream keeps giving frames");
    return 0;
}
