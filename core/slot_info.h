#pragma once
#include <cstdint>

#include "slots.h"

// What each slot holds: channel kind, channel, parameter code and value type.
// Unregistered codes and indices above 3412 read as kind 0, channel 0, code 0, type 0.

struct SlotInfo {
    uint8_t channel;
    uint8_t kind;
    uint8_t code;
    uint8_t type;
};

SlotInfo slot_info(uint16_t slot);
uint8_t slot_channel(uint16_t slot);
uint8_t slot_kind(uint16_t slot);
uint8_t slot_code(uint16_t slot);
uint8_t slot_type(uint16_t slot);
