// Feeds arbitrary bytes, in blocks, through the receive queue and the frame parser
// the way the receive side does, and checks what the parser promises.
//
// Input: byte 0 picks the queue mode, the block sizes and whether CRCs are made
// right, byte 1 the output buffer size, bytes 2-3 seed the block lengths; the rest
// is the received stream.

#include <algorithm>
#include <vector>

#include "fuzz_check.h"
#include "link/frame.h"
#include "link/frame_parser.h"
#include "link/rx_queue.h"
#include "piece_sizes.h"

namespace {

std::vector<uint8_t> contents(const RxQueue& queue) {
    std::vector<uint8_t> bytes(queue.count());
    fuzz_require(queue.copy(0, bytes.data(), bytes.size()) == bytes.size(), "copy returns fewer bytes than counted");
    return bytes;
}

// One parser call, checked against the queue as it was before.
int checked_next(RxQueue& queue, std::vector<uint8_t>& out, bool resync) {
    const std::vector<uint8_t> before = contents(queue);
    const int n = link_frame_next(queue, out.data(), out.size(), resync);
    const std::vector<uint8_t> after = contents(queue);

    fuzz_require(after.size() <= before.size(), "the parser added bytes");
    const size_t removed = before.size() - after.size();
    fuzz_require(std::equal(after.begin(), after.end(), before.begin() + long(removed)),
                 "what is left is not the tail of what was queued");

    if (n > 0) {
        const size_t len = static_cast<size_t>(n);
        fuzz_require(len <= out.size(), "frame longer than the output buffer");
        fuzz_require(len <= removed, "frame not removed from the queue");
        fuzz_require(std::equal(out.begin(), out.begin() + n, before.begin() + long(removed - len)),
                     "frame is not the bytes removed");
        fuzz_require(link_frame_exact(out.data(), len), "frame returned with a wrong length or CRC");
        fuzz_require(out[1] == 0xFF || link_frame_valid(out.data(), out.size()), "frame returned that is not valid");
    } else if (n < 0) {
        fuzz_require(n == -1, "result below -1");
        fuzz_require(removed > out.size(), "too long frame that fits the buffer");
    } else if (resync) {
        fuzz_require(removed == 0, "resync mode dropped bytes without finding a frame");
    } else {
        const size_t left = after.size();
        fuzz_require(left == 0 || (after[0] == FRAME_START && (left < 5 || left < size_t{after[1]} + 2)),
                     "normal mode stopped before an incomplete frame");
    }
    return n;
}

// Normal mode until 0, then resync mode until 0 when bytes are left.
void service(RxQueue& queue, std::vector<uint8_t>& out) {
    for (bool resync : {false, true}) {
        if (resync && queue.count() == 0) return;
        const size_t limit = queue.count() + 1;  // every result but 0 removes at least one byte
        size_t calls = 0;
        while (checked_next(queue, out, resync) != 0)
            fuzz_require(++calls < limit, "parser keeps returning without consuming");
    }
}

// Gives every start byte whose frame fits in the stream a matching CRC, so that
// valid frames, and frames hidden inside others, are common.
void make_crcs_right(std::vector<uint8_t>& stream) {
    for (size_t i = 0; i + 1 < stream.size(); ++i) {
        const size_t l = stream[i + 1];
        if (stream[i] != FRAME_START || l < 3 || i + l + 2 > stream.size()) continue;
        const uint16_t crc = link_crc16(stream.data() + i, l);
        stream[i + l] = uint8_t(crc >> 8);
        stream[i + l + 1] = uint8_t(crc);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 4) return 0;
    static const size_t block_limits[] = {1, 8, 64, 300, 700, 1100};
    const bool overwrite = data[0] & 1;
    PieceSizes blocks(uint32_t(data[2] << 8 | data[3]), block_limits[(data[0] >> 1 & 7) % 6]);
    const size_t out_size = data[1] < 192 ? FRAME_BUFFER_SIZE : size_t(data[1] - 192) * 5 + 1;
    std::vector<uint8_t> stream(data + 4, data + size);
    if (data[0] & 0x80) make_crcs_right(stream);

    RxQueue queue(RX_QUEUE_SIZE, overwrite);
    std::vector<uint8_t> out(out_size);
    for (size_t at = 0; at < stream.size();) {
        const size_t n = std::min(blocks.next(), stream.size() - at);
        const size_t before = queue.count();
        const bool stored = queue.push(stream.data() + at, n);
        fuzz_require(queue.count() <= queue.capacity(), "queue holds more than its capacity");
        fuzz_require(stored ? (overwrite || queue.count() == before + n) : queue.count() == before,
                     "push stored part of a block");
        at += n;
        service(queue, out);
    }
    return 0;
}
