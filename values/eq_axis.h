#pragma once

// Axis tables of the drawn graphs: a value, its label (empty draws only a grid
// line) and the line's pixel position along the plot, set by eq_axis_place.

struct EqAxisEntry {
    double value;
    char label[8];
    int pos;
};

constexpr int EQ_X_AXIS_COUNT = 30;
constexpr int EQ_Y_AXIS_COUNT = 9;

// Frequency axis (Hz, 14 .. 24000) and gain axis (dB, -12 .. +12) of the EQ graph.
extern const EqAxisEntry EQ_X_AXIS[EQ_X_AXIS_COUNT];
extern const EqAxisEntry EQ_Y_AXIS[EQ_Y_AXIS_COUNT];

// Pixel offset of value v on a plot of `extent` pixels spanning lo .. hi,
// linear or logarithmic (lo and hi then being natural logarithms).
double eq_axis_px(double v, double lo, double hi, int extent);
double eq_axis_log_px(double v, double ln_lo, double ln_hi, int extent);

// The value at a pixel offset: the inverse of the linear mapping.
double eq_axis_value(double px, double lo, double hi, int extent);

// Grid positions of the entries: inner entries at their truncated offset, the
// first one pixel before its offset and the last one pixel past the far edge.
void eq_axis_place(EqAxisEntry* axis, int count, double lo, double hi, int extent, bool logarithmic);
