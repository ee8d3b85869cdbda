#include <gtest/gtest.h>

#include <vector>

#include "core/pending_set.h"

namespace {

struct Sends {
    std::vector<uint32_t> at;  // ms after the first look
    bool gave_up = false;
};

// Looks at an armed item every look_ms for 3 s.
Sends sends_of(retry::Pace pace, uint32_t look_ms) {
    PendingSet<40> p;
    p.retry[7] = 0x40;  // owner bits
    p.mark(7);
    Sends s;
    const uint32_t start = 0xFFFFFF00u;  // the tick wraps during the run
    for (uint32_t t = 0; t < 3000; t += look_ms) {
        bool last;
        if (p.step(7, start + t, pace, &last)) s.at.push_back(t);
        s.gave_up |= last;
    }
    EXPECT_EQ(p.retry[7] & retry::KEEP, 0x40);
    return s;
}

}  // namespace

TEST(RetryByte, TriesRunOnTheClockWhateverTheNumberOfLooks) {
    struct Case {
        retry::Pace pace;
        uint32_t look_ms;
        std::vector<uint32_t> at;
        bool gave_up;
    };
    const Case cases[] = {
        {{120}, 1, {0, 120, 240, 360}, true},
        {{120}, 20, {0, 120, 240, 360}, true},
        {{120}, 7, {0, 126, 245, 364}, true},  // late by less than a look, not adding up
        {{120, 1000}, 20, {0, 120, 240, 360, 1360, 2360}, false},
        {{300}, 10, {0, 300, 600, 900}, true},
    };
    for (const Case& c : cases) {
        Sends s = sends_of(c.pace, c.look_ms);
        EXPECT_EQ(s.at, c.at) << c.look_ms << " " << c.pace.wait_ms;
        EXPECT_EQ(s.gave_up, c.gave_up);
    }
}

TEST(PendingSet, MarkDropRearmAndBounds) {
    PendingSet<40> p;
    p.mark(33);
    p.mark(40);  // out of range
    p.mark(-1);
    EXPECT_TRUE(p.pending(33) && p.flag && p.any());
    EXPECT_FALSE(p.pending(40) || p.pending(-1));
    EXPECT_EQ(p.retry[33], retry::ARMED);
    EXPECT_EQ(p.size(), 1);

    bool last;
    ASSERT_TRUE(p.step(33, 1000, {120}, &last));
    EXPECT_FALSE(retry::fresh(p.retry[33]));
    EXPECT_FALSE(p.step(33, 1100, {120}, &last));
    p.rearm_all();  // due at once again
    EXPECT_TRUE(retry::fresh(p.retry[33]));
    EXPECT_TRUE(p.step(33, 1100, {120}, &last));

    p.disarm(33);
    EXPECT_EQ(p.retry[33], 0);
    p.drop(33);
    EXPECT_FALSE(p.any());
    EXPECT_TRUE(p.flag);  // the sender clears the flag after a scan
    p.mark(1);
    p.clear();
    EXPECT_FALSE(p.any() || p.flag);
    EXPECT_EQ(p.retry[1], retry::ARMED);
}
