/*
 * Converts one character at a time: units are read, surrogate pairs joined, and the UTF-8 form is
 * built in a small buffer and copied only if it fits whole, so the output never ends inside a
 * character.
 */
#include "media/utf16.h"

#include <cstdint>

namespace {

constexpr uint32_t REPLACEMENT = 0xFFFD;

bool is_high(uint32_t u) { return u >= 0xD800 && u <= 0xDBFF; }
bool is_low(uint32_t u) { return u >= 0xDC00 && u <= 0xDFFF; }

uint32_t unit_at(const uint8_t* in, size_t i) { return uint32_t(in[2 * i] | in[2 * i + 1] << 8); }

// The UTF-8 form of c in bytes; returns how many (1..4).
size_t encode(uint32_t c, char* bytes) {
    if (c < 0x80) {
        bytes[0] = char(c);
        return 1;
    }
    if (c < 0x800) {
        bytes[0] = char(0xC0 | c >> 6);
        bytes[1] = char(0x80 | (c & 0x3F));
        return 2;
    }
    if (c < 0x10000) {
        bytes[0] = char(0xE0 | c >> 12);
        bytes[1] = char(0x80 | (c >> 6 & 0x3F));
        bytes[2] = char(0x80 | (c & 0x3F));
        return 3;
    }
    bytes[0] = char(0xF0 | c >> 18);
    bytes[1] = char(0x80 | (c >> 12 & 0x3F));
    bytes[2] = char(0x80 | (c >> 6 & 0x3F));
    bytes[3] = char(0x80 | (c & 0x3F));
    return 4;
}

}  // namespace

size_t utf16le_to_utf8(const uint8_t* in, size_t in_len, char* out, size_t max) {
    // An odd last byte is left out, as it makes no unit.
    const size_t units = in_len / 2;
    size_t len = 0;
    for (size_t i = 0; i < units; ++i) {
        uint32_t c = unit_at(in, i);
        if (c == 0) break;
        if (is_high(c) && i + 1 < units && is_low(unit_at(in, i + 1))) {
            // Each half carries 10 bits: D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600. The
            // extra step of i then skips the low half.
            c = 0x10000 + ((c - 0xD800) << 10) + (unit_at(in, i + 1) - 0xDC00);
            ++i;
        } else if (is_high(c) || is_low(c)) {
            c = REPLACEMENT;
        }
        char bytes[4];
        const size_t n = encode(c, bytes);
        if (len + n > max) break;
        for (size_t k = 0; k < n; ++k) out[len++] = bytes[k];
    }
    out[len] = 0;
    return len;
}
