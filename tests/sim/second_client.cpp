// The second client the convergence checks compare against keeps up with the
// device through a blackout, so a disagreement there is the program's.
#include "second_client.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <functional>
#include <string>

#include "core/slots.h"
#include "link/app_clock.h"
#include "sim_process.h"

namespace {

// The condition is tested before the clock, so one that already holds succeeds without a pump,
// even with a timeout of 0. The unsigned difference stays right when the tick counter wraps.
bool pump_until(SecondClient& client, const std::function<bool()>& done, int timeout_ms) {
    for (const uint32_t start = app_tick_ms(); !done(); client.pump(10))
        if (int(app_tick_ms() - start) >= timeout_ms) return false;
    return true;
}

TEST(SecondClient, AgreesWithTheDeviceAfterWritesOnBothSidesInABlackout) {
    // Takes the last number from the process id, 20 to 219, so test processes running side by side
    // rarely share a loopback address.
    const std::string address = "127.0.0." + std::to_string(20 + getpid() % 200);
    SimProcess sim({"--address", address, "--udp-port", "0", "--no-tcp"});
    ASSERT_TRUE(sim.ready());
    SecondClient client(address.c_str(), sim.udp_port());
    ASSERT_TRUE(client.read_all(5000));
    EXPECT_EQ(client.values()[2767], 1200);

    ASSERT_EQ(sim.command("silence 500"), "ok");
    // Three cases: 76 is written by the client alone, 77 by both sides and 78 by the device alone.
    client.write(76, 900);
    client.write(77, 901);
    sim.command("set 77 5");  // the device's own change, lost to the client
    sim.command("set 78 6");
    ASSERT_TRUE(pump_until(client, [&] { return !client.writes_pending(); }, 3000)) << "writes not echoed";
    // The client never wrote 78, so it takes a new read to pick up the device's change.
    client.start_read();
    ASSERT_TRUE(pump_until(client, [&] { return !client.reading(); }, 3000));

    const std::vector<unsigned> device = sim.dump();
    ASSERT_EQ(device.size(), client.values().size());
    for (uint16_t s = 0; s < device.size(); ++s)
        if (!is_meter_slot(s)) EXPECT_EQ(client.values()[s], device[s]) << "slot " << s;
    EXPECT_EQ(device[76], 900u);
    EXPECT_EQ(device[77], 901u) << "the client's write arrives after the blackout, after the device's own";
    EXPECT_EQ(device[78], 6u);
}

}  // namespace
