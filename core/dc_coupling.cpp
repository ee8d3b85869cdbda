// dc_set and the mixer's coupling rules: stereo links, the DIGI pair's send
// modes, and the members of a switched mute or phantom group.
#include <initializer_list>

#include "app_flags.h"
#include "channel_links.h"
#include "dc_hooks.h"
#include "dc_store.h"
#include "slot_address.h"
#include "slot_info.h"
#include "slots.h"

namespace {

// Raised by dc_set for the length of one call; dc_announce reads it.
bool suppress_notify = false;

struct Write {
    uint16_t slot;
    uint16_t value;
    bool announce;
};

// All values are stored before the first announcement, so a hook that reads the partner slot
// already finds its new value.
void apply(std::initializer_list<Write> writes) {
    for (const Write& w : writes) dc_put(w.slot, w.value);
    for (const Write& w : writes)
        if (w.announce) dc_announce(w.slot);
}

bool group_active(int kind, int group) {
    uint8_t on_code = kind == KIND_MUTE_GROUP ? CODE_MUTE_GROUP_ON : CODE_PHANTOM_GROUP_ON;
    return dc_get(slot_of(kind, group, on_code)) != 0;
}

// The other half of a stereo pair a group switch moves together: a linked
// pair's partner, or DIGI's other half; -1 when none.
int pair_partner(int q) {
    int kind, channel;
    if (!position_channel(q, &kind, &channel)) return -1;
    // DIGI's halves move together even when they are not linked.
    if (kind == KIND_INPUT && (channel == DIGI_LEFT || channel == DIGI_RIGHT)) return position_of(kind, channel ^ 1);
    return linked_partner_position(q);
}

// Bit q set for every position the group's switch acts on: its members and
// their pair partners.
uint64_t reached_positions(int kind, int group) {
    // Mute groups cover 64 positions in four words, phantom groups 32 in two.
    const int words = kind == KIND_MUTE_GROUP ? 4 : 2;
    const uint8_t first = kind == KIND_MUTE_GROUP ? CODE_MUTE_GROUP_MEMBERS : CODE_PHANTOM_GROUP_MEMBERS;
    uint64_t reached = 0;
    for (int w = 0; w < words; ++w) {
        uint16_t bits = dc_get(slot_of(kind, group, first + w));
        for (int i = 0; i < 16; ++i) {
            if (!(bits & (1u << i))) continue;
            // Bit 3 of word 1 is position 19. A partner is added even if its own member bit is
            // clear, and a pair with both bits set still counts once.
            int q = 16 * w + i, partner = pair_partner(q);
            reached |= 1ull << q;
            if (partner >= 0) reached |= 1ull << partner;
        }
    }
    return reached;
}

// True when another active group of the kind reaches position q and slot s
// holds what that group imposes.
bool held_by_other_group(int kind, int group, int q, uint16_t s, bool imposes_zero) {
    for (int g = 0; g < GROUP_COUNT; ++g) {
        if (g == group || !group_active(kind, g) || !((reached_positions(kind, g) >> q) & 1)) continue;
        // A slot changed by hand since, so that it no longer holds the imposed value, does not
        // count as held.
        if ((dc_get(s) == 0) == imposes_zero) return true;
    }
    return false;
}

template <typename Visit>
void for_each_reached(int kind, int group, Visit visit) {
    // The set is taken once, before the first visit, so writes made during the visits cannot alter
    // which positions are reached.
    const uint64_t reached = reached_positions(kind, group);
    for (int q = 0; q < 64; ++q)
        if ((reached >> q) & 1) visit(q);
}

void mute_group_rule(int group, uint16_t v) {
    for_each_reached(KIND_MUTE_GROUP, group, [&](int q) {
        int kind, channel;
        if (!position_channel(q, &kind, &channel) || kind < KIND_INPUT || kind > KIND_AUX) return;
        uint16_t s = slot_of(kind, channel, CODE_ON);
        // With a channel in two active mute groups, switching one off leaves it muted until the
        // other goes off too.
        if (v == 0 && held_by_other_group(KIND_MUTE_GROUP, group, q, s, true)) return;
        // The switch is inverted: a group turned on stores 0 in the channel's on slot, turned off
        // it stores 1. This goes straight to the store, past set_rules, which is why the reached
        // set must already include pair partners.
        apply({{s, uint16_t(v ? 0 : 1), true}});
    });
}

void phantom_group_rule(int group, uint16_t v) {
    for_each_reached(KIND_PHANTOM_GROUP, group, [&](int q) {
        int kind, channel;
        if (!position_channel(q, &kind, &channel) || kind != KIND_INPUT) return;
        uint16_t s = slot_of(KIND_INPUT, channel, CODE_IN_PHANTOM);
        // Phantom is imposed as a nonzero value, so here another group holds the slot while it is
        // not zero.
        if (v == 0 && held_by_other_group(KIND_PHANTOM_GROUP, group, q, s, false)) return;
        apply({{s, v, true}});
    });
}

// Stores a write to DIGI's left half in both halves. Where only one side is to carry the value,
// the other is zeroed without an announcement; where both carry it, only the left is announced.
void set_digi_left(int p, uint16_t own, uint16_t value) {
    uint16_t right = slot_of(KIND_INPUT, DIGI_RIGHT, p);
    if (p >= 13 && p <= 20) {
        // Codes 13..20 are sends 0..7, so code 15 looks up the mode of send 2.
        switch (digi_send_mode(DIGI_LEFT, p - 13)) {
            case 2:
                return apply({{own, 0, false}, {right, value, true}});
            case 1:
                return apply({{own, value, true}, {right, 0, false}});
            default:
                return apply({{own, value, true}, {right, value, false}});
        }
    }
    if (p == 21 || p == 23) return apply({{own, value, true}, {right, 0, false}});
    if (p == 22 || p == 24) return apply({{own, 0, false}, {right, value, true}});
    apply({{own, value, true}, {right, value, false}});
}

void set_linked_aux(int c, int p, uint16_t own, uint16_t value) {
    bool even = (c & 1) == 0;
    int partner = c ^ 1;
    if (p == CODE_AUX_SOLO || p == CODE_AUX_SOLO + 1) {
        // The solo pair crosses over: left's first slot pairs with right's second.
        int partner_code = p == CODE_AUX_SOLO ? CODE_AUX_SOLO + 1 : CODE_AUX_SOLO;
        // Only left's first and right's second solo slot are announced, the two that solo_slot()
        // reads for the mains. A write to channel 3's first slot also reaches channel 2's second,
        // but both stay silent.
        bool announce = even == (p == CODE_AUX_SOLO);
        uint16_t other = slot_of(KIND_AUX, partner, partner_code);
        return apply({{own, value, announce}, {other, value, announce}});
    }
    // Either half gives the same two writes: channel 4 or 5 stores to 4 and then 5.
    apply({{slot_of(KIND_AUX, c & ~1, p), value, true}, {slot_of(KIND_AUX, c | 1, p), value, true}});
}

void set_rules(uint16_t slot, uint16_t value) {
    SlotInfo info = slot_info(slot);
    int c = info.channel, p = info.code;
    switch (info.kind) {
        case KIND_INPUT:
            // The link is tested before the DIGI rule, so a linked DIGI left ignores its send
            // modes. Pan passes this test and is stored for the one channel alone, except at DIGI
            // left, where set_digi_left still handles it.
            if (input_linked(c) && p != CODE_IN_PAN)
                return apply(
                    {{slot_of(KIND_INPUT, c & ~1, p), value, true}, {slot_of(KIND_INPUT, c | 1, p), value, true}});
            if (is_digi_pair(KIND_INPUT, c)) return set_digi_left(p, slot, value);
            break;
        case KIND_AUX:
            if (aux_linked(c)) return set_linked_aux(c, p, slot, value);
            break;
        case KIND_MUTE_GROUP:
            // The switch itself is stored and announced first, then the channels it acts on.
            apply({{slot, value, true}});
            if (p == CODE_MUTE_GROUP_ON) mute_group_rule(c, value);
            return;
        case KIND_PHANTOM_GROUP:
            apply({{slot, value, true}});
            if (p == CODE_PHANTOM_GROUP_ON) phantom_group_rule(c, value);
            return;
        default:
            break;
    }
    apply({{slot, value, true}});
}

}  // namespace

void dc_set(uint16_t slot, uint16_t value, bool notify) {
    if (slot >= DC_SLOT_COUNT) return;
    // One flag covers all writes the rules make, so with notify false the partners and group
    // members are silent as well.
    suppress_notify = !notify;
    set_rules(slot, value);
    suppress_notify = false;
}

// The value is read back from the store, so the slot must be written before it is announced.
void dc_announce(uint16_t slot) {
    if (!suppress_notify) dc_tell_page(slot, dc_get(slot), 0);
}

// Does not look at suppress_notify, so a direct call reaches the hooks that are set. The flag goes
// to the page only.
void dc_tell_page(uint16_t slot, uint16_t value, int flag) {
    if (dc_hooks.page_param_changed) dc_hooks.page_param_changed(slot, value, flag);
    if (app_flags.global_bar && slot_type(slot) == 15 && dc_hooks.global_bar_level)
        dc_hooks.global_bar_level(slot, value);
}
