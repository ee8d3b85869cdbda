// With a fifth of the datagrams lost both ways, the store still ends equal to the
// device, with a simulator that sends its change frames again until echoed.
#include <random>
#include <string>

#include "core/dc_store.h"
#include "core/slots.h"
#include "core/sync.h"
#include "link/app_clock.h"
#include "program_fixture.h"

TEST_F(ProgramTest, StoreConvergesUnderTwentyPercentLossBothWays) {
    start({"--loss-in", "0.2", "--loss-out", "0.2", "--seed", "7", "--resend-changes"});
    ASSERT_TRUE(wait_full_read(30000));

    // Activity on both sides: the program's own edits and another client's.
    std::mt19937 rng(11);
    std::uniform_int_distribution<int> slot_of_mix(64, 2765), value(0, 1300);
    for (int i = 0; i < 40; ++i) {
        dc_set_notify(uint16_t(slot_of_mix(rng)), uint16_t(value(rng)));
        sim->command("set " + std::to_string(slot_of_mix(rng)) + " " + std::to_string(value(rng)));
        loop->run_for(25);
    }

    // Activity stops: within 10 s every slot but the meters matches.
    bool equal = loop->run_until(
        [&] {
            static uint32_t last = 0;
            if (app_tick_ms() - last < 500) return false;  // compare twice a second
            last = app_tick_ms();
            return bool(store_equals_sim());
        },
        10000);
    EXPECT_TRUE(equal);
    EXPECT_TRUE(store_equals_sim());
}
