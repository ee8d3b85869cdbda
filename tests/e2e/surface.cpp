// The device's surface: keys, faders and encoders become store writes that reach
// the device; lamps and motor faders go out only when the program drives the surface.
#include <string>

#include "core/app_flags.h"
#include "core/dc_store.h"
#include "core/slot_address.h"
#include "core/slots.h"
#include "core/surface.h"
#include "program_fixture.h"

namespace {

bool popup_shown = false;

}  // namespace

TEST_F(ProgramTest, SurfaceEventsBecomeWritesThatReachTheDevice) {
    start();
    ASSERT_TRUE(wait_full_read());
    surface_hooks.phones_popup_show = [] { popup_shown = true; };
    const uint16_t on0 = slot_of(KIND_INPUT, 0, CODE_ON);
    const uint16_t fader3 = slot_of(KIND_INPUT, 3, CODE_FADER);
    const uint16_t phones = dc_get(SLOT_PHONES_LEVEL);

    sim->command("key 17");        // MUTE of strip 0, layer 0: input 1
    sim->command("fader 3 1000");  // strip 3: input 4
    sim->command("encoder 1 -1");  // the headphone level, one step down
    ASSERT_TRUE(loop->run_until(
        [&] { return dc_get(on0) == 0 && dc_get(fader3) == 1000 && dc_get(SLOT_PHONES_LEVEL) != phones; }, 3000));
    ASSERT_TRUE(loop->run_until([] { return !dc_pending_writes().any(); }, 3000));
    EXPECT_EQ(sim->value(on0), 0u);
    EXPECT_EQ(sim->value(fader3), 1000u);
    EXPECT_EQ(sim->value(SLOT_PHONES_LEVEL), dc_get(SLOT_PHONES_LEVEL));
    EXPECT_TRUE(popup_shown);
}

TEST_F(ProgramTest, LampsAndMotorFadersGoOutOnlyWhenTheSurfaceIsDriven) {
    start();
    ASSERT_TRUE(wait_full_read());
    sim->command("key 17");
    lamps_refresh_all();
    loop->run_for(300);
    EXPECT_EQ(sim->command("lamps"), "lamps");  // computed, never sent

    app_flags.surface_takeover = true;
    lamps_refresh_all();
    faders_refresh_all();
    loop->run_for(300);
    // Layer 0 key and colour lamps, and strip 0's MUTE lamp (input 1 is muted).
    std::string lamps = sim->command("lamps");
    for (const char* lamp : {" 37", " 83", " 96", " 99", " 102"})
        EXPECT_NE((lamps + " ").find(std::string(lamp) + " "), std::string::npos) << lamp << " in " << lamps;
    // Motor faders were acknowledged by the device: nothing is left to send.
    ASSERT_TRUE(loop->run_until([] { return !dc_pending_writes().any(); }, 2000));
}
