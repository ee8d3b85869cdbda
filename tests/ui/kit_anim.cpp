// The kit's animation: values along its paths, and a run on an injected clock.
#include <gtest/gtest.h>

#include <vector>

#include "link/app_clock.h"
#include "ui/kit/kanim.h"

namespace {

uint32_t fake_now = 0;
uint32_t fake_tick() { return fake_now; }

TEST(KitAnim, PathsRunFromStartToEnd) {
    struct Case {
        KAnimPath path;
        int quarter, half;  // values from 0 to 1000 at 25 and 50 % of the time
    };
    const Case cases[] = {
        {KAnimPath::Linear, 250, 500},
        {KAnimPath::EaseIn, 49, 179},      // slow start
        {KAnimPath::EaseOut, 516, 801},    // fast start
        {KAnimPath::EaseInOut, 166, 491},  // slow at both ends
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.path));
        EXPECT_EQ(kanim_value(0, 1000, 400, 0, c.path), 0);
        EXPECT_NEAR(kanim_value(0, 1000, 400, 100, c.path), c.quarter, 2);
        EXPECT_NEAR(kanim_value(0, 1000, 400, 200, c.path), c.half, 2);
        EXPECT_EQ(kanim_value(0, 1000, 400, 400, c.path), 1000);
        EXPECT_EQ(kanim_value(0, 1000, 400, 9999, c.path), 1000);
        EXPECT_EQ(kanim_value(1000, 0, 400, 200, c.path), 1000 - c.half);
    }
    EXPECT_EQ(kanim_value(5, 9, 0, 0, KAnimPath::Linear), 9);  // no time: at the end at once
}

// The start value applies at once, each round applies the value for the
// clock, ready comes once after the end, and a restart inside exec wins.
TEST(KitAnim, RunsOnTheClockAndMayRestartItself) {
    app_clock_install(&fake_tick);
    std::vector<int> seen;
    int ready = 0;
    KAnim a;
    a.start(
        0, 90, 90, KAnimPath::Linear, [&](int v) { seen.push_back(v); }, [&] { ++ready; });
    for (int i = 0; i < 5; ++i) {
        fake_now += 30;
        kanim_run();
    }
    EXPECT_EQ(seen, (std::vector<int>{0, 30, 60, 90}));
    EXPECT_EQ(ready, 1);
    EXPECT_FALSE(a.running());

    KAnim b;
    bool restarted = false;
    b.start(0, 10, 30, KAnimPath::Linear, [&](int v) {
        if (v == 10 && !restarted) {
            restarted = true;
            b.start(100, 200, 30, KAnimPath::Linear, [&](int w) { seen.push_back(w); });
        }
    });
    fake_now += 30;
    kanim_run();
    EXPECT_TRUE(b.running());
    fake_now += 30;
    kanim_run();
    EXPECT_EQ(seen.back(), 200);
    EXPECT_FALSE(b.running());
    app_clock_install(nullptr);
}

}  // namespace
