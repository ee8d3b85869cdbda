/*
 * Checks how SimWire paces bytes at a bit rate. The tests pass the time in milliseconds
 * themselves, so put and take run without waiting and give exact counts.
 */
#include "sim/sim_wire.h"

#include <gtest/gtest.h>

namespace {

std::vector<uint8_t> bytes(size_t n) { return std::vector<uint8_t>(n, 0x55); }

size_t taken(SimWire& wire, uint32_t now) {
    std::vector<uint8_t> out;
    wire.take(now, out);
    return out.size();
}

TEST(Wire, CarriesTenBitsPerByteAtItsRate) {
    SimWire wire;
    wire.set_rate(128000, 0);  // 12.8 bytes a millisecond
    const auto block = bytes(245);
    wire.put(block.data(), block.size(), 1000);
    EXPECT_EQ(taken(wire, 1000), 0u);
    EXPECT_EQ(taken(wire, 1010), 128u);
    EXPECT_EQ(taken(wire, 1015), 64u);
    // 19 ms carry 243.2 bytes; 243 less the 192 already taken leaves 51.
    EXPECT_EQ(taken(wire, 1019), 51u) << "19.14 ms carry all 245";
    EXPECT_EQ(wire.waiting(), 2u);
    EXPECT_EQ(taken(wire, 5000), 2u);
}

TEST(Wire, AnIdleLineSavesNoTimeForLater) {
    SimWire wire;
    wire.set_rate(19200, 0);
    const auto block = bytes(40);
    wire.put(block.data(), block.size(), 0);
    EXPECT_EQ(taken(wire, 100), 40u);
    wire.put(block.data(), block.size(), 5000);  // after a pause: paced from now, not from the start
    // 19200 bits a second are 1.92 bytes a millisecond, so 10 ms carry 19 whole bytes.
    EXPECT_EQ(taken(wire, 5010), 19u);
}

TEST(Wire, RateZeroPassesAtOnceAndBacklogIsBounded) {
    SimWire wire;
    const auto big = bytes(100000);
    wire.put(big.data(), big.size(), 7);
    // Of the 100000 bytes put, those beyond 65536 are dropped.
    EXPECT_EQ(wire.waiting(), 65536u);
    EXPECT_EQ(taken(wire, 7), 65536u);
}

}  // namespace
