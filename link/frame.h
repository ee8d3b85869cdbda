#pragma once
#include <cstddef>
#include <cstdint>

// Binary frames: 0x80, L (= payload + 3), type, payload, CRC-16/MODBUS over the
// first L bytes, high byte first. Numbers in payloads are big-endian.

constexpr uint8_t FRAME_START = 0x80;
constexpr int FRAME_BUFFER_SIZE = 256;
constexpr int FRAME_MAX_PAYLOAD = FRAME_BUFFER_SIZE - 5;
constexpr int FRAME_EXTENDED_CRC_OFFSET = 262;

// The identify request: a type-0 frame without payload.
constexpr uint8_t LINK_IDENTIFY_REQUEST[] = {0x80, 0x04, 0x00, 0x00, 0x25, 0x68};

uint16_t link_crc16(const uint8_t* bytes, size_t n);

// Returns the frame length, or 0 when payload_len + 5 exceeds size or the length
// byte would pass 255 (payload over 252 bytes), or payload_len is negative.
// The payload may already sit at offset 3 of the buffer.
int link_frame_build(uint8_t* buffer, int size, uint8_t type, const uint8_t* payload, int payload_len);

// True when the len bytes are exactly one frame of the plain form: byte 0 is
// 0x80, L = len - 2 with at least the 3 header bytes, and the CRC matches.
bool link_frame_exact(const uint8_t* frame, size_t len);

// True when byte 0 is 0x80, L is at least 3 and the CRC at offset L matches
// (extended form: bytes 1 and 2 both 0xFF, CRC over 262 bytes at offset 262).
// A frame that does not fit in the size bytes given is not valid.
bool link_frame_valid(const uint8_t* buffer, size_t size);

// Entries of a received frame: (length - 5) / 4; none below 9 bytes.
int link_frame_entry_count(int frame_len);
void link_frame_entry(const uint8_t* frame, int index, uint16_t* id, uint16_t* value);
