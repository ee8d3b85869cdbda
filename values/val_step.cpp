/*
 * Computes the value one step away from what a slot holds and, on request, stores it. val_step
 * reads the slot, lets its type choose the rule and returns the result without changing anything;
 * val_step_and_store adds the write. Grid and linear steps go from stored to display form and
 * back, staying within their limits.
 */
#include "val_step.h"

#include "core/dc_store.h"
#include "core/level_bits.h"
#include "core/slot_info.h"
#include "fx_catalogue.h"
#include "val_filter.h"
#include "val_grids.h"
#include "val_position.h"
#include "val_types.h"

namespace {

constexpr int MODE_GRID = 0;
constexpr int MODE_OFF_BIT = 1;
constexpr int MODE_PRE_BIT = 2;

bool is_level(int type) { return type == VAL_TYPE_FADER || type == VAL_TYPE_SEND; }

// Requires a type with a grid. Only the sign of delta counts, and 0 steps up. A value between
// entries first goes to the nearest: a ratio of 2.3 counts as 2.5 and steps up to 3.0.
uint16_t grid_step(int type, uint16_t v, int delta) {
    const float* g = nullptr;
    int n = val_grid_of_type(type, &g);
    int i = val_nearest_index(type, val_to_display(type, v)) + (delta >= 0 ? 1 : -1);
    i = i < 0 ? 0 : i >= n ? n - 1 : i;
    uint16_t stepped = uint16_t(val_from_display(type, g[i]));
    // The converted level carries no flags of its own, so the old ones are merged back; otherwise
    // moving a fader would reset its off and PRE bits.
    return is_level(type) ? uint16_t((v & LEVEL_FLAGS) | (stepped & LEVEL_MASK)) : stepped;
}

uint16_t flag_step(uint16_t v, uint16_t bit, int delta) { return delta > 0 ? uint16_t(v | bit) : uint16_t(v & ~bit); }

uint16_t level_step(int type, uint16_t v, int delta, int mode) {
    if (mode == MODE_GRID) return grid_step(type, v, delta);
    if (mode == MODE_OFF_BIT) return flag_step(v, LEVEL_OFF_BIT, delta);
    if (mode == MODE_PRE_BIT) return flag_step(v, LEVEL_PRE_BIT, delta);
    return v;
}

uint16_t linear_step(int type, uint16_t v, int delta) {
    const ValTypeDesc& desc = val_desc_of_type(type);
    // The step is in position units and ignores the size of delta: position 5000 with step 500
    // goes up to 5500, which is 550.0 at scale 10. Clamping afterwards also pulls in a value that
    // was out of range.
    long long p = (long long)val_position(type, v) + (delta >= 0 ? desc.step : -desc.step);
    p = p < desc.min ? desc.min : p > desc.max ? desc.max : p;
    float d = float(val_position_to_display(type, int(p)));
    return uint16_t(val_from_display(type, d));
}

// Until the effect type is known its limits are not: the value stays.
uint16_t fx_param_step(uint16_t slot, int type, uint16_t v, int delta) {
    int fx = val_fx_type_of_slot(slot);
    if (fx < 1 || fx > FX_TYPE_COUNT) return v;
    long long limit = type == VAL_TYPE_FX_PARAM1 ? val_fx_param1_max(fx) : val_fx_param2_max(fx);
    long long n = (long long)v + delta;
    // A value above the limit, as after a change of effect type, drops to it: 100 is the result
    // for 200 with delta -1 and limit 100.
    return uint16_t(n < 0 ? 0 : n > limit ? limit : n);
}

}  // namespace

uint16_t val_step(uint16_t slot, int delta, int mode) {
    int type = slot_type(slot);
    uint16_t v = dc_get(slot);
    switch (type) {
        case VAL_TYPE_SWITCH:
            // The direction sets the state rather than toggling it, so repeated steps the same way
            // change nothing.
            return delta >= 0 ? 1 : 0;
        case VAL_TYPE_FADER:
        case VAL_TYPE_SEND:
            return level_step(type, v, delta, mode);
        case VAL_TYPE_HPF_SHAPE:
        case VAL_TYPE_LPF_SHAPE:
            return val_step_filter(type, v, delta, mode);
        case VAL_TYPE_FX_PARAM1:
        case VAL_TYPE_FX_PARAM2:
            return fx_param_step(slot, type, v, delta);
        default:
            return val_steps_by_grid(type) ? grid_step(type, v, delta) : linear_step(type, v, delta);
    }
}

uint16_t val_step_and_store(uint16_t slot, int delta, int mode) {
    uint16_t v = val_step(slot, delta, mode);
    // Skipping equal values avoids a notification at the end of a range, where a step returns the
    // value already stored.
    if (v != dc_get(slot)) dc_set_notify(slot, v);
    return v;
}
