#include <gtest/gtest.h>

#include <vector>

#include "core/pending_set.h"

TEST(RetryByte, ArmedItemIsDueAtOnceThenEverySixStepsFourTimes) {
    uint8_t b = retry::armed(0x40);
    std::vector<int> due;
    bool gave_up = false;
    for (int step = 0; step < 40; ++step) {
        bool last;
        if (retry::step(b, &last)) due.push_back(step);
        gave_up |= last;
    }
    EXPECT_EQ(due, (std::vector<int>{0, 6, 12, 18}));
    EXPECT_TRUE(gave_up);
    EXPECT_EQ(b & retry::KEEP, 0x40);  // owner bits survive
    EXPECT_EQ(retry::tries(b), 0);
}

TEST(PendingSet, MarkDropAndBounds) {
    PendingSet<40> p;
    p.mark(33);
    p.mark(40);  // out of range
    p.mark(-1);
    EXPECT_TRUE(p.pending(33) && p.flag && p.any());
    EXPECT_FALSE(p.pending(40) || p.pending(-1));
    EXPECT_EQ(p.retry[33], retry::ARMED);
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
