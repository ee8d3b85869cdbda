#pragma once
#include <cstdint>

// Senders of pending items, building in the service's frame buffer (256 bytes).
// Every retry runs on the clock (now, ms): writes and names are tried at
// 0/120/240/360 ms and, while the device is known, every second after that
// until confirmed (held while offline); reads wait for their reply as long as
// the link's pace needs and are given up after four tries.

constexpr int SYNC_BATCH = 60;  // items examined and entries sent per sender step
constexpr uint32_t SYNC_STEADY_MS = 1000;

// Every round. Reads: slot 3085 first. Writes and names: retries as soon as
// they are due, items not sent since they were marked only on the 20 ms tick,
// so a burst of edits leaves in one frame.
void sync_send_reads(uint8_t* buffer, uint32_t now);
// Ms until sync_send_reads has a read to send or a flag to clear (0: now);
// UINT32_MAX when no read is pending or the link has no device to send to.
uint32_t sync_reads_due_ms(uint32_t now);
void sync_send_writes(uint8_t* buffer, uint32_t now, bool tick);
// One scene name read, one scene name write, one channel name read, one channel
// name write, in this order.
void sync_send_names(uint8_t* buffer, uint32_t now, bool tick);
