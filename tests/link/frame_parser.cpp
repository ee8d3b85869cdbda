#include <gtest/gtest.h>

#include "link/frame_bytes.h"
#include "link/frame_parser.h"

namespace {

const Bytes IDENTIFY = {0x80, 0x04, 0x00, 0x00, 0x25, 0x68};

Bytes cat(std::initializer_list<Bytes> parts) {
    Bytes all;
    for (const Bytes& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

// A frame whose length byte is 255: 257 bytes, one more than the receive buffer.
Bytes too_long_frame() {
    Bytes frame(FRAME_BUFFER_SIZE + 1);
    frame[0] = 0x80;
    frame[1] = 0xFF;
    frame[2] = 0x03;
    const uint16_t crc = link_crc16(frame.data(), 255);
    frame[255] = uint8_t(crc >> 8);
    frame[256] = uint8_t(crc);
    return frame;
}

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
    const Case cases[] = {
        {"bytes before a frame are dropped", {0x00, 0x11, 0x80, 0x04, 0x00, 0x00, 0x25, 0x68}, false, 6, IDENTIFY, 0},
        {"empty queue", {}, false, 0, {}, 0},
        {"four bytes of a frame wait", {0x80, 0x04, 0x00, 0x00}, false, 0, {}, 4},
        {"garbage shorter than a frame is dropped", {0x00, 0x11}, false, 0, {}, 0},
        {"one byte short waits", {0x80, 0x04, 0x00, 0x00, 0x25}, false, 0, {}, 5},
        {"one byte short waits in resync", {0x80, 0x04, 0x00, 0x00, 0x25}, true, 0, {}, 5},
        {"garbage length blocks normal mode", cat({{0x80, 0xFF, 0x06}, IDENTIFY}), false, 0, {}, 9},
        {"resync finds the frame behind a garbage length", cat({{0x80, 0xFF, 0x06}, IDENTIFY}), true, 6, IDENTIFY, 0},
        {"bad CRC is dropped in normal mode", {0x80, 0x04, 0x00, 0x00, 0x25, 0x69}, false, 0, {}, 0},
        {"bad CRC costs one byte", cat({{0x80, 0x04}, IDENTIFY}), false, 6, IDENTIFY, 0},
        {"resync drops nothing while it finds nothing", {0x80, 0x04, 0x00, 0x00, 0x25, 0x69}, true, 0, {}, 6},
        {"resync skips a bad CRC", cat({{0x80, 0x04, 0x00, 0x00, 0x25, 0x69}, IDENTIFY}), true, 6, IDENTIFY, 0},
        {"length below the header is no frame", {0x80, 0x02, 0xB1, 0xE1, 0x00}, false, 0, {}, 0},
        {"too long for the buffer is removed whole", cat({too_long_frame(), IDENTIFY}), false, -1, {}, 6},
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
    EXPECT_EQ(link_frame_next(queue, out, sizeof out, false), 0);
    EXPECT_EQ(link_frame_next(queue, out, sizeof out, true), 0);
    ASSERT_TRUE(queue.push(IDENTIFY.data() + 5, 1));
    EXPECT_EQ(link_frame_next(queue, out, sizeof out, false), 6);
    EXPECT_EQ(Bytes(out, out + 6), IDENTIFY);
    EXPECT_EQ(queue.count(), 0u);
}

TEST(FrameNext, NormalModeKeepsOrderBehindABlockedHead) {
    // The head waits for 257 bytes; normal mode never skips the frames behind it.
    RxQueue queue;
    const Bytes input = cat({{0x80, 0xFF, 0x06}, IDENTIFY, frame_of(6, {0, 7})});
    ASSERT_TRUE(queue.push(input.data(), input.size()));
    uint8_t out[FRAME_BUFFER_SIZE];
    EXPECT_EQ(link_frame_next(queue, out, sizeof out, false), 0);
    EXPECT_EQ(link_frame_next(queue, out, sizeof out, true), 6);
    EXPECT_EQ(link_frame_next(queue, out, sizeof out, false), 7);
    EXPECT_EQ(Bytes(out, out + 7), frame_of(6, {0, 7}));
    EXPECT_EQ(queue.count(), 0u);
}

TEST(FrameNext, FramesAcrossTheEndOfTheRing) {
    RxQueue queue(16);
    uint8_t out[FRAME_BUFFER_SIZE];
    const Bytes filler(12, 0x00);
    ASSERT_TRUE(queue.push(filler.data(), filler.size()));
    EXPECT_EQ(link_frame_next(queue, out, sizeof out, false), 0);
    const Bytes frame = frame_of(37, {0x01, 0x02, 0x80, 0x00});
    ASSERT_TRUE(queue.push(frame.data(), frame.size()));
    EXPECT_EQ(link_frame_next(queue, out, sizeof out, false), 9);
    EXPECT_EQ(Bytes(out, out + 9), frame);
}
