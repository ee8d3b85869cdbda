#pragma once
#include <cstdint>

// Senders of pending items, building in the service's frame buffer (256 bytes).

constexpr int SYNC_BATCH = 60;  // items examined and entries sent per sender step

void sync_send_reads(uint8_t* buffer);   // every round; slot 3085 first
void sync_send_writes(uint8_t* buffer);  // every 20 ms tick
// One scene name read, one scene name write, one channel name read, one channel
// name write: every 20 ms tick, in this order.
void sync_send_names(uint8_t* buffer);
