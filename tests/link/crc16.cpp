/*
 * Checks link_crc16 against a known check value, its starting value, a bit-by-bit reference and
 * three frame headers.
 */
#include <gtest/gtest.h>

#include "link/frame.h"

#include <cstring>
#include <vector>

TEST(Crc16, CatalogueCheckValue) {
    const char* text = "123456789";
    EXPECT_EQ(link_crc16(reinterpret_cast<const uint8_t*>(text), std::strlen(text)), 0x4B37);
}

TEST(Crc16, EmptyInputIsTheInitialValue) { EXPECT_EQ(link_crc16(nullptr, 0), 0xFFFF); }

TEST(Crc16, AgreesWithTheBitwiseDefinitionForEveryLength) {
    std::vector<uint8_t> bytes(300);
    for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = uint8_t(i * 37 + 11);
    for (size_t n = 0; n <= bytes.size(); ++n) {
        // The reference works from the lowest bit up: 0xA001 is the polynomial 0x8005 with its
        // bits reversed, so the register shifts right. Length 0 runs no step and leaves 0xFFFF.
        uint16_t crc = 0xFFFF;
        for (size_t i = 0; i < n; ++i) {
            crc ^= bytes[i];
            for (int bit = 0; bit < 8; ++bit) crc = (crc & 1) ? uint16_t((crc >> 1) ^ 0xA001) : uint16_t(crc >> 1);
        }
        ASSERT_EQ(link_crc16(bytes.data(), n), crc) << n << " bytes";
    }
}

TEST(Crc16, FrameHeadersCarryTheKnownCrcs) {
    struct Case {
        std::vector<uint8_t> bytes;
        uint16_t crc;
    };
    // Start byte, length, type and payload without the CRC, which a frame carries high byte first:
    // 0x2568 as 25 68.
    const Case cases[] = {
        {{0x80, 0x04, 0x00, 0x00}, 0x2568},
        {{0x80, 0x05, 0x06, 0x00, 0x00}, 0x13C5},
        {{0x80, 0x07, 0x06, 0x00, 0x00, 0x00, 0x00}, 0x7F13},
    };
    for (const Case& c : cases)
        EXPECT_EQ(link_crc16(c.bytes.data(), c.bytes.size()), c.crc) << c.bytes.size() << " bytes";
}
