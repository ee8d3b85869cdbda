/*
 * Tests how frames are cut out of a queue of received bytes, first one call at a time, then with
 * the functions that hand each frame to a callback. In normal mode an incomplete frame at the head
 * waits for its remaining bytes and holds back what follows; in resync mode the search looks past
 * it. Bytes passed over on the way to a frame are removed, so the tests also check how many stay
 * queued.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "link/frame_bytes.h"
#include "link/frame_parser.h"

namespace {

const Bytes IDENTIFY = {0x80, 0x04, 0x00, 0x00, 0x25, 0x68};

Bytes cat(std::initializer_list<Bytes> parts) {
    Bytes all;
    for (const Bytes& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

// A channel name frame whose name holds a whole valid change frame (slot 2548 = 2561).
const Bytes INNER = {0x80, 0x07, 0x25, 0x09, 0xF4, 0x0A, 0x01, 0xB6, 0x53};
// The payload is 3 + 9 + 2 bytes, the whole frame 19. A search starting inside it would find INNER
// and report a change nobody sent.
Bytes name_frame_with_inner_frame() { return frame_of(46, cat({{0x05, 'A', 'B'}, INNER, {'C', 'D'}})); }

// One call of link_frame_next on a fresh queue. The result is the frame length, 0 when there is no
// frame to take, or -1 for a frame larger than the output buffer.
struct Case {
    const char* name;
    Bytes input;
    bool resync;
    int result;
    Bytes frame;  // expected in the output buffer when result > 0
    size_t left;  // bytes still queued afterwards
    size_t out_size = FRAME_BUFFER_SIZE;
};

}  // namespace

TEST(FrameNext, SingleCallCases) {
    // The head 80 20 06 announces 0x20 + 2 = 34 bytes and 9 are there: normal mode waits with all
    // 9 queued, resync drops 3 and takes the 6 behind. With 80 04 before a good frame, 80 04 80 04
    // 00 00 is tried first and fails its CRC; dropping one byte instead of six saves the real
    // frame. The 9-byte frame that exceeds a buffer of 8 is removed, leaving the 6 bytes of the
    // next.
    const Case cases[] = {
        {"bytes before a frame are dropped", {0x00, 0x11, 0x80, 0x04, 0x00, 0x00, 0x25, 0x68}, false, 6, IDENTIFY, 0},
        {"empty queue", {}, false, 0, {}, 0},
        {"four bytes of a frame wait", {0x80, 0x04, 0x00, 0x00}, false, 0, {}, 4},
        {"garbage shorter than a frame is dropped", {0x00, 0x11}, false, 0, {}, 0},
        {"one byte short waits", {0x80, 0x04, 0x00, 0x00, 0x25}, false, 0, {}, 5},
        {"one byte short waits in resync", {0x80, 0x04, 0x00, 0x00, 0x25}, true, 0, {}, 5},
        {"a length past the largest frame is passed over", cat({{0x80, 0xFF, 0x06}, IDENTIFY}), false, 6, IDENTIFY, 0},
        {"resync passes over it too", cat({{0x80, 0xFF, 0x06}, IDENTIFY}), true, 6, IDENTIFY, 0},
        {"a head that may complete hides what is inside", cat({{0x80, 0x20, 0x06}, IDENTIFY}), false, 0, {}, 9},
        {"at a boundary it never completes", cat({{0x80, 0x20, 0x06}, IDENTIFY}), true, 6, IDENTIFY, 0},
        {"bad CRC is dropped in normal mode", {0x80, 0x04, 0x00, 0x00, 0x25, 0x69}, false, 0, {}, 0},
        {"bad CRC costs one byte", cat({{0x80, 0x04}, IDENTIFY}), false, 6, IDENTIFY, 0},
        {"resync drops nothing while it finds nothing", {0x80, 0x04, 0x00, 0x00, 0x25, 0x69}, true, 0, {}, 6},
        {"resync skips a bad CRC", cat({{0x80, 0x04, 0x00, 0x00, 0x25, 0x69}, IDENTIFY}), true, 6, IDENTIFY, 0},
        {"length below the header is no frame", {0x80, 0x02, 0xB1, 0xE1, 0x00}, false, 0, {}, 0},
        {"too long for a small buffer", cat({frame_of(3, {0, 1, 0, 2}), IDENTIFY}), false, -1, {}, 6, 8},
        {"largest frame fills the buffer", frame_of(3, Bytes(251, 0x80)), false, 256, frame_of(3, Bytes(251, 0x80)), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RxQueue queue;
        ASSERT_TRUE(queue.push(c.input.data(), c.input.size()));
        Bytes out(c.out_size);  // exactly the size given, so a write past it is caught
        EXPECT_EQ(link_frame_next(queue, out.data(), out.size(), c.resync), c.result);
        if (c.result > 0) {
            EXPECT_EQ(Bytes(out.begin(), out.begin() + c.result), c.frame);
        }
        EXPECT_EQ(queue.count(), c.left);
    }
}

TEST(FrameNext, IncompleteFrameCompletesWithItsLastByte) {
    RxQueue queue;
    uint8_t out[FRAME_BUFFER_SIZE];
    ASSERT_TRUE(queue.push(IDENTIFY.data(), 5));
    // Neither mode may use up the five bytes, or the sixth could not complete the frame.
    EXPECT_EQ(link_frame_next(queue, out, sizeof out, false), 0);
    EXPECT_EQ(link_frame_next(queue, out, sizeof out, true), 0);
    ASSERT_TRUE(queue.push(IDENTIFY.data() + 5, 1));
    EXPECT_EQ(link_frame_next(queue, out, sizeof out, false), 6);
    EXPECT_EQ(Bytes(out, out + 6), IDENTIFY);
    EXPECT_EQ(queue.count(), 0u);
}

TEST(FrameNext, NormalModeKeepsOrderBehindAnIncompleteHead) {
    // The head waits for 34 bytes; normal mode never skips the frames behind it.
    RxQueue queue;
    const Bytes input = cat({{0x80, 0x20, 0x06}, IDENTIFY, frame_of(6, {0, 7})});
    ASSERT_TRUE(queue.push(input.data(), input.size()));
    uint8_t out[FRAME_BUFFER_SIZE];
    EXPECT_EQ(link_frame_next(queue, out, sizeof out, false), 0);
    // Resync drops the three head bytes and takes the frame behind them. Normal mode can then go
    // on, since the queue starts at a frame again.
    EXPECT_EQ(link_frame_next(queue, out, sizeof out, true), 6);
    EXPECT_EQ(link_frame_next(queue, out, sizeof out, false), 7);
    EXPECT_EQ(Bytes(out, out + 7), frame_of(6, {0, 7}));
    EXPECT_EQ(queue.count(), 0u);
}

TEST(FrameNext, FramesAcrossTheEndOfTheRing) {
    RxQueue queue(16);
    uint8_t out[FRAME_BUFFER_SIZE];
    // Twelve junk bytes are pushed and dropped to move the read position on; in a ring of 16 the
    // 9-byte frame then has to wrap.
    const Bytes filler(12, 0x00);
    ASSERT_TRUE(queue.push(filler.data(), filler.size()));
    EXPECT_EQ(link_frame_next(queue, out, sizeof out, false), 0);
    const Bytes frame = frame_of(37, {0x01, 0x02, 0x80, 0x00});
    ASSERT_TRUE(queue.push(frame.data(), frame.size()));
    EXPECT_EQ(link_frame_next(queue, out, sizeof out, false), 9);
    EXPECT_EQ(Bytes(out, out + 9), frame);
}

TEST(FrameNext, ASplitFrameIsNeverSearchedForFramesInside) {
    // Makes sure INNER is a valid frame; otherwise the test would pass even if the parser searched
    // inside the name.
    ASSERT_EQ(INNER, frame_of(37, {0x09, 0xF4, 0x0A, 0x01}));
    const Bytes stream = cat({name_frame_with_inner_frame(), IDENTIFY});
    // The stream is 19 + 6 = 25 bytes, so the pieces go from single bytes up to the whole stream
    // in one push.
    for (size_t piece = 1; piece <= stream.size(); ++piece) {
        SCOPED_TRACE(testing::Message() << "pieces of " << piece);
        RxQueue queue;
        std::vector<Bytes> taken;
        uint8_t out[FRAME_BUFFER_SIZE];
        for (size_t at = 0; at < stream.size(); at += piece) {
            ASSERT_TRUE(queue.push(stream.data() + at, std::min(piece, stream.size() - at)));
            link_frames_take(queue, out, sizeof out, [&](int n, const uint8_t* f) { taken.emplace_back(f, f + n); });
        }
        EXPECT_EQ(taken, (std::vector<Bytes>{name_frame_with_inner_frame(), IDENTIFY}));
    }
}

TEST(FrameTakeWhole, TakesEveryValidFrameOfADatagramAndLeavesNothing) {
    struct Datagram {
        const char* name;
        Bytes bytes;
        std::vector<Bytes> frames;
    };
    const Bytes name = name_frame_with_inner_frame();
    // Nothing more follows a datagram, so a head that lacks bytes cannot wait: 80 20 06 and the
    // final 80 09 are dropped and the queue ends empty. In the junk each byte looks like a start,
    // and 80 80 announces 130 bytes, which fail the CRC.
    const Datagram datagrams[] = {
        {"a whole name frame is one frame", cat({name, IDENTIFY}), {name, IDENTIFY}},
        {"a head cut by the end is looked past", cat({{0x80, 0x20, 0x06}, IDENTIFY, {0x80, 0x09}}), {IDENTIFY}},
        {"junk alone", Bytes(1500, 0x80), {}},
    };
    for (const Datagram& d : datagrams) {
        SCOPED_TRACE(d.name);
        RxQueue queue(2048);
        ASSERT_TRUE(queue.push(d.bytes.data(), d.bytes.size()));
        std::vector<Bytes> taken;
        uint8_t out[FRAME_BUFFER_SIZE];
        link_frames_take_whole(queue, out, sizeof out, [&](int n, const uint8_t* f) { taken.emplace_back(f, f + n); });
        EXPECT_EQ(taken, d.frames);
        EXPECT_EQ(queue.count(), 0u);
    }
}
