#pragma once
#include <cstdint>

constexpr int RECONNECT_TICKS = 10;  // 1 s ticks between reconnects while offline

// State shared by the files of the synchronisation service.
struct SyncState {
    bool online = false;
    bool was_online = false;  // at the previous 1 s tick
    uint32_t last_reply = 0;  // ms tick of the last read reply
    bool full_read_started = false;
    int reconnect = RECONNECT_TICKS;  // 1 s ticks until the next reconnect while offline
    uint32_t tick_stamp = 0;
    bool reads_were_pending = false;
    bool writes_were_pending = false;
};

SyncState& sync_state();
