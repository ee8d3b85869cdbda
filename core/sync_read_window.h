#pragma once
#include <cstdint>

// Read requests in flight: how many may be out at once and how long one waits
// for its reply before it is asked again. Over serial the wait counts the
// bytes on the wire at the port's speed (10 bits a byte) for every request
// ahead of it; over the network only the reply margin counts. UI thread only.

void read_window_reset();
// Forgets requests whose reply is overdue; true when another may go out now.
bool read_window_open(uint32_t now);
// Ms until another request may go out (0: now).
uint32_t read_window_due_ms(uint32_t now);
// How long the slots of a request of n slots, sent now, wait for the reply.
uint32_t read_window_wait(int slots);
// A request that waits wait_ms for its reply went out at now.
void read_window_sent(uint32_t now, uint32_t wait_ms);
// A read reply arrived: it answers the oldest request in flight.
void read_window_answered();
