/*
 * Holds one reply deadline for each read request in flight, as a small queue. The sender asks
 * whether the window is open, takes the wait, then records the send; a reply or a passed deadline
 * frees the oldest place.
 */
#include "sync_read_window.h"

#include <array>

#include "link/link_config.h"

namespace {

constexpr int NETWORK_WINDOW = 4;
constexpr int SERIAL_WINDOW = 2;           // one reply on the wire, the next request queued
constexpr uint32_t REPLY_MARGIN_MS = 250;  // the device's turn-around and the network's latency
constexpr int FRAME_OVERHEAD = 5;          // start, length, type, CRC
constexpr int BITS_PER_BYTE = 10;          // start and stop bit

struct Window {
    std::array<uint32_t, NETWORK_WINDOW> deadline{};  // oldest first
    int count = 0;
};
Window window;

int window_size() { return link_config.type == LINK_SERIAL ? SERIAL_WINDOW : NETWORK_WINDOW; }

// Rounds up: 125 bytes at 115200 are 1250 bits, so 11 ms. Zero when the link has no serial pace.
uint32_t wire_ms(int bytes) {
    if (link_config.type != LINK_SERIAL || link_config.serial_speed <= 0) return 0;
    uint32_t bits = uint32_t(bytes * BITS_PER_BYTE) * 1000u;
    return (bits + uint32_t(link_config.serial_speed) - 1) / uint32_t(link_config.serial_speed);
}

// Needs count above 0.
void pop_oldest() {
    for (int i = 1; i < window.count; ++i) window.deadline[i - 1] = window.deadline[i];
    --window.count;
}

}  // namespace

void read_window_reset() { window = Window{}; }

// The signed difference keeps the comparison right when the millisecond counter wraps.
bool read_window_open(uint32_t now) {
    while (window.count > 0 && int32_t(now - window.deadline[0]) >= 0) pop_oldest();
    return window.count < window_size();
}

// A closed window is full, so deadline[0] exists and is still ahead.
uint32_t read_window_due_ms(uint32_t now) {
    if (read_window_open(now)) return 0;
    return window.deadline[0] - now;
}

// Call before read_window_sent: count + 1 already includes the new request.
uint32_t read_window_wait(int slots) {
    uint32_t exchange = wire_ms(FRAME_OVERHEAD + 2 * slots) + wire_ms(FRAME_OVERHEAD + 4 * slots);
    return exchange * uint32_t(window.count + 1) + REPLY_MARGIN_MS;
}

void read_window_sent(uint32_t now, uint32_t wait_ms) {
    if (window.count == int(window.deadline.size())) pop_oldest();
    window.deadline[window.count++] = now + wait_ms;
}

void read_window_answered() {
    if (window.count > 0) pop_oldest();
}
