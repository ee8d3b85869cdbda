/*
 * Turns one height per column into a line range and a fill range, looking at both neighbours of
 * each column so that steep steps leave no gaps.
 */
#include "eq_curve.h"

#include <algorithm>
#include <cstdlib>

namespace {

int sign(int v) { return (v > 0) - (v < 0); }

// Extends [lo, hi] around `at` by `count` pixels in direction dir.
void extend(EqCurveColumn& c, int at, int dir, int count) {
    // A step of 0 asks for -1 pixels in the later column, and a step of 1 for none; the column's
    // own pixel is already in the range.
    if (count <= 0) return;
    c.line_lo = std::min(c.line_lo, at + dir * count);
    c.line_hi = std::max(c.line_hi, at + dir * count);
}

}  // namespace

void eq_curve_columns(const int* heights, int count, int zero_row, EqCurveColumn* out) {
    for (int j = 0; j < count; ++j) {
        int h = heights[j];
        EqCurveColumn& c = out[j];
        c = {h, h, std::min(zero_row, h), std::max(zero_row, h)};
        if (j > 0) {
            int n = std::abs(h - heights[j - 1]);
            // The new height itself is already counted, hence the -1. From 10 to 15 the earlier
            // column covers 10..12 and this one 13..15: no gap and no overlap, in either
            // direction.
            extend(c, h, sign(heights[j - 1] - h), n - n / 2 - 1);
        }
        if (j + 1 < count) {
            int n = std::abs(heights[j + 1] - h);
            extend(c, h, sign(heights[j + 1] - h), n / 2);
        }
    }
}
