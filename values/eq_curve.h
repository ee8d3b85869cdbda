#pragma once

// The pixels of one plotted curve, per column, in heights above the plot
// bottom (inclusive ranges). The line joins neighbouring columns with vertical
// runs: of a step of n pixels the first n/2 stay in the earlier column and the
// rest, ending at the new height, go in the later one. The fill covers the
// column from the 0 dB row to the curve.

struct EqCurveColumn {
    int line_lo, line_hi;
    int fill_lo, fill_hi;
};

void eq_curve_columns(const int* heights, int count, int zero_row, EqCurveColumn* out);
