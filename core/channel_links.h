#pragma once
#include <cstdint>

#include "level_bits.h"

// Stereo links, DIGI send modes, group memberships and solo switching.

bool input_linked(int channel);
void input_link_set(int channel, bool on);
bool aux_linked(int channel);
void aux_link_set(int channel, bool on);
bool channel_linked(int kind, int channel);  // inputs and AUX/main only

bool is_digi_pair(int kind, int channel);
int digi_send_mode(int channel, int send);  // 0/3 both halves, 1 left only, 2 right only
void digi_send_mode_set(int channel, int send, int mode);

// The position of a stereo-linked channel's partner, or -1.
int linked_partner_position(int position);

bool group_member(int group_kind, int group, int position);
void group_set_member(int group_kind, int group, int position, bool on);

// The slot that holds a channel's solo (its level and PRE flag): the first of
// its pair, except main R, whose solo sits in the second; a linked main pair
// couples main L's first with main R's second.
uint16_t solo_slot(int kind, int channel);
bool solo_active(int kind, int channel);
// The one writer of solo pairs: every screen and surface key goes through it.
void solo_set(int kind, int channel, bool on);
void solo_prepost_set(int kind, int channel, bool on);
