/*
 * Checks the envelope values: the evenly divided time axis, the cumulative end points of attack,
 * hold and release, and the way a drag turns a position back into parameters. The drag test works
 * on one set of parameters throughout, so each step starts from the result of the step before.
 */
#include <gtest/gtest.h>

#include "values/dynamics_envelope.h"

TEST(DynamicsEnvelope, DefaultTimeAxisSpansFiveThousand) {
    EqAxisEntry axis[9];
    env_default_time_axis(axis, 9);
    // Nine entries make eight steps of 5000 / 8 = 625.
    const double expect[] = {0, 625, 1250, 1875, 2500, 3125, 3750, 4375, 5000};
    for (int i = 0; i < 9; ++i) {
        EXPECT_DOUBLE_EQ(axis[i].value, expect[i]);
        EXPECT_STREQ(axis[i].label, "");
    }
}

TEST(DynamicsEnvelope, PointsFollowAttackHoldRelease) {
    EnvTimes t = env_times(EnvParams{});
    EXPECT_DOUBLE_EQ(t.attack_end, 800);
    // Ends add up: a hold of 1000 after the attack end at 800 gives 1800.
    EXPECT_DOUBLE_EQ(t.hold_end, 1800);
    EXPECT_DOUBLE_EQ(t.release_end, 3300);
}

TEST(DynamicsEnvelope, DragsMoveTheirPointAndKeepTwoUnits) {
    EnvParams p;
    env_drag(&p, ENV_DRAG_ATTACK, 500, -30);
    // Attack is stored at a tenth of its axis length, so a drag to 500 gives 50, while hold and
    // release use axis units directly.
    EXPECT_DOUBLE_EQ(p.attack, 50);
    EXPECT_DOUBLE_EQ(p.level, -30);
    EXPECT_DOUBLE_EQ(p.hold, 1000);

    env_drag(&p, ENV_DRAG_HOLD, 2000, -50);  // hold end relative to the attack end at 500
    EXPECT_DOUBLE_EQ(p.hold, 1500);
    EXPECT_DOUBLE_EQ(p.level, -50);
    env_drag(&p, ENV_DRAG_HOLD, 100, -50);  // left of the attack point
    // 100 - 500 is negative, so hold stops at its minimum of 2.
    EXPECT_DOUBLE_EQ(p.hold, 2);

    env_drag(&p, ENV_DRAG_RELEASE, 4502, -80);
    // Measured from the hold end at 500 + 2 = 502: 4502 - 502 = 4000.
    EXPECT_DOUBLE_EQ(p.release, 4000);
    EXPECT_DOUBLE_EQ(p.level, -50);  // the release end stays on the floor
    env_drag(&p, ENV_DRAG_RELEASE, 0, -80);
    EXPECT_DOUBLE_EQ(p.release, 2);

    EnvParams before = p;
    env_drag(&p, ENV_DRAG_NONE, 3000, -10);
    EXPECT_DOUBLE_EQ(p.attack, before.attack);
    EXPECT_DOUBLE_EQ(p.level, before.level);
}
