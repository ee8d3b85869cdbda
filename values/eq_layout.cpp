/*
 * Supplies the geometry shared by the EQ curves: first the plot rectangle, then a frequency per
 * column and a height per summed gain. The zero row and the curve go through the same gain
 * mapping, so a flat sum lies exactly on the 0 dB row.
 */
#include "eq_layout.h"

#include <algorithm>
#include <cmath>

EqPlotRect eq_plot_rect(int obj_w, int obj_h, int label_w, int label_h, int gap, const EqMargins& m) {
    EqPlotRect r;
    r.x = label_w + gap + m.left;
    r.y = m.top + label_h / 2;
    // A 400 x 200 object with 30 x 16 labels, gap 4 and margins of 2 gives x 36, y 10, w 354 and h
    // 172.
    r.w = std::max(1, obj_w - label_h / 2 - m.right - r.x);
    r.h = std::max(1, obj_h - r.y - label_h - m.bottom);
    return r;
}

int eq_zero_row(double gain_min, double gain_max, int h) {
    return int(std::lround(eq_gain_height(0.0, gain_min, gain_max, h)));
}

double eq_gain_height(double gain_db, double gain_min, double gain_max, int h) {
    return (gain_db - gain_min) * h / (gain_max - gain_min);
}

std::vector<EqColumn> eq_column_table(int w) {
    std::vector<EqColumn> columns(std::max(0, w));
    for (int j = 0; j < w; ++j) {
        // Dividing by w and not w - 1 leaves the last column just short of 24 kHz: two columns
        // give 14 and about 580 Hz.
        columns[j] = eq_column(std::exp(EQ_LN_F_MIN + (double(j) / w) * (EQ_LN_F_MAX - EQ_LN_F_MIN)));
    }
    return columns;
}

void eq_sum_heights(const int16_t* const* responses, int response_count, int w, int h, double gain_min, double gain_max,
                    int* heights) {
    for (int j = 0; j < w; ++j) {
        // Summed as int because several 16-bit responses can exceed 16 bits together.
        int sum = 0;
        for (int i = 0; i < response_count; ++i) sum += responses[i][j];
        heights[j] = int(std::lround(eq_gain_height(sum / 100.0, gain_min, gain_max, h)));
    }
}
