#pragma once
#include <cstdint>

// One step of a slot's value, by its value type: along the type's grid,
// linearly within the descriptor's limits, or by the type's own rule.
// mode 0 is the plain step; levels (types 15, 16): mode 1 sets or clears the
// off bit, mode 2 the PRE bit (set when delta > 0); filter shapes: mode 0 = next
// kind, mode 1 = next slope. Effect parameters move by the whole delta.

uint16_t val_step(uint16_t slot, int delta, int mode);

// val_step, then a dc_set_notify when the value changes; returns the new value.
uint16_t val_step_and_store(uint16_t slot, int delta, int mode);
