#pragma once
#include <cstdint>

// Stereo links, DIGI send modes, group memberships and solo switching.

bool input_linked(int channel);
void input_link_set(int channel, bool on);
bool aux_linked(int channel);
void aux_link_set(int channel, bool on);
bool channel_linked(int kind, int channel);  // inputs and AUX/main only

bool is_digi_pair(int kind, int channel);
int digi_send_mode(int channel, int send);  // 0/3 both halves, 1 left only, 2 right only
void digi_send_mode_set(int channel, int send, int mode);

bool group_member(int group_kind, int group, int position);
void group_set_member(int group_kind, int group, int position, bool on);

void solo_set(int kind, int channel, bool on);
void solo_prepost_set(int kind, int channel, bool on);

// Level words of sends and solo pairs: bits 0-13 level, bit 14 off, bit 15 PRE.
constexpr uint16_t LEVEL_MASK = 0x3FFF;
constexpr uint16_t LEVEL_OFF_BIT = 0x4000;
constexpr uint16_t LEVEL_PRE_BIT = 0x8000;
constexpr uint16_t LEVEL_FLAGS = 0xC000;
constexpr uint16_t LEVEL_UNITY = 1200;  // 0 dB

constexpr uint16_t send_on(uint16_t v) { return uint16_t((v & LEVEL_FLAGS) | LEVEL_UNITY); }
constexpr uint16_t send_off(uint16_t v) { return uint16_t(v & LEVEL_FLAGS); }
constexpr bool send_active(uint16_t v) { return !(v & LEVEL_OFF_BIT) && (v & LEVEL_MASK) != 0; }
constexpr uint16_t bit15_set(uint16_t v) { return uint16_t(v | LEVEL_PRE_BIT); }
constexpr uint16_t bit15_clear(uint16_t v) { return uint16_t(v & ~LEVEL_PRE_BIT); }
constexpr bool bit15_test(uint16_t v) { return (v & LEVEL_PRE_BIT) != 0; }
