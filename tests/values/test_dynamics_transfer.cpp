/*
 * Checks the compressor curve in both directions: the output level for an input, and the ratio
 * that a dragged end handle stands for, along with the comparison that decides whether two values
 * differ.
 */
#include <gtest/gtest.h>

#include "values/dynamics_transfer.h"

TEST(DynamicsTransfer, UnityBelowThresholdRatioAbove) {
    DynTransfer t;  // -20 dB, 2:1, no gain
    EXPECT_DOUBLE_EQ(dyn_transfer_output(t, -80), -80);
    EXPECT_DOUBLE_EQ(dyn_transfer_output(t, -20), -20);
    // 40 dB above the threshold is halved to 20, and -20 + 20 = 0.
    EXPECT_DOUBLE_EQ(dyn_transfer_output(t, 20), 0);

    t = {-40, 4, 6};
    EXPECT_DOUBLE_EQ(dyn_transfer_output(t, -60), -54);
    // -40 + 60 / 4 + 6 = -19: the gain is added after the ratio.
    EXPECT_DOUBLE_EQ(dyn_transfer_output(t, 20), -19);

    t.ratio = 0;  // never divides by zero
    // A ratio of 0 acts as 1:1, leaving just the gain: 20 + 6 = 26.
    EXPECT_DOUBLE_EQ(dyn_transfer_output(t, 20), 26);
}

TEST(DynamicsTransfer, RatioFromTheEndHandle) {
    struct Case {
        double output;
        bool taken;
        double ratio;
    };
    const Case cases[] = {
        {0, true, 2.0},   {20, true, 1.0},   {40, true, 1.0},      // steeper than 1:1 is 1:1
        {-10, true, 4.0}, {-17, true, 13.3}, {-19.5, true, 20.0},  // truncated, then limited
        {-20, false, 0},  {-30, false, 0},
    };
    for (const Case& c : cases) {
        double ratio = 0;
        // At input 20 the ratio is 40 / (output + 20): -17 gives 13.33, cut to 13.3, and -19.5
        // gives 80, limited to 20. At or below the threshold of -20 the drag is refused.
        EXPECT_EQ(dyn_ratio_for_output(DynTransfer{}, 20, c.output, &ratio), c.taken) << c.output;
        if (c.taken) EXPECT_DOUBLE_EQ(ratio, c.ratio) << c.output;
    }
}

TEST(DynamicsTransfer, DiffersAtATenth) {
    // 0.04 counts as equal and 0.06 as different, so the limit lies near half a tenth, not at a
    // full one.
    EXPECT_FALSE(dyn_differs(-20.0, -20.04));
    EXPECT_TRUE(dyn_differs(-20.0, -20.06));
    EXPECT_TRUE(dyn_differs(2.0, 2.1));
}
