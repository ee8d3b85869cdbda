#pragma once
#include <cstdint>
#include <vector>

#include "eq_response.h"

// Geometry of the EQ graph: the plot rectangle inside the object, the column
// table of the frequency axis and the summed curve's heights.

constexpr double EQ_LN_F_MIN = 2.6390573296152584;  // ln 14
constexpr double EQ_LN_F_MAX = 10.085809109330082;  // ln 24000

struct EqMargins {
    int left = 2, top = 2, right = 2, bottom = 2;
};

struct EqPlotRect {
    int x, y, w, h;  // w and h at least 1
};

// Gain labels of label_w on the left with a gap, half a label height above
// and a label height below for the frequency labels.
EqPlotRect eq_plot_rect(int obj_w, int obj_h, int label_w, int label_h, int gap, const EqMargins& m);

// Height of the 0 dB line above the plot bottom.
int eq_zero_row(double gain_min, double gain_max, int h);

// Height above the plot bottom of a gain, unrounded.
double eq_gain_height(double gain_db, double gain_min, double gain_max, int h);

// Frequencies 14 Hz .. 24 kHz on a log axis, w columns, with sin and cos of each.
std::vector<EqColumn> eq_column_table(int w);

// Heights of the summed curve: per column the sum of the responses (hundredths
// of a dB) mapped to pixels above the plot bottom, rounded, not limited to the plot.
void eq_sum_heights(const int16_t* const* responses, int response_count, int w, int h, double gain_min, double gain_max,
                    int* heights);
