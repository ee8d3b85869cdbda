/*
 * Reads and changes the packed words that hold stereo links, DIGI send modes and group
 * memberships, and switches solo pairs. A setter reads the current word from the store, changes
 * its own bits and writes the whole word back with dc_set_notify. Membership changes follow the
 * links, so both halves of a linked pair join or leave a group together. For links, modes and
 * memberships, an index outside the range reads as off and a write to it is dropped.
 */
#include "channel_links.h"

#include "dc_store.h"
#include "slot_address.h"
#include "slot_info.h"
#include "slots.h"

namespace {

// One bit serves a whole pair: channels 6 and 7 both use bit 3, so either half may be asked or
// set.
bool link_bit(uint16_t slot, int channel) {
    return channel >= 0 && channel < 32 && (dc_get(slot) >> (channel / 2)) & 1;
}

// Sets or clears one bit of a slot, told to the page.
void write_bit(uint16_t slot, uint16_t bit, bool on) {
    uint16_t v = dc_get(slot);
    dc_set_notify(slot, on ? uint16_t(v | bit) : uint16_t(v & ~bit));
}

void link_bit_set(uint16_t slot, int channel, bool on) {
    if (channel >= 0 && channel < 32) write_bit(slot, uint16_t(1u << (channel / 2)), on);
}

// The 0 for other kinds doubles as "no such group" in valid_member().
uint8_t first_member_code(int group_kind) {
    switch (group_kind) {
        case KIND_DCA:
            return CODE_DCA_MEMBERS;
        case KIND_MUTE_GROUP:
            return CODE_MUTE_GROUP_MEMBERS;
        case KIND_PHANTOM_GROUP:
            return CODE_PHANTOM_GROUP_MEMBERS;
        default:
            return 0;
    }
}

// Positions a group kind's member words can hold (16 per word).
int member_capacity(int group_kind) { return group_kind == KIND_PHANTOM_GROUP ? 32 : 64; }

bool valid_member(int group_kind, int position) {
    return first_member_code(group_kind) && position >= 0 && position < member_capacity(group_kind);
}

// Position 37 lies in the third member word (37 / 16 = 2), at bit 37 % 16 = 5.
uint16_t member_slot(int group_kind, int group, int position) {
    return uint16_t(slot_of(group_kind, group, first_member_code(group_kind)) + position / 16);
}

void set_member_bit(int group_kind, int group, int position, bool on) {
    write_bit(member_slot(group_kind, group, position), uint16_t(1u << (position % 16)), on);
}

// Only the bits in LEVEL_FLAGS survive, so switching a solo keeps its flags but replaces its level
// with unity or zero.
uint16_t solo_level(uint16_t first, bool on) { return uint16_t((first & LEVEL_FLAGS) | (on ? LEVEL_UNITY : 0)); }
uint16_t solo_prepost(uint16_t first, bool on) { return on ? bit15_set(first) : bit15_clear(first); }

bool is_main(int kind, int channel) { return kind == KIND_AUX && (channel == MAIN_L || channel == MAIN_R); }

// Writes a solo pair from its solo slot's flags: main L and R own one slot
// each and zero the other quietly.
void write_solo_pair(int kind, int channel, uint16_t (*make)(uint16_t, bool), bool on) {
    uint16_t own = solo_slot(kind, channel);
    uint16_t value = make(dc_get(own), on);
    uint16_t first = slot_of(kind, channel, CODE_SOLO);
    if (is_main(kind, channel)) {
        dc_set_notify(own, value);
        // For main L own is the first slot, so the second is zeroed; for main R it is the other
        // way round.
        dc_set_quiet(own == first ? uint16_t(first + 1) : first, 0);
    } else {
        // Both slots get the value built from the first one, so differing flags in the second are
        // overwritten.
        dc_set_notify(first, value);
        dc_set_notify(uint16_t(first + 1), value);
    }
}

}  // namespace

bool input_linked(int channel) { return link_bit(SLOT_INPUT_LINKS, channel); }
void input_link_set(int channel, bool on) { link_bit_set(SLOT_INPUT_LINKS, channel, on); }
bool aux_linked(int channel) { return link_bit(SLOT_AUX_LINKS, channel); }
void aux_link_set(int channel, bool on) { link_bit_set(SLOT_AUX_LINKS, channel, on); }

bool channel_linked(int kind, int channel) {
    if (kind == KIND_INPUT) return input_linked(channel);
    if (kind == KIND_AUX) return aux_linked(channel);
    return false;
}

bool is_digi_pair(int kind, int channel) { return kind == KIND_INPUT && channel == DIGI_LEFT; }

int digi_send_mode(int channel, int send) {
    if (channel != DIGI_LEFT || send < 0 || send > 15) return 0;
    uint16_t v = dc_get(uint16_t(SLOT_DIGI_SEND_MODES + send / 8));
    // Two bits per send, eight sends per word: send 10 is in the second word at bits 4 and 5.
    return (v >> (2 * (send % 8))) & 3;
}

void digi_send_mode_set(int channel, int send, int mode) {
    if (channel != DIGI_LEFT || send < 0 || send > 15) return;
    uint16_t slot = uint16_t(SLOT_DIGI_SEND_MODES + send / 8);
    int shift = 2 * (send % 8);
    uint16_t v = uint16_t((dc_get(slot) & ~(3u << shift)) | ((mode & 3u) << shift));
    dc_set_notify(slot, v);
}

bool group_member(int group_kind, int group, int position) {
    if (!valid_member(group_kind, position)) return false;
    return (dc_get(member_slot(group_kind, group, position)) >> (position % 16)) & 1;
}

// Also -1 when the position maps to no channel, or to a kind without links.
int linked_partner_position(int position) {
    int kind, channel;
    if (!position_channel(position, &kind, &channel) || !channel_linked(kind, channel)) return -1;
    return position_of(kind, channel ^ 1);
}

void group_set_member(int group_kind, int group, int position, bool on) {
    if (!valid_member(group_kind, position)) return;
    set_member_bit(group_kind, group, position, on);
    // The bit writes do not look at links themselves, so the partner's bit has to be written here.
    int partner = linked_partner_position(position);
    if (partner >= 0) set_member_bit(group_kind, group, partner, on);
}

uint16_t solo_slot(int kind, int channel) {
    uint16_t first = slot_of(kind, channel, CODE_SOLO);
    return kind == KIND_AUX && channel == MAIN_R ? uint16_t(first + 1) : first;
}

bool solo_active(int kind, int channel) { return send_active(dc_get(solo_slot(kind, channel))); }

void solo_set(int kind, int channel, bool on) { write_solo_pair(kind, channel, solo_level, on); }

void solo_prepost_set(int kind, int channel, bool on) {
    // Both DIGI halves are switched through the left one, whose flags are the ones read and
    // changed.
    if (kind == KIND_INPUT && channel == DIGI_RIGHT) channel = DIGI_LEFT;
    write_solo_pair(kind, channel, solo_prepost, on);
}
