/*
 * Builds frames and checks received ones against the same layout, with the CRC placed at offset L.
 * The validity check picks the plain or extended form, then compares the stored CRC with a fresh
 * one.
 */
#include "link/frame.h"

#include <cstring>

namespace {

constexpr int FRAME_HEADER = 3;
constexpr int FRAME_OVERHEAD = 5;
constexpr int FRAME_MAX_L = 255;
constexpr size_t FRAME_EXTENDED_SIZE = FRAME_EXTENDED_CRC_OFFSET + 2;

bool crc_matches(const uint8_t* frame, size_t crc_offset) {
    const uint16_t stored = static_cast<uint16_t>(frame[crc_offset] << 8 | frame[crc_offset + 1]);
    return link_crc16(frame, crc_offset) == stored;
}

}  // namespace

int link_frame_build(uint8_t* buffer, int size, uint8_t type, const uint8_t* payload, int payload_len) {
    if (payload_len < 0 || payload_len + FRAME_OVERHEAD > size || payload_len + FRAME_HEADER > FRAME_MAX_L) return 0;
    // A 4-byte payload gives L = 7, the CRC at offsets 7 and 8, and a return value of 9.
    const int l = payload_len + FRAME_HEADER;
    buffer[0] = FRAME_START;
    buffer[1] = static_cast<uint8_t>(l);
    buffer[2] = type;
    if (payload_len > 0 && payload != buffer + FRAME_HEADER)
        std::memmove(buffer + FRAME_HEADER, payload, static_cast<size_t>(payload_len));
    const uint16_t crc = link_crc16(buffer, static_cast<size_t>(l));
    buffer[l] = static_cast<uint8_t>(crc >> 8);
    buffer[l + 1] = static_cast<uint8_t>(crc);
    return l + 2;
}

bool link_frame_exact(const uint8_t* frame, size_t len) {
    // Five bytes at least, together with L = len - 2, also guarantees L >= 3.
    if (len < FRAME_OVERHEAD || frame[0] != FRAME_START || size_t{frame[1]} + 2 != len) return false;
    return crc_matches(frame, len - 2);
}

bool link_frame_valid(const uint8_t* buffer, size_t size) {
    if (size < FRAME_OVERHEAD || buffer[0] != FRAME_START) return false;
    // Tested first, so a plain frame with L = 255 and type 255 is read as extended.
    if (buffer[1] == 0xFF && buffer[2] == 0xFF)
        return size >= FRAME_EXTENDED_SIZE && crc_matches(buffer, FRAME_EXTENDED_CRC_OFFSET);
    const size_t len = size_t{buffer[1]} + 2;
    return len <= size && link_frame_exact(buffer, len);
}

// Leftover bytes are ignored: 9 to 12 bytes hold one entry, 13 hold two.
int link_frame_entry_count(int frame_len) { return frame_len < 9 ? 0 : (frame_len - FRAME_OVERHEAD) / 4; }

// The index is not checked; keep it from 0 to below link_frame_entry_count.
void link_frame_entry(const uint8_t* frame, int index, uint16_t* id, uint16_t* value) {
    const uint8_t* entry = frame + FRAME_HEADER + 4 * index;
    *id = static_cast<uint16_t>(entry[0] << 8 | entry[1]);
    *value = static_cast<uint16_t>(entry[2] << 8 | entry[3]);
}
