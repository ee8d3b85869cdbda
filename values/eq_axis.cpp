/*
 * Holds the fixed axes of the EQ graph and maps values to pixels and back. The tables are constant
 * with pos at 0, so a caller places a writable copy for its own plot size. Mapping and placing use
 * the same formulas, which keeps grid lines and curve points aligned.
 */
#include "eq_axis.h"

#include <cmath>

const EqAxisEntry EQ_X_AXIS[EQ_X_AXIS_COUNT] = {
    {14, "Hz", 0},   {20, "20", 0},   {30, "", 0},   {40, "", 0},       {50, "50", 0},     {60, "", 0},
    {70, "", 0},     {80, "", 0},     {90, "", 0},   {100, "100", 0},   {200, "200", 0},   {300, "", 0},
    {400, "", 0},    {500, "500", 0}, {600, "", 0},  {700, "", 0},      {800, "", 0},      {900, "", 0},
    {1000, "1K", 0}, {2000, "2K", 0}, {3000, "", 0}, {4000, "", 0},     {5000, "5K", 0},   {6000, "", 0},
    {7000, "", 0},   {8000, "", 0},   {9000, "", 0}, {10000, "10K", 0}, {20000, "20K", 0}, {24000, "", 0},
};

const EqAxisEntry EQ_Y_AXIS[EQ_Y_AXIS_COUNT] = {
    {-12, "dB", 0}, {-9, "", 0},  {-6, "-6", 0}, {-3, "", 0},    {0, "0", 0},
    {3, "", 0},     {6, "+6", 0}, {9, "", 0},    {12, "+12", 0},
};

double eq_axis_px(double v, double lo, double hi, int extent) { return extent * (v - lo) / (hi - lo); }

// The value must be above zero. Only v is passed through the logarithm here; the limits arrive
// already converted.
double eq_axis_log_px(double v, double ln_lo, double ln_hi, int extent) {
    return extent * (std::log(v) - ln_lo) / (ln_hi - ln_lo);
}

// hi and lo may span any range, but extent must not be zero.
double eq_axis_value(double px, double lo, double hi, int extent) { return lo + (hi - lo) * px / extent; }

void eq_axis_place(EqAxisEntry* axis, int count, double lo, double hi, int extent, bool logarithmic) {
    if (count <= 0) return;
    for (int i = 0; i < count; ++i) {
        double px =
            logarithmic ? eq_axis_log_px(axis[i].value, lo, hi, extent) : eq_axis_px(axis[i].value, lo, hi, extent);
        axis[i].pos = int(px);
    }
    // The last entry is derived from the first after this shift, so the order matters. With the
    // first value at lo and an extent of 240, the first goes to -1 and the last to 240, just
    // outside pixels 0..239. A single entry gets only the shift.
    axis[0].pos -= 1;
    if (count > 1) axis[count - 1].pos = axis[0].pos + extent + 1;
}
