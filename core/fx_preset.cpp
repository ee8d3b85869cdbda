/*
 * Looks up an effect button's preset in the store and, when one is chosen, sends only the button
 * number while the type and parameters are set locally.
 */
#include "core/fx_preset.h"

#include "core/dc_store.h"
#include "core/slot_address.h"
#include "core/slots.h"
#include "link/transport.h"

namespace {

constexpr uint16_t SLOT_PRESETS = 3085;
constexpr int PRESET_STRIDE = 5, BANK_STRIDE = 161, BANK_TYPES = 16;

bool valid(int fx, int n) { return fx >= 0 && fx < FX_COUNT && n >= 1 && n <= BANK_TYPES; }

void store_local(uint16_t slot, uint16_t value) {
    dc_store_raw(slot, value);
    dc_announce(slot);
}

}  // namespace

FxPreset fx_preset(int fx, int n) {
    if (!valid(fx, n)) return {};
    // Button 3 of fx 1 gives 3085 + 15 + 161 = 3261.
    const uint16_t first = uint16_t(SLOT_PRESETS + PRESET_STRIDE * n + BANK_STRIDE * fx);
    // Both banks store types from 1, so type 10 on fx 1 is returned as 26.
    return {uint16_t(dc_get(first) + BANK_TYPES * fx), dc_get(uint16_t(first + 1)), dc_get(uint16_t(first + 2))};
}

FxPreset fx_choose(int fx, int n) {
    if (!valid(fx, n)) return {};
    const uint16_t select = slot_of(KIND_FX, fx, CODE_FX_PRESET);
    link_write_now(select, uint16_t(n));
    store_local(select, uint16_t(n));
    const FxPreset p = fx_preset(fx, n);
    store_local(slot_of(KIND_FX, fx, CODE_FX_TYPE), p.type);
    store_local(slot_of(KIND_FX, fx, CODE_FX_TYPE + 1), p.param1);
    store_local(slot_of(KIND_FX, fx, CODE_FX_TYPE + 2), p.param2);
    return p;
}
