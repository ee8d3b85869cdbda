/*
 * Copies a channel slot by slot: the public calls mask and compare the channel numbers, raise the
 * busy mark, then walk a fixed range of codes and, except for effect buses, carry over the group
 * memberships. The mark stays up when a copy returns and falls only through copy_busy_clear().
 */
#include "channel_copy.h"

#include <cstdint>

#include "app_flags.h"
#include "channel_links.h"
#include "dc_hooks.h"
#include "dc_store.h"
#include "slot_address.h"
#include "slot_info.h"
#include "slots.h"

namespace {

constexpr uint8_t TYPE_FADER_LEVEL = 15;  // the value type of fader slots
constexpr int GROUP_KINDS[] = {KIND_MUTE_GROUP, KIND_PHANTOM_GROUP, KIND_DCA};

bool busy = false;

void write_copied(uint16_t target, uint16_t value) {
    dc_set_notify(target, value);
    if (app_flags.global_bar && slot_type(target) == TYPE_FADER_LEVEL && dc_hooks.global_bar_level)
        dc_hooks.global_bar_level(target, dc_get(target));
}

void copy_codes(int kind, int target, int source, int first, int last, bool keep_pan) {
    for (int code = first; code <= last; ++code) {
        const uint16_t t = slot_of(kind, target, code);
        // Pan is the one input code a link does not couple, so copying it would move one half of
        // the pair and leave the other.
        if (keep_pan && slot_code(t) == CODE_IN_PAN) continue;
        write_copied(t, dc_get(slot_of(kind, source, code)));
    }
}

// Absence is copied too: the target leaves a group that the source is not in.
void copy_memberships(int kind, int target, int source) {
    const int qs = position_of(kind, source), qt = position_of(kind, target);
    for (int group_kind : GROUP_KINDS)
        for (int g = 0; g < GROUP_COUNT; ++g) group_set_member(group_kind, g, qt, group_member(group_kind, g, qs));
}

// Only the low bytes count; a channel is never copied onto itself.
bool distinct(int* target, int* source) {
    *target &= 0xFF;
    *source &= 0xFF;
    return *target != *source;
}

}  // namespace

void copy_input(int target, int source) {
    if (!distinct(&target, &source)) return;
    const bool linked = input_linked(target);
    if ((target ^ source) == 1 && linked) return;
    busy = true;
    copy_codes(KIND_INPUT, target, source, 0, 61, linked);
    copy_memberships(KIND_INPUT, target, source);
}

void copy_bus(int target, int source) {
    if (!distinct(&target, &source)) return;
    busy = true;
    if (source == MAIN_L && target == MAIN_R) {
        // The range is split around the two solo codes: a straight copy would put L's level in R's
        // first slot, while solo_slot() finds R's solo in the second.
        copy_codes(KIND_AUX, target, source, 62, CODE_AUX_SOLO - 1, false);
        // Main L's solo level lands in main R's own solo slot.
        dc_set_quiet(slot_of(KIND_AUX, MAIN_R, CODE_AUX_SOLO), 0);
        dc_set_notify(slot_of(KIND_AUX, MAIN_R, CODE_AUX_SOLO + 1), dc_get(slot_of(KIND_AUX, MAIN_L, CODE_AUX_SOLO)));
        copy_codes(KIND_AUX, target, source, CODE_AUX_SOLO + 2, 170, false);
    } else {
        copy_codes(KIND_AUX, target, source, 62, 170, false);
    }
    copy_memberships(KIND_AUX, target, source);
}

void copy_fx(int target, int source) {
    if (!distinct(&target, &source)) return;
    busy = true;
    copy_codes(KIND_FX, target, source, 171, 216, false);
}

bool copy_busy() { return busy; }
void copy_busy_clear() { busy = false; }
