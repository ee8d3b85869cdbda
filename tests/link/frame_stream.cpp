#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "link/frame_bytes.h"
#include "link/frame_parser.h"

namespace {

// What may appear between the valid frames of a generated stream. Apart from their
// CRC bytes none of these carries a start byte after its first byte, so none can
// hide a frame. (A start byte in a CRC may begin a false frame that waits for more
// bytes; it fails its own CRC unless one happens to match, and the seeds are fixed,
// so the test is repeatable.)
enum Noise : unsigned {
    GARBAGE = 1,   // a run of bytes other than 0x80
    BAD_CRC = 2,   // a frame with a wrong CRC
    TOO_LONG = 4,  // a 257-byte frame with a right CRC: no frame is that long
};

struct Stream {
    Bytes bytes;
    std::vector<Bytes> expected;  // valid frames in order
};

class StreamMaker {
public:
    explicit StreamMaker(unsigned seed) : rng_(seed) {}

    Stream make(int pieces, unsigned noise) {
        Stream stream;
        for (int i = 0; i < pieces; ++i) {
            const unsigned kind = noise & (1u << pick(0, 3));
            if (kind == GARBAGE) {
                append(stream.bytes, garbage(pick(1, 40)));
            } else if (kind == BAD_CRC) {
                append(stream.bytes, bad_crc_frame());
            } else if (kind == TOO_LONG) {
                append(stream.bytes, too_long_frame());
            } else {
                stream.expected.push_back(valid_frame());
                append(stream.bytes, stream.expected.back());
            }
        }
        return stream;
    }

    // Random bytes, start bytes included, so headers of any length turn up.
    Bytes any_bytes(int n) {
        Bytes bytes(static_cast<size_t>(n));
        for (uint8_t& b : bytes) b = pick(0, 7) == 0 ? 0x80 : uint8_t(pick(0, 255));
        return bytes;
    }

    Bytes valid_frame() {
        static const uint8_t types[] = {0, 1, 3, 4, 6, 37, 46, 57, 58, 96, 99, 113};
        const int len = pick(0, 3) == 0 ? pick(0, FRAME_MAX_PAYLOAD) : 4 * pick(0, 60);
        Bytes payload(static_cast<size_t>(len));
        for (uint8_t& b : payload) b = uint8_t(pick(0, 255));
        return frame_of(types[pick(0, sizeof types - 1)], payload);
    }

    int pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(rng_); }

private:
    static void append(Bytes& to, const Bytes& bytes) { to.insert(to.end(), bytes.begin(), bytes.end()); }

    Bytes garbage(int n) {
        Bytes bytes(static_cast<size_t>(n));
        for (uint8_t& b : bytes) b = clean_byte();
        return bytes;
    }

    uint8_t clean_byte() {
        const uint8_t b = uint8_t(pick(0, 254));
        return b >= 0x80 ? uint8_t(b + 1) : b;
    }

    Bytes bad_crc_frame() {
        Bytes frame = frame_of(clean_byte(), garbage(pick(0, 100)));  // L stays below 0x80
        const size_t crc = frame.size() - 2;
        do {
            frame[crc] ^= uint8_t(pick(1, 255));
        } while (frame[crc] == 0x80);
        if (frame[crc + 1] == 0x80) frame[crc + 1] = 0x81;
        return frame;
    }

    Bytes too_long_frame() { return frame_of(clean_byte(), garbage(FRAME_MAX_PAYLOAD + 1)); }

    std::mt19937 rng_;
};

// Each frame taken is appended to taken; a frame too long for the buffer would appear
// as an empty entry.
void run_service(RxQueue& queue, std::vector<Bytes>& taken) {
    uint8_t out[FRAME_BUFFER_SIZE];
    link_frames_take(queue, out, sizeof out,
                     [&](int n, const uint8_t* frame) { taken.push_back(n < 0 ? Bytes{} : Bytes(frame, frame + n)); });
}

// Feeds the stream in random blocks of 1..max_block bytes, running the service after each.
std::vector<Bytes> receive(const Bytes& stream, StreamMaker& maker, int max_block, RxQueue& queue) {
    std::vector<Bytes> taken;
    for (size_t at = 0; at < stream.size();) {
        const size_t n = std::min(stream.size() - at, static_cast<size_t>(maker.pick(1, max_block)));
        EXPECT_TRUE(queue.push(stream.data() + at, n)) << "block refused at " << at;
        at += n;
        run_service(queue, taken);
    }
    return taken;
}

}  // namespace

TEST(FrameStream, YieldsExactlyTheValidFramesInOrder) {
    struct Mix {
        const char* name;
        unsigned noise;
    };
    const Mix mixes[] = {
        {"valid frames only", 0},
        {"garbage between frames", GARBAGE},
        {"bad CRC frames between frames", BAD_CRC},
        {"too long frames between frames", TOO_LONG},
        {"all of it", GARBAGE | BAD_CRC | TOO_LONG},
    };
    const int block_limits[] = {1, 7, 64, 300};
    for (const Mix& mix : mixes) {
        for (unsigned seed = 1; seed <= 8; ++seed) {
            for (int max_block : block_limits) {
                SCOPED_TRACE(testing::Message() << mix.name << ", seed " << seed << ", blocks up to " << max_block);
                StreamMaker maker(seed);
                const Stream stream = maker.make(120, mix.noise);
                RxQueue queue;
                EXPECT_EQ(receive(stream.bytes, maker, max_block, queue), stream.expected);
                EXPECT_EQ(queue.count(), 0u);
            }
        }
    }
}

TEST(FrameStream, AnyBytesYieldOnlyValidFramesOfTheStreamInOrder) {
    for (unsigned seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        StreamMaker maker(seed);
        Bytes stream;
        for (int i = 0; i < 60; ++i) {
            const Bytes piece = maker.pick(0, 1) ? maker.valid_frame() : maker.any_bytes(maker.pick(1, 300));
            stream.insert(stream.end(), piece.begin(), piece.end());
        }
        RxQueue queue;
        auto from = stream.begin();
        for (const Bytes& frame : receive(stream, maker, 300, queue)) {
            if (frame.empty()) continue;  // too long: removed unseen
            EXPECT_TRUE(link_frame_exact(frame.data(), frame.size()));
            from = std::search(from, stream.end(), frame.begin(), frame.end());
            ASSERT_NE(from, stream.end()) << "a frame that is not in the stream, or out of order";
            from += static_cast<long>(frame.size());
        }
    }
}
