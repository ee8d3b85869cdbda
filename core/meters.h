#pragma once
#include <cstdint>

struct MeterRef {
    int slot;  // -1 when the kind has no meter
    int byte;  // 0 = low byte
};
MeterRef meter_slot(int kind, int channel);
int meter_level_db(uint8_t byte, uint16_t fader);
uint16_t balanced_level(uint16_t slot);
