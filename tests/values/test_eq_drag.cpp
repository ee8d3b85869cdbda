/*
 * Runs tables of cases through two EQ drag helpers. One turns a column frequency and a height in a
 * 100-row plot into a handle's frequency and gain; the other formats such values as short text.
 */
#include <gtest/gtest.h>

#include <string>

#include "values/eq_drag.h"
#include "values/eq_response.h"

TEST(EqDrag, FiltersReachTheirOffPositionsBandsFollowTheGainAxis) {
    struct Case {
        int kind;
        double column_freq;
        int height;
        double freq, gain;
    };
    const Case cases[] = {
        {EQ_KIND_HP, 14.0, 50, 19.6, 0.0},       {EQ_KIND_HP, 23000.0, 0, 20000.0, 0.0},
        {EQ_KIND_LP, 23000.0, 99, 20001.0, 0.0}, {EQ_KIND_LP, 14.0, 0, 19.7, 0.0},
        {EQ_KIND_BAND, 14.0, 0, 19.7, -12.0},    {EQ_KIND_BAND, 23000.0, 100, 20000.0, 12.0},
        {EQ_KIND_BAND, 1000.0, 50, 1000.0, 0.0}, {EQ_KIND_BAND, 500.0, 75, 500.0, 6.0},
    };
    // Height sets the gain of a band only: 75 of 100 rows gives -12 + 24 * 0.75 = 6, while a
    // high-pass at height 0 keeps gain 0.
    for (const Case& c : cases) {
        EqDragValue v = eq_drag_value(c.kind, c.column_freq, c.height, 100, -12, 12);
        EXPECT_DOUBLE_EQ(v.freq, c.freq) << c.kind << " " << c.column_freq;
        EXPECT_DOUBLE_EQ(v.gain, c.gain) << c.kind << " " << c.column_freq;
    }
}

TEST(EqDrag, InfoTextByFrequencyRange) {
    struct Case {
        int kind;
        double freq, gain, q;
        const char* text;
    };
    const Case cases[] = {
        {EQ_KIND_HP, 19.6, 0, 0, "OFF"},
        {EQ_KIND_HP, 23.0, 0, 0, "F:23.0"},
        {EQ_KIND_HP, 99.94, 0, 0, "F:99.9"},
        {EQ_KIND_LP, 456.6, 0, 0, "F:457"},
        {EQ_KIND_LP, 1500, 0, 0, "F:1.5k"},
        {EQ_KIND_LP, 16000, 0, 0, "F:16.0k"},
        {EQ_KIND_LP, 20001, 0, 0, "F:20.0k"},
        {EQ_KIND_BAND, 1000, 3, 1.41, "F:1k\nG:3.0\nQ:1.4"},
        {EQ_KIND_BAND, 19.7, -4.25, 10, "OFF\nG:-4.2\nQ:10"},
    };
    // -4.25 lies exactly between two tenths and is expected as -4.2, so rounding halves away from
    // zero would fail here.
    for (const Case& c : cases) {
        char text[40];
        eq_info_text(c.kind, c.freq, c.gain, c.q, text, sizeof text);
        EXPECT_EQ(std::string(text), c.text);
    }
}
