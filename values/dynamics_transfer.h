#pragma once

#include "eq_axis.h"

// Static transfer curve of the compressor: unity gain offset by the make-up
// gain up to the threshold, slope 1/ratio above it (hard knee). Levels in dB.

constexpr int DYN_AXIS_COUNT = 6;
extern const EqAxisEntry DYN_AXIS[DYN_AXIS_COUNT];  // -80 .. 20 dB

constexpr double DYN_RATIO_MIN = 1.0;
constexpr double DYN_RATIO_MAX = 20.0;

struct DynTransfer {
    double threshold = -20.0;
    double ratio = 2.0;
    double gain = 0.0;
};

// A ratio below 1:1 (none the processor has) is taken as 1:1.
double dyn_transfer_output(const DynTransfer& t, double input);

// The ratio that puts the output at `input_end` (the end of the input axis) on
// `output`: truncated to one decimal and limited to 1 .. 20. False, and no
// ratio, when the output is not above the threshold's output.
bool dyn_ratio_for_output(const DynTransfer& t, double input_end, double output, double* ratio);

// Whether two values differ at 0.1 resolution.
bool dyn_differs(double a, double b);
