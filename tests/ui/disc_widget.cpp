/*
 * Checks how a disc's angle advances, and how its arm and its turning follow play and stop. The
 * arm moves over time, so the play tests run the event loop until a condition holds, with a limit
 * that makes a stuck movement fail instead of hang.
 */
#include <gtest/gtest.h>

#include "tests/ui/event_loop.h"
#include "ui/widgets/wdg_disc.h"

TEST(DiscTurn, TwoDegreesATickNeverZero) {
    struct Case {
        int from, to;
    };
    // A tick adds 20 and wraps at 3600: 3590 gives 10, but 3580 would land on 0 and gives 1
    // instead.
    const Case cases[] = {{0, 20}, {1, 21}, {1780, 1800}, {3580, 1}, {3590, 10}};
    for (const Case& c : cases) EXPECT_EQ(wdg_disc_next_angle(c.from), c.to) << c.from;
}

TEST(DiscPlay, ArmSwingsOnThenTheDiscTurnsAndStopsAtOnce) {
    WdgDisc* disc = wdg_disc_create(nullptr);
    EXPECT_EQ(disc->arm_angle(), 3400);
    wdg_disc_play(disc);
    EXPECT_FALSE(disc->is_turning());
    ASSERT_TRUE(run_until([&] { return disc->arm_angle() > 3400; }, 400));
    EXPECT_FALSE(disc->is_turning());  // the arm is still on its way
    ASSERT_TRUE(run_until([&] { return disc->is_turning(); }, 1500));
    EXPECT_EQ(disc->arm_angle(), 3600);
    ASSERT_TRUE(run_until([&] { return disc->disc_angle() > 0; }, 1000));

    wdg_disc_stop(disc);
    // Compared again once the arm is back, so a tick during the return would show.
    const int stopped_at = disc->disc_angle();
    EXPECT_FALSE(disc->is_turning());
    ASSERT_TRUE(run_until([&] { return disc->arm_angle() == 3400; }, 1500));
    EXPECT_EQ(disc->disc_angle(), stopped_at);
    delete disc;
}

TEST(DiscPlay, StopDuringTheSwingTurnsTheArmBackFromWhereItIs) {
    WdgDisc* disc = wdg_disc_create(nullptr);
    wdg_disc_play(disc);
    ASSERT_TRUE(run_until([&] { return disc->arm_angle() > 3450; }, 1000));
    wdg_disc_stop(disc);
    const int from = disc->arm_angle();
    EXPECT_LT(from, 3600);
    ASSERT_TRUE(run_until([&] { return disc->arm_angle() == 3400; }, 1500));
    EXPECT_FALSE(disc->is_turning());
    delete disc;
}
