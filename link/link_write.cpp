/*
 * Builds frames on the stack and hands them to link_send; the hello goes out as ready-made bytes.
 */
#include "link/frame.h"
#include "link/transport.h"

void link_send_frame(uint8_t type, const uint8_t* payload, int len) {
    uint8_t frame[FRAME_BUFFER_SIZE];
    const int n = link_frame_build(frame, sizeof frame, type, payload, len);
    if (n > 0) link_send(frame, size_t(n));
}

void link_write_now(uint16_t slot, uint16_t value) {
    // High byte first: slot 0x0102 with value 5 becomes 01 02 00 05.
    const uint8_t entry[4] = {uint8_t(slot >> 8), uint8_t(slot), uint8_t(value >> 8), uint8_t(value)};
    link_send_frame(3, entry, sizeof entry);
}

void link_send_hello() { link_send(LINK_IDENTIFY_REQUEST, sizeof LINK_IDENTIFY_REQUEST); }
