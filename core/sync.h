#pragma once
#include <cstdint>

// The synchronisation service: keeps the store and the device's data center
// equal. UI thread only.

// Start-up state: offline, no full read started, no scene request, panel
// unlocked; installs the store hooks the core answers (scene call pending,
// panel locked).
void sync_init();

// One service round: received frames, read requests, the 20 ms senders, core
// timers and the media service. Run after every UI round and on every wake.
void dc_service();
// Milliseconds until the next round has work without a wake (0: due now);
// DC_SERVICE_IDLE when nothing is scheduled. Online, or with writes, names,
// motor faders, scene requests, core timers or media work pending, that is the
// next 20 ms tick, which keeps a fixed grid; offline with only reads pending,
// the next read retry. The host's timer arms to this after each round and
// whenever the loop is about to sleep with its timer stopped.
constexpr uint32_t DC_SERVICE_IDLE = UINT32_MAX;
uint32_t dc_service_due_ms();

// The 1-second timer: status polls, online and offline steps, reconnects.
void app_tick_1s();

bool sync_online();
// Online, the full read that follows a (re)connection started and finished:
// the store holds the device's state.
bool sync_full_read_done();

// The device list opens: no device, offline, nothing pending (slots, names,
// scene requests and transfers), no re-reads.
void sync_forget_device();

// Applies one received frame of len bytes (a frame of unknown type is ignored).
void sync_handle_frame(const uint8_t* frame, int len);
