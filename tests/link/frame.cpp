/*
 * Tests building a frame, validating one and reading its entries, against fixed bytes and by round
 * trip. An ordinary frame is 0x80, a length byte L, a type, the payload and a CRC with the high
 * byte first. L counts what precedes the CRC, so the whole frame is L + 2 bytes, or payload + 5.
 */
#include <gtest/gtest.h>

#include "link/frame.h"
#include "link/frame_bytes.h"

namespace {

Bytes bytes_of(const uint8_t* data, int n) { return Bytes(data, data + n); }

}  // namespace

TEST(FrameBuild, IdentifyRequest) {
    uint8_t buffer[FRAME_BUFFER_SIZE];
    const uint8_t payload[] = {0x00};
    ASSERT_EQ(link_frame_build(buffer, sizeof buffer, 0, payload, 1), 6);
    EXPECT_EQ(bytes_of(buffer, 6), (Bytes{0x80, 0x04, 0x00, 0x00, 0x25, 0x68}));
}

TEST(FrameBuild, PayloadAlreadyInPlace) {
    uint8_t buffer[FRAME_BUFFER_SIZE] = {0xAA, 0xAA, 0xAA, 0x00, 0x00, 0x00, 0x00, 0xAA, 0xAA};
    // The payload pointer is the very place the payload belongs, so those four bytes must survive
    // while three are written before them and two behind.
    ASSERT_EQ(link_frame_build(buffer, sizeof buffer, 6, buffer + 3, 4), 9);
    EXPECT_EQ(bytes_of(buffer, 9), (Bytes{0x80, 0x07, 0x06, 0x00, 0x00, 0x00, 0x00, 0x7F, 0x13}));
}

TEST(FrameBuild, RefusesWhatDoesNotFitAndLeavesTheBufferAlone) {
    struct Case {
        int size;
        int payload_len;
        int expected;
    };
    // A payload of 251 fills a buffer of 256, and 252 no longer fits. With 300 bytes of room L
    // becomes the limit: 253 would need L = 256. A negative length is refused as well.
    const Case cases[] = {
        {5, 0, 5},       {5, 1, 0},     {6, 1, 6},
        {256, 251, 256}, {256, 252, 0}, {300, 252, 257},  // L = 255 is the largest length byte
        {300, 253, 0},   {256, -1, 0},
    };
    const Bytes payload(300, 0x11);
    for (const Case& c : cases) {
        Bytes buffer(static_cast<size_t>(c.size), 0xAA);
        EXPECT_EQ(link_frame_build(buffer.data(), c.size, 3, payload.data(), c.payload_len), c.expected)
            << c.size << " / " << c.payload_len;
        if (c.expected == 0) {
            EXPECT_EQ(buffer, Bytes(static_cast<size_t>(c.size), 0xAA));
        } else {
            EXPECT_EQ(buffer[1], c.expected - 2);
            EXPECT_TRUE(link_frame_valid(buffer.data(), buffer.size()));
        }
    }
}

TEST(FrameBuild, SixtyWriteEntries) {
    Bytes payload;
    for (int i = 0; i < 60; ++i) {
        // Slots fall from 3412 to 462 while values rise from 0x8000 to 0x803B, so swapped or
        // shifted entries show up. The frame is 60 * 4 + 5 = 245 bytes.
        const int slot = 3412 - i * 50;
        const int value = 0x8000 + i;
        payload.insert(payload.end(), {uint8_t(slot >> 8), uint8_t(slot), uint8_t(value >> 8), uint8_t(value)});
    }
    uint8_t buffer[FRAME_BUFFER_SIZE];
    const int len = link_frame_build(buffer, sizeof buffer, 3, payload.data(), static_cast<int>(payload.size()));
    ASSERT_EQ(len, 245);
    EXPECT_EQ(buffer[1], 243);
    EXPECT_TRUE(link_frame_valid(buffer, sizeof buffer));
    ASSERT_EQ(link_frame_entry_count(len), 60);
    for (int i = 0; i < 60; ++i) {
        uint16_t id = 0;
        uint16_t value = 0;
        link_frame_entry(buffer, i, &id, &value);
        EXPECT_EQ(id, 3412 - i * 50);
        EXPECT_EQ(value, 0x8000 + i);
    }
}

TEST(FrameValid, KnownFramesAndEverySingleBitError) {
    const Bytes frames[] = {
        {0x80, 0x04, 0x00, 0x00, 0x25, 0x68},
        {0x80, 0x05, 0x06, 0x00, 0x00, 0x13, 0xC5},
        {0x80, 0x07, 0x06, 0x00, 0x00, 0x00, 0x00, 0x7F, 0x13},
    };
    for (const Bytes& frame : frames) {
        EXPECT_TRUE(link_frame_valid(frame.data(), frame.size()));
        // The spare room lets a frame with a raised length still fit: L = 0x04 with its top bit
        // flipped is 0x84, 134 bytes. The refusal then has to come from the content, not from a
        // lack of bytes.
        Bytes roomy = frame;
        roomy.resize(FRAME_BUFFER_SIZE, 0x55);
        EXPECT_TRUE(link_frame_valid(roomy.data(), roomy.size())) << "bytes after the CRC are not part of it";
        EXPECT_FALSE(link_frame_valid(frame.data(), frame.size() - 1)) << "the CRC must fit the buffer";
        for (size_t i = 0; i < frame.size(); ++i) {
            for (int bit = 0; bit < 8; ++bit) {
                Bytes broken = roomy;
                broken[i] ^= uint8_t(1 << bit);
                EXPECT_FALSE(link_frame_valid(broken.data(), broken.size())) << "byte " << i << " bit " << bit;
            }
        }
    }
}

TEST(FrameValid, LengthBelowTheHeaderIsNoFrame) {
    // 80 02 followed by the CRC of 80 02: the CRC would match, but L = 2 leaves no type byte.
    Bytes buffer = {0x80, 0x02, 0x00, 0x00};
    const uint16_t crc = link_crc16(buffer.data(), 2);
    buffer[2] = uint8_t(crc >> 8);
    buffer[3] = uint8_t(crc);
    // Padding, so that the refusal cannot come from a buffer shorter than the smallest frame.
    buffer.resize(FRAME_BUFFER_SIZE, 0x00);
    EXPECT_FALSE(link_frame_valid(buffer.data(), buffer.size()));
    EXPECT_FALSE(link_frame_exact(buffer.data(), 4));
}

TEST(FrameValid, ExtendedFormNeedsItsWholeSize) {
    Bytes buffer(FRAME_EXTENDED_CRC_OFFSET + 2);
    // L and type both 0xFF mark the extended form, whose CRC sits at a fixed offset and covers all
    // bytes before it. L = 0xFF with type 3 is an ordinary frame of 257 bytes.
    buffer[0] = 0x80;
    buffer[1] = 0xFF;
    buffer[2] = 0xFF;
    for (int i = 3; i < FRAME_EXTENDED_CRC_OFFSET; ++i) buffer[i] = uint8_t(i);
    const uint16_t crc = link_crc16(buffer.data(), FRAME_EXTENDED_CRC_OFFSET);
    buffer[FRAME_EXTENDED_CRC_OFFSET] = uint8_t(crc >> 8);
    buffer[FRAME_EXTENDED_CRC_OFFSET + 1] = uint8_t(crc);

    EXPECT_TRUE(link_frame_valid(buffer.data(), buffer.size()));
    EXPECT_FALSE(link_frame_valid(buffer.data(), buffer.size() - 1));
    EXPECT_FALSE(link_frame_valid(buffer.data(), FRAME_BUFFER_SIZE));
    buffer[100] ^= 1;
    EXPECT_FALSE(link_frame_valid(buffer.data(), buffer.size()));
}

TEST(FrameEntries, CountFollowsTheLength) {
    // The count is (len - 5) / 4 rounded down: 12 gives 1, 13 gives 2, 256 gives 62. A length of 0
    // gives 0, not a negative count.
    const std::pair<int, int> cases[] = {{0, 0}, {5, 0}, {8, 0}, {9, 1}, {12, 1}, {13, 2}, {245, 60}, {256, 62}};
    for (auto [len, count] : cases) EXPECT_EQ(link_frame_entry_count(len), count) << len;
}
