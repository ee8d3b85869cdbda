/*
 * Builds integers byte by byte, so p needs no alignment.
 */
#pragma once
#include <cstdint>

// Little-endian numbers inside on-disk structures.
inline uint16_t le16(const uint8_t* p) { return uint16_t(p[0] | p[1] << 8); }
inline uint32_t le32(const uint8_t* p) {
    // Widened first, since 0x80 << 24 overflows a 32-bit int.
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}
