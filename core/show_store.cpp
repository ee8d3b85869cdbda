/*
 * Moves values and names one by one between a Show and the live store, and from a Show on into the
 * local mix.
 */
#include "show_store.h"

#include <cstring>

#include "local_mix.h"

void show_from_store(Show& show) {
    for (uint16_t s = 0; s < DC_SLOT_COUNT; ++s) show.values[s] = dc_get(s);
    for (int q = 0; q < DC_NAME_COUNT; ++q) dc_copy_name(show.channel_names[q], dc_channel_name(q), DC_NAME_SIZE);
    for (int n = 1; n <= DC_SCENE_COUNT; ++n) dc_copy_name(show.scene_names[n - 1], dc_scene_name(n), DC_NAME_SIZE);
    // Marks scene contents left over in a reused show as not belonging to these values.
    show.has_scenes = false;
}

void show_into_mix(const Show& show, bool into_store) {
    for (uint16_t s = 0; s < DC_SLOT_COUNT; ++s) {
        if (!local_mix_sendable(s)) continue;
        local_mix_set_slot(s, show.values[s]);
        // The mix has taken the value by now; an equal value only skips the store write and the
        // announcement.
        if (!into_store || dc_get(s) == show.values[s]) continue;
        dc_store_raw(s, show.values[s]);
        dc_announce(s);
    }
    for (int q = 0; q < DC_NAME_COUNT; ++q) {
        local_mix_set_channel_name(q, show.channel_names[q]);
        if (into_store) dc_store_channel_name(q, show.channel_names[q], DC_NAME_MAX);
    }
    for (int n = 1; n <= DC_SCENE_COUNT; ++n) {
        local_mix_set_scene_name(n, show.scene_names[n - 1]);
        if (into_store) dc_store_scene_name(n, show.scene_names[n - 1], DC_NAME_MAX);
    }
}
