#pragma once
#include <array>

// Fixed grids of display values (single precision) along which the grid
// types are stepped and positioned by index.

constexpr int VAL_FREQ_GRID_COUNT = 238;
constexpr int VAL_RATIO_GRID_COUNT = 47;
constexpr int VAL_Q_GRID_COUNT = 67;
constexpr int VAL_FADER_GRID_COUNT = 61;
constexpr int VAL_DELAY_GRID_COUNT = 101;

// 19.6, 19.7, 20 * 1.03^k for k = 0..233 (0.1 Hz below 100 Hz, whole Hz above), 20000, 20600.
extern const std::array<float, VAL_FREQ_GRID_COUNT> VAL_FREQ_GRID;
extern const std::array<float, VAL_RATIO_GRID_COUNT> VAL_RATIO_GRID;
extern const std::array<float, VAL_Q_GRID_COUNT> VAL_Q_GRID;
extern const std::array<float, VAL_FADER_GRID_COUNT> VAL_FADER_GRID;

// Number of entries of the type's grid, 0 and no grid for a type without one.
int val_grid_of_type(int type, const float** grid);

// The types stepped and given percentages by grid index: 10, 12, 15, 16, 19..23.
// (Type 3 has a grid for sliders but steps linearly.)
bool val_steps_by_grid(int type);

// Index of the grid entry nearest the display value (ties go up); -1 without a grid.
int val_nearest_index(int type, double display);

// 0.0 .. 10.0 ms in steps of 0.1, for the input delay slider.
const float* val_delay_grid(int* count);
