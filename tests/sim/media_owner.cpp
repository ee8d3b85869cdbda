// The simulated device's media player owner: the in-use flag a client writes,
// the owner's identity in 3076-3079 and each client's own in 3080-3083.
#include <gtest/gtest.h>
#include <unistd.h>

#include <functional>
#include <string>

#include "link/app_clock.h"
#include "second_client.h"
#include "sim_process.h"

namespace {

// An identity takes four slots in a row, so index i of the owner is compared with index i of the
// client.
constexpr uint16_t OWNER = 3076, CLIENT = 3080, IN_USE = 3084;

bool pump_until(SecondClient& a, SecondClient& b, const std::function<bool()>& done) {
    // Both clients are pumped in turn, because a change made by one has to reach the other. The
    // unsigned difference stays right when the tick wraps.
    for (const uint32_t start = app_tick_ms(); !done(); a.pump(5), b.pump(5))
        if (app_tick_ms() - start >= 3000) return false;
    return true;
}

bool owns(const SecondClient& c) {
    const std::vector<uint16_t>& v = c.values();
    // Bit 15 of the first word marks the player as taken; it is masked out before the two
    // identities are compared.
    if (!(v[OWNER] & 0x8000) || v[IN_USE] == 0 || (v[OWNER] & 0x7FFF) != (v[CLIENT] & 0x7FFF)) return false;
    for (int i = 1; i < 4; ++i)
        if (v[OWNER + i] != v[CLIENT + i]) return false;
    return true;
}

TEST(SimMediaOwner, TheLastClaimOwnsThePlayerAndTheOwnerFreesIt) {
    const std::string address = "127.0.0." + std::to_string(20 + getpid() % 200);
    SimProcess sim({"--address", address, "--udp-port", "0", "--no-tcp"});
    ASSERT_TRUE(sim.ready());
    SecondClient a(address.c_str(), sim.udp_port()), b(address.c_str(), sim.udp_port());
    ASSERT_TRUE(a.read_all(5000));
    ASSERT_TRUE(b.read_all(5000));
    EXPECT_EQ(a.values()[CLIENT], 0) << "no identity while nobody owns the player";

    a.write(IN_USE, 1);
    // Waiting until b has seen the owner too gives the next check its meaning: b knows of an owner
    // and it isn't b.
    ASSERT_TRUE(pump_until(a, b, [&] { return owns(a) && (b.values()[OWNER] & 0x8000); }));
    EXPECT_FALSE(owns(b));

    b.write(IN_USE, 1);
    ASSERT_TRUE(pump_until(a, b, [&] { return owns(b) && !owns(a); }));

    a.write(IN_USE, 0);  // not the owner: the player stays with b
    ASSERT_TRUE(pump_until(a, b, [&] { return !a.writes_pending(); }));
    // The simulator itself is asked here, since a client's copy could be behind.
    EXPECT_TRUE(sim.value(OWNER) & 0x8000);
    b.write(IN_USE, 0);
    ASSERT_TRUE(pump_until(a, b, [&] { return !(a.values()[OWNER] & 0x8000) && !(b.values()[OWNER] & 0x8000); }));
}

}  // namespace
