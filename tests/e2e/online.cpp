// Going offline on silence, coming back online, and refusing a foreign product.
#include <string>

#include "core/dc_store.h"
#include "core/sync.h"
#include "core/ui_hooks.h"
#include "link/app_clock.h"
#include "link/link_config.h"
#include "program_fixture.h"

namespace {

// Milliseconds after t0, with -1 for not yet. The waits below test for 0 or more.
int went_offline_at = -1;
int came_online_at = -1;
uint32_t t0;
bool refused = false;

}  // namespace

TEST_F(ProgramTest, SilentDeviceGoesOfflineAndComesBackWithANewFullRead) {
    start();
    ASSERT_TRUE(wait_full_read());
    // Set only after the first full read, so the online report of the first connection is not
    // taken for the return.
    core_ui_hooks.show_online = [](bool online) {
        int at = int(app_tick_ms() - t0);
        (online ? came_online_at : went_offline_at) = at;
    };
    trace_begin();
    t0 = app_tick_ms();
    sim->command("silence 7000");
    // These waits are not asserted on the spot: standard output is being captured, and trace_end
    // must run before a failed check can leave the test.
    loop->run_until([] { return went_offline_at >= 0; }, 9000);
    loop->run_until([] { return came_online_at >= 0; }, 6000);
    bool reread = wait_full_read();
    std::string trace = trace_end();

    EXPECT_GE(went_offline_at, 5100);
    EXPECT_LE(went_offline_at, 7200);  // the next second's tick after 5100 ms without a reply
    // The device is mute for 7000 ms from t0, so an earlier return would mean the program went
    // online without an answer.
    EXPECT_GE(came_online_at, 7000);
    EXPECT_TRUE(reread);
    // The capture began after the first full read, so this text can only come from a second one.
    size_t back = trace.find("read finished!");
    ASSERT_NE(back, std::string::npos) << "no new full read";
    EXPECT_NE(trace.find("S: 800400002568"), std::string::npos) << "no identify request";
    EXPECT_NE(trace.find(hex_of("LAYER=")), std::string::npos) << "no layer query";
    EXPECT_TRUE(store_equals_sim());
}

TEST_F(ProgramTest, ForeignProductStopsAllTraffic) {
    start({"--model", "0x22"});
    core_ui_hooks.refused_device = [] { refused = true; };
    ASSERT_TRUE(loop->run_until([] { return refused; }, 5000));
    EXPECT_EQ(link_config.type, LINK_REFUSED);
    EXPECT_EQ(link_config.peer_address, 0u);

    trace_begin();
    // An edit gives the program something to send; in the 2.5 s that follow not one "S: " line may
    // appear.
    dc_set_notify(76, 5);
    loop->run_for(2500);
    std::string trace = trace_end();
    EXPECT_EQ(trace.find("S: "), std::string::npos) << trace;
}
