#include "link/secret_mask.h"

#include <cstring>

#include "link/frame.h"

namespace {

// Offset just past the '=' of a "PWD=" key at i (spaces allowed before '='), or 0.
size_t value_start(const uint8_t* text, size_t len, size_t i) {
    if (len - i < 4 || std::memcmp(text + i, "PWD", 3) != 0) return 0;
    size_t j = i + 3;
    while (j < len && text[j] == ' ') ++j;
    return j < len && text[j] == '=' ? j + 1 : 0;
}

void mask_text(uint8_t* text, size_t len) {
    for (size_t i = 0; i < len; ++i) {
        size_t j = value_start(text, len, i);
        if (j == 0) continue;
        for (; j < len && text[j] != '\n' && text[j] != '\r'; ++j) text[j] = '*';
        i = j;
    }
}

// Length of the whole frame at the front of the bytes (its CRC at crc_at), or 0.
size_t frame_at(const uint8_t* bytes, size_t n, size_t* crc_at) {
    if (!link_frame_valid(bytes, n)) return 0;
    const bool extended = bytes[1] == 0xFF && bytes[2] == 0xFF;
    *crc_at = extended ? FRAME_EXTENDED_CRC_OFFSET : bytes[1];
    return *crc_at + 2;
}

}  // namespace

void secret_mask(uint8_t* bytes, size_t n) {
    for (size_t off = 0; off < n;) {
        size_t crc_at = 0;
        const size_t len = frame_at(bytes + off, n - off, &crc_at);
        if (len == 0) {
            mask_text(bytes + off, n - off);
            return;
        }
        mask_text(bytes + off, crc_at);
        off += len;
    }
}
