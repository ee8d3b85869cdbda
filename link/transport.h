#pragma once
#include <chrono>
#include <cstddef>
#include <cstdint>

#include "link/rx_queue.h"

// The device link: one transport chosen by link_config.type (serial, UDP, TCP).
// Everything here runs on the main thread, except the serial and UDP receive
// threads, which only fill their own byte rings and call app_wake().

void link_open();
void link_close();
void link_send(const uint8_t* bytes, size_t n);
// Whether link_send would hand a frame on now: a transport is open and has a
// device to send to.
bool link_can_send();
// Moves received bytes into rx_queue(); returns how many (0 when none).
int link_poll();
// The receive queue that the service cuts into frames (1024 bytes).
RxQueue& rx_queue();

// When the link last opened and when its first frame after that went out
// (equal to opened while none has), for the start-up measurements.
struct LinkOpenTimes {
    std::chrono::steady_clock::time_point opened, first_send;
};
LinkOpenTimes link_open_times();

// Builds a frame of the type around the payload and sends it; nothing is sent
// when the payload does not fit a frame.
void link_send_frame(uint8_t type, const uint8_t* payload, int len);
// One type-3 write of a single slot, sent at once without retries.
void link_write_now(uint16_t slot, uint16_t value);
// The identify request 80 04 00 00 25 68.
void link_send_hello();
