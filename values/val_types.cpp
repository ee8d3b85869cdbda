/*
 * Defines how each value type is stored and what its limits are. val_to_display and
 * val_from_display are a pair: a change to one encoding must be made in both, or stepping a value
 * would corrupt it. Between them they handle offsets, sign bits, tenths and flag bits, while the
 * descriptor table supplies scale, step, limits, decimals and unit. Rounding goes through to_int,
 * which keeps extreme and NaN input from reaching an undefined conversion.
 */
#include "val_types.h"

#include <algorithm>
#include <cmath>

#include "core/dc_store.h"
#include "core/level_bits.h"
#include "core/slot_info.h"

// The index is the type number, so rows must keep their places. Limits and steps are display
// values times the scale: -1200..100 at scale 10 means -120.0..10.0 dB. An empty row has scale 0,
// which val_desc_of_type takes as a sign to use row 0.
const ValTypeDesc val_type_desc[VAL_TYPE_COUNT] = {
    /* 0 */ {1, 1, 0, 65535, 0, nullptr},
    /* 1 */ {1, 1, 0, 1, 0, nullptr},
    /* 2 */ {1, 1, -100, 100, 0, nullptr},
    /* 3 */ {1, 1, 0, 60, 0, nullptr},
    /* 4 */ {10, 1, 0, 100, 1, "ms"},
    /* 5 */ {1, 1, -80, 0, 0, "dB"},
    /* 6 */ {1, 1, 3, 200, 0, "mS"},
    /* 7 */ {1, 50, 0, 2000, 0, "mS"},
    /* 8 */ {1, 1, 0, 5, 0, ""},
    /* 9 */ {},
    /* 10 */ {10, 5, -800, 0, 1, "dB"},
    /* 11 */ {10, 100, 30, 10000, 1, "mS"},
    /* 12 */ {10, 1, 10, 200, 1, nullptr},
    /* 13 */ {10, 500, 100, 50000, 0, "mS"},
    /* 14 */ {10, 1, 0, 200, 1, "dB"},
    /* 15 */ {10, 1, -1200, 100, 1, "dB"},
    /* 16 */ {10, 1, -1200, 0, 1, "dB"},
    /* 17 */ {1, 1, 0, 65535, 0, nullptr},
    /* 18 */ {1, 1, 0, 65535, 0, nullptr},
    /* 19 */ {10, 1, 196, 200000, 0, "Hz"},
    /* 20 */ {10, 1, 197, 206000, 0, "Hz"},
    /* 21 */ {10, 1, 197, 200000, 0, "Hz"},
    /* 22 */ {10, 1, -120, 120, 1, "dB"},
    /* 23 */ {100, 1, 60, 2808, 2, nullptr},
    /* 24 */ {1, 1, 1, 32, 0, nullptr},
    /* 25 */ {},
    /* 26 */ {},
    /* 27 */ {},
    /* 28 */ {},
    /* 29 */ {1, 1, 1, 32, 0, nullptr},
    /* 30 */ {},
    /* 31 */ {},
    /* 32 */ {},
    /* 33 */ {},
    /* 34 */ {},
    /* 35 */ {10, 1, 0, 400, 1, "mS"},
    /* 36 */ {1, 1, 0, 1, 0, nullptr},
    /* 37 */ {},
    /* 38 */ {},
    /* 39 */ {},
    /* 40 */ {},
};

namespace {

constexpr uint16_t HIGH_BIT = 0x8000;  // tenths flag of frequencies, sign of thresholds
constexpr uint16_t MAGNITUDE_MASK = 0x7FFF;
// Stored 500 is 0.0 dB, which keeps negative gains unsigned: -12.0 dB is stored as 380.
constexpr int EQ_GAIN_OFFSET = 500;

// Far outside every stored range, and small enough that the offsets and
// negations of the formulas below cannot overflow.
constexpr int SATURATION = 1 << 30;

// Truncation toward zero, saturated; NaN gives 0.
int to_int(double x) {
    // NaN differs from itself. It must be caught first, because both range checks below are false
    // for it and converting it to int is undefined.
    if (!(x == x)) return 0;
    if (x >= SATURATION) return SATURATION;
    if (x <= -SATURATION) return -SATURATION;
    return int(x);
}

int clamp_16(int v) { return v < 0 ? 0 : v > 0xFFFF ? 0xFFFF : v; }

// The quotient is rounded to single precision before it is widened, so 1 gives the value of 0.1f,
// not the double 0.1.
double tenths_single(float v) { return double(v / 10.0f); }

// The nudge of 0.001 points away from the centre, so truncation toward zero still yields the full
// percentage: 130 gives 30.001, and pan_from_display turns that back into 130.
double pan_to_display(uint16_t v) {
    double e = double(v) - 100.0;
    if (v > 100) return e + 0.001;
    if (v < 100) return e - 0.001;
    return e;
}

int pan_from_display(double x) {
    if (x > 0) return to_int(x + 0.001) + 100;
    if (x < 0) return to_int(x - 0.001) + 100;
    return 100;
}

// With the high bit set the rest counts tenths of a hertz, otherwise whole hertz: 0x8000 | 197 is
// 19.7 Hz, and plain 1000 is 1000 Hz.
double freq_to_display(uint16_t v) { return (v & HIGH_BIT) ? (v & MAGNITUDE_MASK) / 10.0 : double(v); }

int freq_from_display(double x) {
    if (x < 0) return 0;
    // Below 100 Hz the tenths are kept and flagged: 98.7 becomes 987 | 0x8000. Without the flag it
    // would read back as 987 Hz.
    if (x < 100) return clamp_16(val_round(x * 10) | HIGH_BIT);
    return clamp_16(val_round(x));
}

int comp_threshold_from_display(double x) {
    int n = val_round(x * 10);
    // Sign and magnitude, not two's complement: -20.0 becomes 0x8000 | 200. Zero stays without the
    // sign bit.
    if (n < 0) return HIGH_BIT | -n;
    return n;
}

// LEVEL_UNITY is the stored level of 0.0 dB. No flag bits are added, so a caller that needs them
// must merge them in.
int level_from_display(double x) { return val_round(x * 10) + LEVEL_UNITY; }

}  // namespace

// Halves round away from zero: 2.5 gives 3 and -2.5 gives -3.
int val_round(double x) { return to_int(std::round(x)); }

const ValTypeDesc& val_desc_of_type(int type) {
    if (type < 0 || type >= VAL_TYPE_COUNT || val_type_desc[type].scale == 0) return val_type_desc[0];
    return val_type_desc[type];
}

const ValTypeDesc& val_desc_of_slot(uint16_t slot) { return val_desc_of_type(slot_type(slot)); }

double val_to_display(int type, uint16_t v) {
    switch (type) {
        case VAL_TYPE_PAN:
            return pan_to_display(v);
        case VAL_TYPE_IN_DELAY:
        case VAL_TYPE_COMP_ATTACK:
        case VAL_TYPE_COMP_RELEASE:
            return tenths_single(float(v));
        case VAL_TYPE_GATE_THRESHOLD:
            // Stored as a positive magnitude: 45 means -45 dB.
            return -double(v);
        case VAL_TYPE_COMP_THRESHOLD:
            return (v & HIGH_BIT) ? -(v & MAGNITUDE_MASK) / 10.0 : v / 10.0;
        case VAL_TYPE_COMP_RATIO:
            return v / 10.0;
        case VAL_TYPE_COMP_GAIN:
        case VAL_TYPE_FADER:
        case VAL_TYPE_SEND:
            // The flags must be masked off before the offset is subtracted, or a set flag would
            // count as part of the level.
            return (int(v & LEVEL_MASK) - LEVEL_UNITY) / 10.0;
        case VAL_TYPE_HPF_FREQ:
        case VAL_TYPE_LPF_FREQ:
        case VAL_TYPE_EQ_FREQ:
            return freq_to_display(v);
        case VAL_TYPE_EQ_GAIN:
            return tenths_single(float(int(v) - EQ_GAIN_OFFSET));
        case VAL_TYPE_EQ_Q:
            return v / 100.0;
        case VAL_TYPE_OUT_DELAY:
            // The 16 bits are read as a signed number: 65526 is -10, which gives -1.0.
            return tenths_single(float(int16_t(v)));
        case VAL_TYPE_INT60:  // a device value above the range shows as its top, and stays stored
            return std::min(double(v), double(val_type_desc[VAL_TYPE_INT60].max));
        default:
            return double(v);
    }
}

// Only frequencies and EQ gain are clamped to 16 bits here, so other display values must already
// be within their type's range. The result is an int that callers narrow; a negative output delay
// relies on this, with -10 narrowing to 65526.
int val_from_display(int type, double x) {
    switch (type) {
        case VAL_TYPE_PAN:
            return pan_from_display(x);
        case VAL_TYPE_IN_DELAY:
        case VAL_TYPE_COMP_ATTACK:
        case VAL_TYPE_COMP_RATIO:
        case VAL_TYPE_COMP_RELEASE:
        case VAL_TYPE_OUT_DELAY:
            return val_round(x * 10);
        case VAL_TYPE_GATE_THRESHOLD:
            return -val_round(x);
        case VAL_TYPE_COMP_THRESHOLD:
            return comp_threshold_from_display(x);
        case VAL_TYPE_COMP_GAIN:
        case VAL_TYPE_FADER:
        case VAL_TYPE_SEND:
            return level_from_display(x);
        case VAL_TYPE_HPF_FREQ:
        case VAL_TYPE_LPF_FREQ:
        case VAL_TYPE_EQ_FREQ:
            return freq_from_display(x);
        case VAL_TYPE_EQ_GAIN:
            return clamp_16(val_round(x * 10) + EQ_GAIN_OFFSET);
        case VAL_TYPE_EQ_Q:
            return val_round(x * 100);
        default:
            // Types without a rule of their own are truncated, not rounded: 5.9 gives 5.
            return to_int(x);
    }
}

double val_slot_display(uint16_t slot) { return val_to_display(slot_type(slot), dc_get(slot)); }
