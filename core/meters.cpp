/*
 * Finds the meter of a channel and works out levels, combining a raw meter byte with its fader or
 * a level with its balance.
 */
#include "meters.h"

#include <algorithm>
#include <cmath>

#include "dc_store.h"
#include "level_bits.h"
#include "slot_info.h"
#include "slots.h"

MeterRef meter_slot(int kind, int channel) {
    switch (kind) {
        case KIND_INPUT:
            // Two inputs share a slot: channel 5 is slot 4, high byte.
            return {2 + channel / 2, channel & 1};
        case KIND_FX:
            return {41 + channel, 0};
        case KIND_AUX:
            return {43 + channel / 2, channel & 1};
        default:
            return {-1, 0};
    }
}

int meter_level_db(uint8_t byte, uint16_t fader) {
    // Level words count tenths of a dB. A byte of -20 with the fader at 1100 gives -20 - 10 = -30.
    int level = int8_t(byte) + ((fader & LEVEL_MASK) - LEVEL_UNITY) / 10;
    return std::clamp(level, -120, 100);
}

namespace {

// The balance percentage that applies to a level slot, or -1.
int balance_percent(uint16_t slot) {
    switch (slot) {
        case SLOT_PHONES_LEVEL:
            return dc_get(SLOT_PHONES_BALANCE) & 0xFF;
        case SLOT_MAIN_L_FADER:
            return dc_get(SLOT_MAIN_BALANCE) & 0xFF;
        case SLOT_MAIN_R_FADER:
            return dc_get(SLOT_MAIN_BALANCE) >> 8;
        default:
            return -1;
    }
}

}  // namespace

uint16_t balanced_level(uint16_t slot) {
    uint16_t v = dc_get(slot);
    int p = balance_percent(slot);
    if (p < 0) return v;
    double x = p / 100.0 * std::pow(10.0, ((v & LEVEL_MASK) - LEVEL_UNITY) / 200.0);
    // At unity, 50 percent gives 200 * log10(0.5), about -60, so 1140. The lower bound keeps log10
    // away from 0 and makes 0 percent come out as exactly level 0.
    long level = std::lround(200.0 * std::log10(std::max(x, 0.000001))) + LEVEL_UNITY;
    level = std::min(level, 1300L);
    return uint16_t((v & LEVEL_FLAGS) | (level & LEVEL_MASK));
}
