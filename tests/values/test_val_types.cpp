/*
 * Checks the table that describes each value type and the conversions between stored words and
 * display units that rest on the type. Lookups by type number or by slot address end in the same
 * table, and entry zero stands in for numbers without an entry. Conversions are tested one way,
 * the other way, and as a round trip over whole ranges, then with infinities, huge numbers and
 * NaN. Comparisons are exact, so a change of rounding or of float precision shows up here.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/slot_address.h"
#include "core/slot_info.h"
#include "values/val_types.h"

TEST(ValTypeDesc, EmptyAndUnknownTypesFallBackToEntryZero) {
    // Addresses are compared, so the lookup must return entry zero itself and not a copy with
    // equal contents. The list mixes numbers outside the table with unused ones inside it.
    for (int type : {-1, 9, 25, 26, 27, 28, 30, 34, 37, 40, 41, 1000})
        EXPECT_EQ(&val_desc_of_type(type), &val_type_desc[0]) << "type " << type;
    const ValTypeDesc& raw = val_desc_of_type(0);
    EXPECT_EQ(raw.scale, 1);
    EXPECT_EQ(raw.max, 65535);
    EXPECT_EQ(raw.unit, nullptr);
}

TEST(ValTypeDesc, EntriesCarryTheirLimitsAndUnits) {
    struct Case {
        int type, scale, step, min, max, decimals;
        const char* unit;
    };
    // Minimum and maximum are in display units times the scale, not in stored form. Type 15 runs
    // from -1200 to 100 at scale 10, which is -120 to 10 dB, and the 206000 of type 20 is 20600
    // Hz, a number that would not fit a 16-bit word.
    const Case cases[] = {
        {4, 10, 1, 0, 100, 1, "ms"},       {7, 1, 50, 0, 2000, 0, "mS"},       {8, 1, 1, 0, 5, 0, ""},
        {11, 10, 100, 30, 10000, 1, "mS"}, {13, 10, 500, 100, 50000, 0, "mS"}, {15, 10, 1, -1200, 100, 1, "dB"},
        {20, 10, 1, 197, 206000, 0, "Hz"}, {23, 100, 1, 60, 2808, 2, nullptr}, {35, 10, 1, 0, 400, 1, "mS"},
    };
    for (const Case& c : cases) {
        const ValTypeDesc& d = val_desc_of_type(c.type);
        EXPECT_EQ(&d, &val_type_desc[c.type]);
        EXPECT_EQ(d.scale, c.scale) << "type " << c.type;
        EXPECT_EQ(d.step, c.step) << "type " << c.type;
        EXPECT_EQ(d.min, c.min) << "type " << c.type;
        EXPECT_EQ(d.max, c.max) << "type " << c.type;
        EXPECT_EQ(d.decimals, c.decimals) << "type " << c.type;
        // An empty unit and a missing one are different: type 8 must hold an empty string and type
        // 23 a null pointer.
        if (c.unit)
            EXPECT_STREQ(d.unit, c.unit) << "type " << c.type;
        else
            EXPECT_EQ(d.unit, nullptr) << "type " << c.type;
    }
}

TEST(ValTypeDesc, SlotLookupUsesTheSlotsType) {
    uint16_t fader = slot_of(KIND_INPUT, 0, 234);
    ASSERT_EQ(slot_type(fader), VAL_TYPE_FADER);
    EXPECT_EQ(&val_desc_of_slot(fader), &val_type_desc[VAL_TYPE_FADER]);
    // An address that belongs to no slot gets entry zero, so a caller has a usable description in
    // that case too.
    EXPECT_EQ(&val_desc_of_slot(60000), &val_type_desc[0]);
}

TEST(ValConversion, StoredToDisplay) {
    struct Case {
        int type;
        uint16_t stored;
        double display;
    };
    // Rows written as double(3.3f) expect the rounding of a float, which differs from the double
    // 3.3, while rows such as -119.9 expect full double precision. The pan adds 0.001 away from
    // the centre, so 101 gives 1.001 and 99 gives -1.001, but 100 gives exactly 0. Flag bits on a
    // level do not reach the result.
    const Case cases[] = {
        {VAL_TYPE_RAW, 65535, 65535},
        {VAL_TYPE_PAN, 100, 0},
        {VAL_TYPE_PAN, 101, 1.001},
        {VAL_TYPE_PAN, 99, -1.001},
        {VAL_TYPE_PAN, 200, 100.001},
        {VAL_TYPE_IN_DELAY, 33, double(3.3f)},
        {VAL_TYPE_GATE_THRESHOLD, 40, -40},
        {VAL_TYPE_COMP_THRESHOLD, 0x807D, -12.5},
        {VAL_TYPE_COMP_THRESHOLD, 125, 12.5},
        {VAL_TYPE_COMP_ATTACK, 33, double(3.3f)},
        {VAL_TYPE_COMP_RATIO, 25, 2.5},
        {VAL_TYPE_COMP_RELEASE, 1001, double(100.1f)},
        {VAL_TYPE_COMP_GAIN, 1300, 10.0},
        {VAL_TYPE_INT60, 60, 60},
        {VAL_TYPE_INT60, 63, 60},  // a gain the device sent above its range
        {VAL_TYPE_FADER, 1, -119.9},
        {VAL_TYPE_FADER, 0xC4B0, 0.0},
        {VAL_TYPE_SEND, 0x4000 | 1080, -12.0},
        {VAL_TYPE_HPF_FREQ, 0x80C4, 19.6},
        {VAL_TYPE_LPF_FREQ, 20600, 20600},
        {VAL_TYPE_EQ_FREQ, 0x83E7, 99.9},
        {VAL_TYPE_EQ_GAIN, 380, -12.0},
        {VAL_TYPE_EQ_GAIN, 501, double(0.1f)},
        {VAL_TYPE_EQ_Q, 60, 0.6},
        {VAL_TYPE_OUT_DELAY, 333, double(33.3f)},
        {VAL_TYPE_OUT_DELAY, 0xFFF6, -1.0},
        {37, 7, 7},
        {41, 7, 7},
    };
    for (const Case& c : cases)
        EXPECT_EQ(val_to_display(c.type, c.stored), c.display) << "type " << c.type << " stored " << c.stored;
}

TEST(ValConversion, DisplayToStored) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        int type;
        double display;
        int stored;
    };
    // Raw and effect types cut the fraction off, while scaled types round to the nearest.
    // Frequencies below 100 Hz use the form in tenths, so 99.96 rounds to 1000 tenths, 0x83E8, but
    // 100 is stored as plain 100. A threshold of -0.04 rounds to zero and then carries no sign
    // bit. EQ gain is held to 16 bits: -100 would be 500 - 1000 and becomes 0. The result is an
    // int, so an output delay of -0.25 comes back as -3, not as a 16-bit word.
    const Case cases[] = {
        {VAL_TYPE_RAW, 3.9, 3},
        {VAL_TYPE_RAW, -3.9, -3},
        {VAL_TYPE_RAW, nan, 0},
        {VAL_TYPE_FX_TYPE, 32.7, 32},
        {VAL_TYPE_PAN, 0, 100},
        {VAL_TYPE_PAN, 1.001, 101},
        {VAL_TYPE_PAN, 0.9995, 101},
        {VAL_TYPE_PAN, -1.001, 99},
        {VAL_TYPE_PAN, -100.001, 0},
        {VAL_TYPE_IN_DELAY, 2.5, 25},
        {VAL_TYPE_OUT_DELAY, -0.25, -3},  // halves away from zero
        {VAL_TYPE_OUT_DELAY, 0.25, 3},
        {VAL_TYPE_GATE_THRESHOLD, -40, 40},
        {VAL_TYPE_COMP_THRESHOLD, -12.5, 0x807D},
        {VAL_TYPE_COMP_THRESHOLD, 0.0, 0},
        {VAL_TYPE_COMP_THRESHOLD, -0.04, 0},
        {VAL_TYPE_COMP_THRESHOLD, -0.5, 0x8005},
        {VAL_TYPE_COMP_RATIO, 2.5, 25},
        {VAL_TYPE_COMP_GAIN, 0.0, 1200},
        {VAL_TYPE_FADER, -119.9, 1},
        {VAL_TYPE_FADER, 10, 1300},
        {VAL_TYPE_SEND, -120, 0},
        {VAL_TYPE_HPF_FREQ, 19.6, 0x80C4},
        {VAL_TYPE_HPF_FREQ, -1, 0},
        {VAL_TYPE_HPF_FREQ, 1e9, 0xFFFF},
        {VAL_TYPE_EQ_FREQ, 99.9, 0x83E7},
        {VAL_TYPE_EQ_FREQ, 99.96, 0x83E8},
        {VAL_TYPE_EQ_FREQ, 100, 100},
        {VAL_TYPE_LPF_FREQ, 20600.4, 20600},
        {VAL_TYPE_EQ_GAIN, -12, 380},
        {VAL_TYPE_EQ_GAIN, -100, 0},
        {VAL_TYPE_EQ_GAIN, 7000, 0xFFFF},
        {VAL_TYPE_EQ_Q, 0.6, 60},
        {VAL_TYPE_EQ_Q, 28.076, 2808},
    };
    for (const Case& c : cases)
        EXPECT_EQ(val_from_display(c.type, c.display), c.stored) << "type " << c.type << " display " << c.display;
}

// Every value a type can hold survives the trip to display units and back.
TEST(ValConversion, StoredValuesRoundTrip) {
    struct Range {
        int type, first, last;
    };
    // Words with a second spelling are left out, since they cannot return unchanged: 0x8000 is a
    // threshold of minus zero and comes back as 0, and 0x83E8 is 100.0 Hz and comes back as 100.
    // Level ranges have no flag bits, because the display value does not carry them.
    const Range ranges[] = {
        {VAL_TYPE_PAN, 0, 200},
        {VAL_TYPE_IN_DELAY, 0, 100},
        {VAL_TYPE_GATE_THRESHOLD, 0, 80},
        {VAL_TYPE_COMP_THRESHOLD, 0, 800},
        {VAL_TYPE_COMP_THRESHOLD, 0x8001, 0x8320},
        {VAL_TYPE_COMP_ATTACK, 30, 10000},
        {VAL_TYPE_COMP_RATIO, 10, 200},
        {VAL_TYPE_COMP_RELEASE, 100, 50000},
        {VAL_TYPE_COMP_GAIN, 1200, 1400},
        {VAL_TYPE_FADER, 0, 1300},
        {VAL_TYPE_SEND, 0, 1200},
        {VAL_TYPE_HPF_FREQ, 0x80C4, 0x83E7},
        {VAL_TYPE_LPF_FREQ, 100, 20600},
        {VAL_TYPE_EQ_FREQ, 100, 20000},
        {VAL_TYPE_EQ_GAIN, 380, 620},
        {VAL_TYPE_EQ_Q, 60, 2808},
        {VAL_TYPE_OUT_DELAY, 0, 400},
    };
    for (const Range& r : ranges) {
        for (int v = r.first; v <= r.last; ++v) {
            int back = val_from_display(r.type, val_to_display(r.type, uint16_t(v)));
            // Stops at the first mismatch, as one broken formula could otherwise report thousands
            // of values.
            ASSERT_EQ(back, v) << "type " << r.type;
        }
    }
}

// Runs under UBSan: saturation keeps every formula free of overflow.
TEST(ValConversion, ExtremeDisplayValuesConvertSafely) {
    const double inf = std::numeric_limits<double>::infinity();
    const double extremes[] = {inf, -inf, 1e300, -1e300, std::numeric_limits<double>::quiet_NaN()};
    // Runs one past the last type number on purpose, to include the fallback for unknown types.
    for (int type = 0; type <= VAL_TYPE_COUNT; ++type) {
        for (double x : extremes) {
            int v = val_from_display(type, x);
            // Only the types in this number range are checked to stay within 16 bits; for the rest
            // it is enough that the conversion runs. The condition depends on the order of the
            // type numbers.
            if (type >= VAL_TYPE_HPF_FREQ && type <= VAL_TYPE_EQ_GAIN) {
                EXPECT_GE(v, 0) << "type " << type;
                EXPECT_LE(v, 0xFFFF) << "type " << type;
            }
        }
    }
    // Rounding stops at 2 to the power of 30, well below the int limit, so an offset such as 1200
    // can still be added. Halves go away from zero on both sides.
    EXPECT_EQ(val_round(1e300), 1 << 30);
    EXPECT_EQ(val_round(-2.5), -3);
    EXPECT_EQ(val_round(2.5), 3);
}
