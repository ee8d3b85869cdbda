#include "link/secret_mask.h"

#include <algorithm>
#include <cstring>

#include "link/frame.h"

namespace {

// Matched anywhere in a text, so PWD covers NEWPWD.
constexpr const char* SECRET_KEYS[] = {"PWD", "AP_KEY", "STA_KEY"};

constexpr size_t EXTENDED_FRAME_LEN = FRAME_EXTENDED_CRC_OFFSET + 2;

// Offset just past the '=' of a secret key at i (spaces allowed before '='), or 0.
size_t value_start(const uint8_t* text, size_t len, size_t i) {
    for (const char* key : SECRET_KEYS) {
        const size_t key_len = std::strlen(key);
        if (len - i <= key_len || std::memcmp(text + i, key, key_len) != 0) continue;
        size_t j = i + key_len;
        while (j < len && text[j] == ' ') ++j;
        if (j < len && text[j] == '=') return j + 1;
    }
    return 0;
}

void mask_text(uint8_t* text, size_t len) {
    for (size_t i = 0; i < len; ++i) {
        size_t j = value_start(text, len, i);
        if (j == 0) continue;
        for (; j < len && text[j] != '\n' && text[j] != '\r'; ++j) text[j] = '*';
        i = j;
    }
}

enum class Candidate { none, arriving, whole };

// What the n bytes hold at their front: no frame, the start of a frame that
// may still complete, or a whole valid frame. The length and the CRC offset
// are set once the header tells them.
Candidate frame_at(const uint8_t* bytes, size_t n, size_t* len, size_t* crc_at) {
    if (bytes[0] != FRAME_START) return Candidate::none;
    if (n < 2) return Candidate::arriving;
    if (bytes[1] < 3) return Candidate::none;
    if (bytes[1] == 0xFF && n < 3) return Candidate::arriving;
    const bool extended = bytes[1] == 0xFF && bytes[2] == 0xFF;
    *crc_at = extended ? FRAME_EXTENDED_CRC_OFFSET : bytes[1];
    *len = extended ? EXTENDED_FRAME_LEN : *crc_at + 2;
    if (n < *len) return Candidate::arriving;
    return link_frame_valid(bytes, n) ? Candidate::whole : Candidate::none;
}

// Masks the bytes; returns the offset of a frame still arriving at their end, or n.
size_t mask_frames(uint8_t* bytes, size_t n) {
    size_t loose = 0;  // start of bytes outside any frame
    for (size_t off = 0; off < n;) {
        size_t len = 0;
        size_t crc_at = n - off;
        const Candidate found = frame_at(bytes + off, n - off, &len, &crc_at);
        if (found == Candidate::none) {
            ++off;
            continue;
        }
        mask_text(bytes + loose, off - loose);
        if (found == Candidate::arriving) {
            mask_text(bytes + off, std::min(crc_at, n - off));
            return off;
        }
        mask_text(bytes + off, crc_at);
        off += len;
        loose = off;
    }
    mask_text(bytes + loose, n - loose);
    return n;
}

}  // namespace

void SecretMask::mask(uint8_t* bytes, size_t n) {
    const size_t earlier = arriving_.size();
    std::vector<uint8_t> stream(arriving_);
    stream.insert(stream.end(), bytes, bytes + n);
    std::vector<uint8_t> shown(stream);
    const size_t arriving_at = mask_frames(shown.data(), shown.size());
    std::memcpy(bytes, shown.data() + earlier, n);
    arriving_.assign(stream.begin() + long(arriving_at), stream.end());
}
