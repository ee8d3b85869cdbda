#pragma once
#include <bitset>
#include <cstdint>

#include "dc_store.h"

// Local changes no device has seen: edits in Demo or while the device was
// offline, and a loaded show. Each is kept with its value, since the full read
// on connecting overwrites the store, until the engineer chooses which side
// wins. UI thread only.

struct LocalMix {
    std::bitset<DC_SLOT_COUNT> slot_set;
    uint16_t values[DC_SLOT_COUNT]{};
    std::bitset<DC_SCENE_COUNT> scene_names;  // bit n-1 = scene n
    char scene_name[DC_SCENE_COUNT][DC_NAME_SIZE]{};
    std::bitset<DC_NAME_COUNT> channel_names;
    char channel_name[DC_NAME_COUNT][DC_NAME_SIZE]{};

    int count() const { return int(slot_set.count() + scene_names.count() + channel_names.count()); }
    bool empty() const { return count() == 0; }
};

LocalMix& local_mix();
void local_mix_clear();

// On while no device is online: local writes and renames are noted then.
void local_mix_record(bool on);
bool local_mix_recording();

// Called by the store for every local write and rename; noted while recording.
void local_mix_note_slot(uint16_t slot, uint16_t value);
void local_mix_note_scene_name(int n, const char* name);
void local_mix_note_channel_name(int position, const char* name);

// Into the mix whether recording or not (a loaded show); slots the device owns are skipped.
void local_mix_set_slot(uint16_t slot, uint16_t value);
void local_mix_set_scene_name(int n, const char* name);
void local_mix_set_channel_name(int position, const char* name);

// Slots the device owns (status, meters, the command slot, the current scene,
// the status polls) are neither kept nor sent.
bool local_mix_sendable(uint16_t slot);
