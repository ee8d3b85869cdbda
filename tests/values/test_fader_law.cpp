/*
 * Pins down the fader arithmetic, in which a travel of 0 to 1000 links dB or integer values to
 * pixel rows. Table entries share the travel evenly and values between them are interpolated,
 * while the linear fader maps a plain integer range. Positions then become rows counted from the
 * top, between travel ends that the layout works out.
 */
#include <gtest/gtest.h>

#include "values/fader_law.h"
#include "values/val_grids.h"

namespace {

const float* law = VAL_FADER_GRID.data();
constexpr int LAW_COUNT = VAL_FADER_GRID_COUNT;

}  // namespace

TEST(FaderLaw, PositionsOfTheLaw) {
    struct Case {
        float db;
        int position;
    };
    // 0 dB is entry 48 of the table, 48 * 1000 / 60 = 800. 0.35 falls in the next gap, which ends
    // at 816, and gives 808. Levels beyond -120 and 10 stick to the ends.
    const Case cases[] = {
        {-130.0f, 0}, {-120.0f, 0},  {-115.0f, 8},  {-50.0f, 116},  {-40.0f, 216}, {-10.0f, 533},
        {-5.0f, 650}, {0.0f, 800},   {0.35f, 808},  {5.0f, 916},    {10.0f, 1000}, {12.0f, 1000},
    };
    for (const Case& c : cases) EXPECT_EQ(fader_table_position(law, LAW_COUNT, c.db), c.position) << c.db << " dB";
}

TEST(FaderLaw, EveryEntrySitsOnItsShareOfTheTravel) {
    for (int i = 0; i < LAW_COUNT; ++i)
        EXPECT_EQ(fader_table_position(law, LAW_COUNT, law[i]), i * 1000 / 60) << "entry " << i;
}

TEST(FaderLaw, ValueAtAPositionMapsBackToIt) {
    for (int p = 0; p <= 1000; ++p) {
        float v = fader_table_value(law, LAW_COUNT, p);
        // A float just short of the exact value could come back as p - 1, so the whole travel is
        // tried and not only the table entries.
        ASSERT_EQ(fader_table_position(law, LAW_COUNT, v), p) << "position " << p << " value " << v;
    }
}

TEST(FaderLaw, ValuesOutsideTheTravelClampToTheEnds) {
    EXPECT_EQ(fader_table_value(law, LAW_COUNT, -40), -120.0f);
    EXPECT_EQ(fader_table_value(law, LAW_COUNT, 0), -120.0f);
    EXPECT_EQ(fader_table_value(law, LAW_COUNT, 800), 0.0f);
    EXPECT_EQ(fader_table_value(law, LAW_COUNT, 1000), 10.0f);
    EXPECT_EQ(fader_table_value(law, LAW_COUNT, 1700), 10.0f);
}

TEST(FaderLaw, ShortTables) {
    const float two[] = {0.0f, 1.0f};
    EXPECT_EQ(fader_table_position(two, 2, 0.25f), 250);
    EXPECT_EQ(fader_table_value(two, 2, 750), 0.75f);
    EXPECT_EQ(fader_table_value(two, 2, 1000), 1.0f);
    const float flat_start[] = {0.0f, 0.0f, 1.0f};  // a repeated entry takes its first position
    EXPECT_EQ(fader_table_position(flat_start, 3, 0.0f), 0);
    // Three entries make two gaps of 500, so halfway through the second is 500 + 250 = 750.
    EXPECT_EQ(fader_table_position(flat_start, 3, 0.5f), 750);
}

TEST(FaderLinear, PositionsAndValuesWithinTheRange) {
    EXPECT_EQ(fader_linear_position(-5, -10, 10), 250);
    EXPECT_EQ(fader_linear_position(10, -10, 10), 1000);
    struct Case {
        int q, value;
    };
    // The offset from the minimum is truncated, not the value: 249 * 20 / 1000 = 4.98 becomes 4
    // and gives -6, where truncating -5.02 would give -5.
    const Case cases[] = {{-300, -10}, {0, -10}, {249, -6}, {250, -5}, {999, 9}, {1000, 10}, {4000, 10}};
    for (const Case& c : cases) EXPECT_EQ(fader_linear_value(c.q, -10, 10), c.value) << "q " << c.q;
}

TEST(FaderTravel, KnobCentreBetweenTheTravelEnds) {
    EXPECT_EQ(fader_y_of_position(20, 220, 0), 220);
    EXPECT_EQ(fader_y_of_position(20, 220, 1000), 20);
    EXPECT_EQ(fader_y_of_position(20, 220, 800), 60);
    EXPECT_EQ(fader_y_of_position(32, 268, 800), 79);  // 188.8 rows up, rounded up
    EXPECT_EQ(fader_position_of_y(20, 220, 60), 800);
    // Rows outside the travel are not clamped here: 220 rows up in a travel of 200 is 1100.
    // fader_table_value and fader_linear_value clamp such positions.
    EXPECT_EQ(fader_position_of_y(20, 220, 0), 1100);
    EXPECT_EQ(fader_position_of_y(20, 220, 260), -200);
    // wherever the finger puts the knob centre, the knob is drawn there
    for (int span : {40, 236, 500, 999})
        for (int y = 0; y <= span; ++y)
            ASSERT_EQ(fader_y_of_position(0, span, fader_position_of_y(0, span, y)), y) << "span " << span << " y " << y;
}

TEST(FaderScale, MarksAndTheirPositions) {
    const int expected[FADER_MARK_COUNT] = {0, 116, 216, 333, 433, 533, 650, 800, 916, 1000};
    auto positions = fader_mark_positions();
    for (int m = 0; m < FADER_MARK_COUNT; ++m) EXPECT_EQ(positions[m], expected[m]) << FADER_SCALE_MARKS[m].label;
    EXPECT_STREQ(FADER_SCALE_MARKS[0].label, "-\xE2\x88\x9E");
    EXPECT_STREQ(FADER_SCALE_MARKS[7].label, "0");
    EXPECT_STREQ(FADER_SCALE_MARKS[1].label, "-50");
}

TEST(FaderLayout, TrackTicksAndTravel) {
    FaderBox box{};
    box.width = 100;
    box.height = 300;
    box.pad_top = box.pad_bottom = 2;
    box.knob_width = 40;
    box.knob_height = 60;
    box.label_reserve = 20;
    box.tick_len = 10;
    box.tick_gap = -1;
    box.label_gap = 4;

    FaderLayout l = fader_layout(box);
    EXPECT_EQ(l.track_x1, 60);  // centre (20 + 100 + 4) / 2 = 62
    EXPECT_EQ(l.track_x2, 63);
    EXPECT_EQ(l.track_y1, 2);
    EXPECT_EQ(l.track_y2, 297);
    EXPECT_EQ(l.tick_gap, 13);  // (40 - 10 - 4) / 2
    // The knob centre stays half a knob, 30 rows, inside the padded ends: 2 + 30 = 32 and 300 - 2
    // - 30 = 268.
    EXPECT_EQ(l.travel_top, 32);
    EXPECT_EQ(l.travel_bottom, 268);

    // Centring leaves the label space out, so the centre is 100 / 2 - 5 = 45 and the track starts
    // 2 to its left. A tick gap of 3 is taken as given, although a computed gap of 0 is raised to
    // 4.
    box.center_track = true;
    box.x_offset = -5;
    box.tick_gap = 3;
    l = fader_layout(box);
    EXPECT_EQ(l.track_x1, 43);
    EXPECT_EQ(l.tick_gap, 3);

    box.tick_gap = -1;
    box.knob_width = 14;  // (14 - 10 - 4) / 2 = 0 is too close to the track
    EXPECT_EQ(fader_layout(box).tick_gap, 4);
    box.knob_width = 24;
    EXPECT_EQ(fader_layout(box).tick_gap, 5);
}
