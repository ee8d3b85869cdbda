/*
 * Checks the list of change frames that wait for a client's echo, on a clock passed in as plain
 * numbers. track() enters a frame, due() hands out the ones to repeat, and acknowledge() takes out
 * a match.
 */
#include "sim/sim_change_retry.h"

#include <gtest/gtest.h>

namespace {

const std::vector<uint8_t> CHANGE = {0x80, 0x07, 0x25, 0x00, 0x4C, 0x03, 0x84, 0x00, 0x00};

TEST(ChangeRetry, UnechoedChangeGoesOutTenTimesInAll) {
    SimChangeRetry retry;
    retry.track(4, CHANGE, 1000);
    std::vector<SimDelivery> again;
    retry.due(1149, again);
    EXPECT_TRUE(again.empty());
    // Tracked at 1000, the frame is first due at 1150, after 150 ms. Nine repeats and the original
    // sending make ten, after which nothing waits any more.
    for (uint32_t t = 1150; t < 4000; t += 10) retry.due(t, again);
    ASSERT_EQ(again.size(), 9u);
    EXPECT_EQ(again[0].client, 4);
    EXPECT_EQ(again[0].bytes, CHANGE);
    EXPECT_EQ(retry.waiting(), 0u);
}

TEST(ChangeRetry, EchoFromThatClientEndsTheWaiting) {
    SimChangeRetry retry;
    retry.track(1, CHANGE, 0);
    retry.track(2, CHANGE, 0);
    std::vector<uint8_t> other = CHANGE;
    other[6] = 0x85;
    // Three near misses leave both entries waiting: a differing byte, a client that has none, and
    // a frame one byte short.
    retry.acknowledge(1, other.data(), other.size());
    retry.acknowledge(3, CHANGE.data(), CHANGE.size());
    retry.acknowledge(1, CHANGE.data(), CHANGE.size() - 1);
    EXPECT_EQ(retry.waiting(), 2u);
    retry.acknowledge(1, CHANGE.data(), CHANGE.size());
    std::vector<SimDelivery> again;
    retry.due(150, again);
    ASSERT_EQ(again.size(), 1u);
    EXPECT_EQ(again[0].client, 2);
}

TEST(ChangeRetry, WaitingFramesAreBounded) {
    SimChangeRetry retry;
    // Equal frames for one client are not merged, so 5000 calls do reach the limit of 2048.
    for (int i = 0; i < 5000; ++i) retry.track(1, CHANGE, 0);
    EXPECT_EQ(retry.waiting(), 2048u);
}

}  // namespace
