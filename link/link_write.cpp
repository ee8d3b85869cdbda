#include "link/frame.h"
#include "link/transport.h"

void link_write_now(uint16_t slot, uint16_t value) {
    const uint8_t entry[4] = {uint8_t(slot >> 8), uint8_t(slot), uint8_t(value >> 8), uint8_t(value)};
    uint8_t frame[sizeof entry + 5];
    const int n = link_frame_build(frame, sizeof frame, 3, entry, sizeof entry);
    link_send(frame, size_t(n));
}

void link_send_hello() {
    static const uint8_t hello[] = {0x80, 0x04, 0x00, 0x00, 0x25, 0x68};
    link_send(hello, sizeof hello);
}
