/*
 * Evaluates a two-part compressor line and solves its upper part for the ratio when the end point
 * is moved.
 */
#include "dynamics_transfer.h"

#include <algorithm>
#include <cmath>

const EqAxisEntry DYN_AXIS[DYN_AXIS_COUNT] = {
    {-80, "-80", 0}, {-60, "-60", 0}, {-40, "-40", 0}, {-20, "-20", 0}, {0, "0", 0}, {20, "20", 0},
};

double dyn_transfer_output(const DynTransfer& t, double input) {
    // Both branches give threshold + gain at the threshold, so the curve has no jump. With the
    // defaults, an input of 0 gives -20 + 20 / 2 = -10.
    if (input <= t.threshold) return input + t.gain;
    return t.threshold + t.gain + (input - t.threshold) / std::max(t.ratio, DYN_RATIO_MIN);
}

bool dyn_ratio_for_output(const DynTransfer& t, double input_end, double output, double* ratio) {
    double rise = output - (t.threshold + t.gain);
    // Written as a negation so that NaN is refused too; *ratio is then left untouched.
    if (!(rise > 0.0)) return false;
    // For threshold -20, gain 0, input end 20 and output -5 the quotient is 40 / 15 = 2.67, cut to
    // 2.6.
    double r = std::trunc((input_end - t.threshold) / rise * 10.0) / 10.0;
    *ratio = std::clamp(r, DYN_RATIO_MIN, DYN_RATIO_MAX);
    return true;
}

// Compares rounded tenths, not the distance: 1.96 and 2.04 count as equal, 2.04 and 2.06 as
// different.
bool dyn_differs(double a, double b) { return std::lround(a * 10.0) != std::lround(b * 10.0); }
