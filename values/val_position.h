#pragma once
#include <cstdint>

// Slider positions and percentages of stored values.
// A position is the display value times the type's scale; for the gate decay
// type it is the index 0..5 of the factor in 2, 4, 6, 8, 16, 32.

int val_position(int type, uint16_t stored);
int val_slot_position(uint16_t slot);
double val_position_to_display(int type, int position);

// 0..100: by grid index for the grid types, else within the descriptor's min..max.
int val_percent(int type, uint16_t stored);
int val_slot_percent(uint16_t slot);
