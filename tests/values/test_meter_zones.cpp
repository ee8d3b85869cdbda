/*
 * Checks how a level meter is divided and lit. Thresholds at 7/12 and 11/12 of the range split the
 * height into green, yellow and red zones with blending bands where they meet, and a level becomes
 * the first lit row. Rows count from the top, so red comes first. The release step limits how fast
 * a shown level falls.
 */
#include <gtest/gtest.h>

#include "values/meter_release.h"
#include "values/meter_zones.h"

TEST(MeterThresholds, SevenAndElevenTwelfthsOfTheRange) {
    EXPECT_EQ(meter_thresholds(0, 120).yellow, 70);
    EXPECT_EQ(meter_thresholds(0, 120).red, 110);
    EXPECT_EQ(meter_thresholds(-20, 100).yellow, 50);  // thresholds are levels, offset by min
    EXPECT_EQ(meter_thresholds(-20, 100).red, 90);
}

TEST(MeterZones, HeightsAndBands) {
    struct Case {
        int height, green, yellow, red;
        MeterBand red_to_yellow, yellow_to_green;
    };
    // At height 100 the thresholds fall at 58.33 and 91.67 rows from the bottom, cut to 58 and 91,
    // so yellow gets 33 and red the remaining 9. At height 12 red has one row, too few to blend,
    // and {1, 0} with last before first is an empty band.
    const Case cases[] = {
        {12, 7, 4, 1, {1, 0}, {3, 6}},
        {100, 58, 33, 9, {5, 12}, {30, 53}},
        {240, 140, 80, 20, {10, 29}, {88, 111}},
    };
    for (const Case& c : cases) {
        MeterZones z{};
        ASSERT_TRUE(meter_zones(c.height, 0, 120, meter_thresholds(0, 120), &z)) << "height " << c.height;
        EXPECT_EQ(z.green, c.green) << "height " << c.height;
        EXPECT_EQ(z.yellow, c.yellow) << "height " << c.height;
        EXPECT_EQ(z.red, c.red) << "height " << c.height;
        EXPECT_EQ(z.red_to_yellow.first, c.red_to_yellow.first) << "height " << c.height;
        EXPECT_EQ(z.red_to_yellow.last, c.red_to_yellow.last) << "height " << c.height;
        EXPECT_EQ(z.yellow_to_green.first, c.yellow_to_green.first) << "height " << c.height;
        EXPECT_EQ(z.yellow_to_green.last, c.yellow_to_green.last) << "height " << c.height;
        // each band stays within the two zones it joins
        EXPECT_GE(z.red_to_yellow.first, 0);
        EXPECT_LE(z.red_to_yellow.last, z.red + z.yellow - 1);
        EXPECT_GE(z.yellow_to_green.first, z.red);
        EXPECT_LE(z.yellow_to_green.last, c.height - 1);
    }
}

TEST(MeterZones, TooSmallForThreeZones) {
    MeterZones z{};
    // At height 2 the thresholds, 1.17 and 1.83 rows up, are both cut to 1, which leaves no row
    // for yellow. Height 3 is the first with a row for each zone.
    for (int height : {0, 1, 2}) EXPECT_FALSE(meter_zones(height, 0, 120, meter_thresholds(0, 120), &z)) << height;
    EXPECT_TRUE(meter_zones(3, 0, 120, meter_thresholds(0, 120), &z));
}

TEST(MeterLitRow, EmptyFullAndBetween) {
    // Row 100 is one past the last row, so nothing is lit.
    EXPECT_EQ(meter_lit_row(100, 0, 120, 0), 100);
    EXPECT_EQ(meter_lit_row(100, 0, 120, 120), 0);
    EXPECT_EQ(meter_lit_row(100, 0, 120, 60), 50);
    // The yellow threshold lights 58 rows from row 42 down, exactly the green zone of a meter 100
    // high.
    EXPECT_EQ(meter_lit_row(100, 0, 120, 70), 42);
    EXPECT_EQ(meter_lit_row(100, -20, 100, 40), 50);
}

TEST(MeterRelease, RisesAtOnceFallsTenPerTick) {
    EXPECT_EQ(meter_release(0, 12), 120);
    EXPECT_EQ(meter_release(120, 0), 110);
    EXPECT_EQ(meter_release(5, 0), 0);  // a negative level never shows
    EXPECT_EQ(meter_release(90, 8), 80);
    // The shown level is in tenths of the incoming one. 5 would be 50, but a tick takes off no
    // more than 10, so 90 goes to 80.
    EXPECT_EQ(meter_release(90, 5), 80);
}
