/*
 * Checks the filter codes that pack a filter kind and a slope into one number. Decoding looks a
 * code up in row 0 for the high-pass or row 1 for the low-pass; stepping changes the kind or the
 * slope and returns the new code for the same filter type.
 */
#include <gtest/gtest.h>

#include "values/val_filter.h"
#include "values/val_types.h"

TEST(ValFilter, DecodeFindsKindAndSlopeInItsRow) {
    struct Case {
        int code, row;
        bool found;
        int kind, slope;
    };
    // Codes do not rise with the slope: 26 is slope 6, while 50 is slope 3. A low-pass code is one
    // above its high-pass partner, as with 8 and 9, and is not found in the other row.
    const Case cases[] = {
        {8, 0, true, 0, 0},  {12, 0, true, 2, 0},  {16, 0, true, 1, 1}, {20, 0, true, 0, 2}, {50, 0, true, 2, 3},
        {26, 0, true, 0, 6}, {9, 1, true, 0, 0},   {31, 1, true, 2, 6}, {59, 1, true, 0, 5}, {9, 0, false, 0, 0},
        {8, 1, false, 0, 0}, {99, 0, false, 0, 0}, {0, 1, false, 0, 0}, {8, 2, false, 0, 0}, {8, -1, false, 0, 0},
    };
    for (const Case& c : cases) {
        int kind = -1, slope = -1;
        ASSERT_EQ(val_decode_filter(c.code, c.row, &kind, &slope), c.found) << "code " << c.code << " row " << c.row;
        // Kind and slope are checked only for a code that was found.
        if (!c.found) continue;
        EXPECT_EQ(kind, c.kind) << "code " << c.code;
        EXPECT_EQ(slope, c.slope) << "code " << c.code;
    }
}

TEST(ValFilter, Step) {
    constexpr int KIND = 0, SLOPE = 1;
    struct Case {
        int type;
        uint16_t code;
        int delta, mode;
        uint16_t result;
    };
    // Only 12 and 24 dB can be reached by stepping, so 14 (18 dB) goes up to 20 or down to 8. A
    // kind step past either end lands on the opposite end, however large it is: 10 with -3 gives
    // 12, where counting round three kinds would return to 10. An unknown code gives the type's
    // first code, 8 or 9, even in an unknown mode, whereas a known code is then left alone.
    const Case cases[] = {
        {VAL_TYPE_HPF_SHAPE, 8, 1, SLOPE, 20},   // 12dB -> 24dB
        {VAL_TYPE_HPF_SHAPE, 20, 1, SLOPE, 8},   // past the last selectable slope
        {VAL_TYPE_HPF_SHAPE, 8, -1, SLOPE, 20},  // below the first
        {VAL_TYPE_HPF_SHAPE, 20, 0, SLOPE, 8},   {VAL_TYPE_HPF_SHAPE, 14, 1, SLOPE, 20},  // from an unselectable slope
        {VAL_TYPE_HPF_SHAPE, 14, -1, SLOPE, 8},  {VAL_TYPE_HPF_SHAPE, 28, 1, SLOPE, 10},  // 48dB wraps, kind kept
        {VAL_TYPE_HPF_SHAPE, 48, -1, SLOPE, 22}, {VAL_TYPE_LPF_SHAPE, 9, 1, SLOPE, 21},
        {VAL_TYPE_HPF_SHAPE, 8, 1, KIND, 10},    {VAL_TYPE_HPF_SHAPE, 12, 1, KIND, 8},  // LINKWITZ-RILEY -> BUTTERWORTH
        {VAL_TYPE_HPF_SHAPE, 8, -1, KIND, 12},   {VAL_TYPE_HPF_SHAPE, 10, -3, KIND, 12},
        {VAL_TYPE_HPF_SHAPE, 22, 5, KIND, 20},   {VAL_TYPE_HPF_SHAPE, 8, 0, KIND, 8},
        {VAL_TYPE_LPF_SHAPE, 25, 1, KIND, 21},   {VAL_TYPE_HPF_SHAPE, 22, 1, 4, 22},  // unknown mode
        {VAL_TYPE_HPF_SHAPE, 99, 1, KIND, 8},    {VAL_TYPE_LPF_SHAPE, 99, 1, SLOPE, 9},
        {VAL_TYPE_HPF_SHAPE, 9, 1, 4, 8},  // a low-pass code is unknown to the high-pass
        {VAL_TYPE_LPF_SHAPE, 8, 1, KIND, 9},
    };
    for (const Case& c : cases)
        EXPECT_EQ(val_step_filter(c.type, c.code, c.delta, c.mode), c.result)
            << "type " << c.type << " code " << c.code << " delta " << c.delta << " mode " << c.mode;
}
