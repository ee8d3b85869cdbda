#pragma once
#include <cstdint>

// Channel kinds and counts, generic codes and the system slots the core relies on.

enum ChannelKind : uint8_t {
    KIND_SYSTEM = 0,
    KIND_INPUT = 1,
    KIND_FX = 2,
    KIND_AUX = 3,  // AUX 1-8 and main L/R
    KIND_DCA = 4,
    KIND_MUTE_GROUP = 5,
    KIND_PHANTOM_GROUP = 6,
};

constexpr int INPUT_COUNT = 26;  // 24 mono, 24/25 the halves of DIGI
constexpr int FX_COUNT = 2;
constexpr int AUX_COUNT = 10;  // AUX 1-8, main L, main R
constexpr int DCA_COUNT = 4;
constexpr int GROUP_COUNT = 4;  // mute groups, phantom groups

constexpr int DIGI_LEFT = 24;
constexpr int DIGI_RIGHT = 25;
constexpr int MAIN_L = 8;
constexpr int MAIN_R = 9;

constexpr uint8_t CODE_FADER = 234;
constexpr uint8_t CODE_ON = 235;
constexpr uint8_t CODE_SOLO = 236;

constexpr uint8_t CODE_IN_PHANTOM = 1;
constexpr uint8_t CODE_IN_PAN = 11;
constexpr uint8_t CODE_IN_FADER = 12;
constexpr uint8_t CODE_IN_SOLO = 23;
constexpr uint8_t CODE_IN_ON = 10;
constexpr uint8_t CODE_FX_FADER = 171;
constexpr uint8_t CODE_FX_ON = 172;
constexpr uint8_t CODE_FX_SOLO = 183;
constexpr uint8_t CODE_FX_TYPE = 211;
constexpr uint8_t CODE_FX_PRESET = 216;
constexpr uint8_t CODE_AUX_FADER = 62;
constexpr uint8_t CODE_AUX_ON = 64;
constexpr uint8_t CODE_AUX_SOLO = 74;
constexpr uint8_t CODE_DCA_ON = 219;
constexpr uint8_t CODE_DCA_FADER = 218;
constexpr uint8_t CODE_DCA_SOLO = 220;
constexpr uint8_t CODE_DCA_MEMBERS = 221;
constexpr uint8_t CODE_MUTE_GROUP_ON = 226;
constexpr uint8_t CODE_MUTE_GROUP_MEMBERS = 227;
constexpr uint8_t CODE_PHANTOM_GROUP_ON = 231;
constexpr uint8_t CODE_PHANTOM_GROUP_MEMBERS = 232;

constexpr uint16_t SLOT_STATUS = 1;
constexpr uint16_t SLOT_METER_FIRST = 2;
constexpr uint16_t SLOT_METER_LAST = 53;
constexpr uint16_t SLOT_COMMAND = 56;
constexpr uint16_t SLOT_PHONES_LEVEL = 2767;
constexpr uint16_t SLOT_MAIN_L_FADER = 2548;
constexpr uint16_t SLOT_MAIN_R_FADER = 2657;
constexpr uint16_t SLOT_CURRENT_SCENE = 2971;
constexpr uint16_t SLOT_INPUT_LINKS = 3019;
constexpr uint16_t SLOT_AUX_LINKS = 3020;
constexpr uint16_t SLOT_DIGI_SEND_MODES = 3055;  // sends 0..7; 3056 holds 8..15
constexpr uint16_t SLOT_FX_PRESET = 3061;        // FX 1; FX 2 in 3062
constexpr uint16_t SLOT_MAIN_BALANCE = 3074;
constexpr uint16_t SLOT_PHONES_BALANCE = 3075;
constexpr uint16_t SLOT_PANEL_LOCK = 3085;
constexpr uint16_t SLOT_FALLBACK = 3087;
constexpr uint16_t SLOT_LAST = 3412;

// Written to the command slot, it asks the device for a factory reset.
constexpr uint16_t FACTORY_RESET_VALUE = 0x5AA5;

constexpr bool is_meter_slot(uint16_t slot) { return slot >= SLOT_METER_FIRST && slot <= SLOT_METER_LAST; }
