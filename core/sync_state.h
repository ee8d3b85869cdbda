#pragma once
#include <cstdint>

constexpr int RECONNECT_TICKS = 10;  // 1 s ticks between reconnects while offline

// State shared by the files of the synchronisation service.
struct SyncState {
    bool online = false;
    bool was_online = false;    // at the previous 1 s tick
    bool came_online = false;   // went online since the previous 1 s tick
    bool device_known = false;  // a frame came from the device since it was chosen
    uint32_t last_reply = 0;    // ms tick of the last read reply
    bool full_read_started = false;
    int reconnect = RECONNECT_TICKS;  // 1 s ticks until the next reconnect while offline
    uint32_t tick_stamp = 0;
    bool reads_were_pending = false;
    bool writes_were_pending = false;
};

SyncState& sync_state();

// A frame came from the device: after a silence that may have lost frames,
// every slot and name is read again and pending writes go out at once.
void sync_frame_heard();
// A read reply arrived: online; coming online sends pending writes at once.
void sync_reply_heard();
