/*
 * Checks the faults the simulator can put between the device and its clients: loss, duplication,
 * corruption, delay and silence. send() puts frames that may leave at once into ready, while
 * delayed ones come out of a later release(). Time is passed in as plain numbers and chance comes
 * from a seed, so the tests neither wait nor vary.
 */
#include "sim/sim_faults.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

const std::vector<uint8_t> FRAME = {0x80, 0x04, 0x00, 0x00, 0x25, 0x68};

// Which of n frames sent at time 0 come out at once.
std::vector<bool> delivered(SimFaults& f, int n) {
    std::vector<bool> out;
    for (int i = 0; i < n; ++i) {
        // A new list for each frame shows whether this very frame came out.
        std::vector<SimDelivery> ready;
        f.send(1, FRAME, 0, ready);
        out.push_back(!ready.empty());
    }
    return out;
}

TEST(Faults, SameSeedLosesTheSameFrames) {
    SimFaultSettings s;
    s.loss_out = 0.3;
    SimFaults a(42, s), b(42, s), c(43, s);
    std::vector<bool> first = delivered(a, 200);
    EXPECT_EQ(first, delivered(b, 200));
    EXPECT_NE(first, delivered(c, 200));
    const long kept = std::count(first.begin(), first.end(), true);
    // With a loss of 0.3 about 200 * 0.7 = 140 frames are expected; the limits leave 40 on either
    // side.
    EXPECT_GT(kept, 100);
    EXPECT_LT(kept, 180);
}

TEST(Faults, IncomingLossIsSeededToo) {
    SimFaultSettings s;
    s.loss_in = 0.5;
    SimFaults a(9, s), b(9, s);
    // Both objects are asked equally often, so their random sequences stay in step.
    for (int i = 0; i < 100; ++i) EXPECT_EQ(a.drop_incoming(0), b.drop_incoming(0));
}

TEST(Faults, NoFaultsDeliverEverythingUnchanged) {
    SimFaults f(1);
    std::vector<SimDelivery> ready;
    for (int i = 0; i < 100; ++i) {
        EXPECT_FALSE(f.drop_incoming(0));
        f.send(3, FRAME, 0, ready);
    }
    ASSERT_EQ(ready.size(), 100u);
    EXPECT_EQ(ready[99].client, 3);
    EXPECT_EQ(ready[99].bytes, FRAME);
}

TEST(Faults, CertainDuplicationAndCorruption) {
    SimFaultSettings s;
    s.duplicate = 1;
    s.corrupt = 1;
    SimFaults f(5, s);
    std::vector<SimDelivery> ready;
    f.send(1, FRAME, 0, ready);
    ASSERT_EQ(ready.size(), 2u);
    // Both copies carry the same damage, and exactly one byte differs from the original.
    EXPECT_EQ(ready[0].bytes, ready[1].bytes);
    int differing = 0;
    for (size_t i = 0; i < FRAME.size(); ++i) differing += ready[0].bytes[i] != FRAME[i];
    EXPECT_EQ(differing, 1);
}

TEST(Faults, DelayedFramesComeOutInOrderWhenDue) {
    SimFaultSettings s;
    s.delay_ms = 50;
    SimFaults f(1, s);
    std::vector<SimDelivery> ready;
    f.send(1, FRAME, 1000, ready);
    // This frame is due at 1010 + 50 = 1060, so it is still waiting when the release at 1050 lets
    // the first one out.
    f.send(2, FRAME, 1010, ready);
    EXPECT_TRUE(ready.empty());
    f.release(1049, ready);
    EXPECT_TRUE(ready.empty());
    f.release(1050, ready);
    ASSERT_EQ(ready.size(), 1u);
    // Without delay the third frame could leave at 1055, but it would overtake the one due at
    // 1060. It is held back to keep the order.
    f.settings().delay_ms = 0;
    f.send(3, FRAME, 1055, ready);
    EXPECT_EQ(ready.size(), 1u) << "a frame without latency waits behind the delayed one";
    f.release(1100, ready);
    ASSERT_EQ(ready.size(), 3u);
    EXPECT_EQ(ready[1].client, 2);
    EXPECT_EQ(ready[2].client, 3);
}

TEST(Faults, SilenceDropsBothWaysUntilItEnds) {
    SimFaults f(1);
    // 16 ticks reach the wrap and 84 remain, so silence ends at 84 = 0x54. The end is exclusive:
    // tick 0x20 is silent, 0x54 no longer is.
    f.silence(0xFFFFFFF0u, 100);  // across the wrap of the tick
    std::vector<SimDelivery> ready;
    f.send(1, FRAME, 0x20, ready);
    EXPECT_TRUE(f.drop_incoming(0x20));
    EXPECT_TRUE(ready.empty());
    f.send(1, FRAME, 0x54, ready);
    EXPECT_FALSE(f.drop_incoming(0x54));
    EXPECT_EQ(ready.size(), 1u);
}

TEST(Faults, DelayedFramesFallingDueInSilenceAreLost) {
    SimFaultSettings s;
    s.delay_ms = 10;
    SimFaults f(1, s);
    std::vector<SimDelivery> ready;
    f.send(1, FRAME, 0, ready);
    f.silence(5, 100);
    // Due at 10, the frame falls into the silence from 5 to 105. This release discards it, so the
    // one at 200 finds nothing.
    f.release(20, ready);
    f.release(200, ready);
    EXPECT_TRUE(ready.empty());
}

}  // namespace
