/*
 * Converts stored values to integer slider positions and to percentages, and positions back to
 * display values. All conversions pass through the display value, and the descriptor's limits are
 * compared with positions, not with stored values.
 */
#include "val_position.h"

#include "core/dc_store.h"
#include "core/slot_info.h"
#include "val_grids.h"
#include "val_types.h"

namespace {

constexpr int DECAY_COUNT = 6;
constexpr int DECAY_FACTORS[DECAY_COUNT] = {2, 4, 6, 8, 16, 32};

// Picks the largest factor not above d: 7 gives index 2, the factor 6. Anything below 4 gives
// index 0.
int decay_index(double d) {
    int i = 0;
    while (i < DECAY_COUNT - 1 && d >= DECAY_FACTORS[i + 1]) ++i;
    return i;
}

int clamp_percent(long long p) { return p < 0 ? 0 : p > 100 ? 100 : int(p); }

}  // namespace

int val_position(int type, uint16_t stored) {
    double d = val_to_display(type, stored);
    if (type == VAL_TYPE_GATE_DECAY) return decay_index(d);
    return val_round(d * val_desc_of_type(type).scale);
}

int val_slot_position(uint16_t slot) { return val_position(slot_type(slot), dc_get(slot)); }

double val_position_to_display(int type, int position) {
    if (type == VAL_TYPE_GATE_DECAY) {
        if (position < 0) return DECAY_FACTORS[0];
        if (position >= DECAY_COUNT) return DECAY_FACTORS[DECAY_COUNT - 1];
        return DECAY_FACTORS[position];
    }
    // The scale cannot be zero, since val_desc_of_type replaces such a descriptor with row 0.
    return double(position) / val_desc_of_type(type).scale;
}

int val_percent(int type, uint16_t stored) {
    if (val_steps_by_grid(type)) {
        int n = val_grid_of_type(type, nullptr);
        // The last index is n - 1, so it gives exactly 100. A fader at 0.0 dB has index 48 of 60
        // and gives 80, while a send at 0.0 dB is at its top and gives 100.
        return val_nearest_index(type, val_to_display(type, stored)) * 100 / (n - 1);
    }
    const ValTypeDesc& desc = val_desc_of_type(type);
    if (desc.min == desc.max) return 0;
    long long p = val_position(type, stored);
    // A pan position of 50 within -100..100 gives 150 * 100 / 200 = 75. Clamping covers stored
    // values outside the limits.
    return clamp_percent((p - desc.min) * 100 / (desc.max - desc.min));
}

int val_slot_percent(uint16_t slot) { return val_percent(slot_type(slot), dc_get(slot)); }
