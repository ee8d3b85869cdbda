#include "link/frame.h"

#include <array>

namespace {

// Slicing by 8: TABLES[0] is the plain byte table of the reflected polynomial 0xA001;
// TABLES[k][i] is the CRC of byte i followed by k zero bytes, so eight bytes
// are folded in with independent look-ups instead of a chain of eight.
using Tables = std::array<std::array<uint16_t, 256>, 8>;

constexpr Tables make_tables() {
    Tables tables{};
    for (unsigned i = 0; i < 256; ++i) {
        uint16_t crc = static_cast<uint16_t>(i);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 1) ? static_cast<uint16_t>((crc >> 1) ^ 0xA001) : static_cast<uint16_t>(crc >> 1);
        tables[0][i] = crc;
    }
    for (size_t k = 1; k < tables.size(); ++k)
        for (unsigned i = 0; i < 256; ++i) {
            const uint16_t prev = tables[k - 1][i];
            tables[k][i] = static_cast<uint16_t>((prev >> 8) ^ tables[0][prev & 0xFF]);
        }
    return tables;
}

constexpr Tables TABLES = make_tables();

}  // namespace

uint16_t link_crc16(const uint8_t* bytes, size_t n) {
    const auto& t = TABLES;
    unsigned crc = 0xFFFF;
    for (; n >= 8; n -= 8, bytes += 8) {
        crc = t[7][(crc ^ bytes[0]) & 0xFF] ^ t[6][(crc >> 8) ^ bytes[1]] ^ t[5][bytes[2]] ^ t[4][bytes[3]] ^
              t[3][bytes[4]] ^ t[2][bytes[5]] ^ t[1][bytes[6]] ^ t[0][bytes[7]];
    }
    for (; n > 0; --n, ++bytes) crc = (crc >> 8) ^ t[0][(crc ^ *bytes) & 0xFF];
    return static_cast<uint16_t>(crc);
}
