// Scene and channel names, text messages and their handlers, and the panel lock.
#include <string>
#include <vector>

#include "core/dc_store.h"
#include "core/panel_lock.h"
#include "core/slots.h"
#include "core/ui_hooks.h"
#include "link/text_message.h"
#include "program_fixture.h"

namespace {

// Both lists grow with each hook call, so a test that waits for a new entry either clears the list
// first or waits for a larger size.
std::vector<std::string> device_names, toasts;
int lock_opened = 0, lock_closed = 0;

}  // namespace

TEST_F(ProgramTest, NamesAreWrittenAndReadBack) {
    start();
    ASSERT_TRUE(wait_full_read());
    dc_set_channel_name(3, "Kick");
    dc_set_scene_name(7, "Encore");
    // Both names must have left the pending writes before the reread, or it could still bring the
    // old ones.
    ASSERT_TRUE(loop->run_until([] { return !dc_channel_name_writes().any() && !dc_scene_name_writes().any(); }, 3000));

    // Blanks the store's own copies, so the names compared at the end can only have come back from
    // the device.
    dc_store_channel_name(3, "", 0);
    dc_store_scene_name(7, "", 0);
    dc_resync();
    ASSERT_TRUE(wait_full_read());
    EXPECT_STREQ(dc_channel_name(3), "Kick");
    EXPECT_STREQ(dc_scene_name(7), "Encore");
}

TEST_F(ProgramTest, UnnamedDeviceIsNamedAndPasswordsAreCheckedByTheDevice) {
    // The hooks are set before start because the name is shown while the connection is being made,
    // and the test needs that first call.
    core_ui_hooks.show_device_name = [](const char* name) { device_names.emplace_back(name); };
    core_ui_hooks.toast = [](const char* text, uint16_t, int) { toasts.emplace_back(text); };
    start({"--name", "unnamed", "--password", "secret"});
    ASSERT_TRUE(wait_full_read());
    ASSERT_FALSE(device_names.empty());
    EXPECT_EQ(device_names.back(), "KELVORA");
    // Emptied so that the wait below can end only on the answer to this query.
    device_names.clear();
    text_query("DEVNAME=");
    ASSERT_TRUE(loop->run_until([] { return !device_names.empty(); }, 3000));
    EXPECT_EQ(device_names.back(), "KELVORA");  // the device took the new name

    // The trace spans both password changes, the refused one and the accepted one, since neither
    // may show its passwords.
    trace_begin();
    text_command("CMD=CHGPWD\nPWD=wrong\nNEWPWD=1234");
    ASSERT_TRUE(loop->run_until([] { return !toasts.empty(); }, 3000));
    EXPECT_EQ(toasts.back(), "CHANGE PASSWORD FAIL!");
    text_command("CMD=CHGPWD\nPWD=secret\nNEWPWD=1234");
    // The failure toast is still in the list, so the answer to the second command makes it two.
    ASSERT_TRUE(loop->run_until([] { return toasts.size() == 2; }, 3000));
    EXPECT_EQ(toasts.back(), "CHANGE PASSWORD SUCCESS!");
    std::string trace = trace_end();
    EXPECT_EQ(trace.find(hex_of("secret")), std::string::npos) << "a password shows in the trace";
    EXPECT_EQ(trace.find(hex_of("1234")), std::string::npos) << "a password shows in the trace";
    // Shows that the commands were traced at all; without it the two searches above would also
    // pass on an empty trace. The trace holds text as hex digits, so "1234" is looked for as
    // 31323334.
    EXPECT_NE(trace.find(hex_of("CMD=CHGPWD")), std::string::npos);
}

TEST_F(ProgramTest, PanelLockFollowsTheDevice) {
    core_ui_hooks.lock_screen_open = [] { ++lock_opened; };
    core_ui_hooks.lock_screen_close = [] { ++lock_closed; };
    start({"--password", "pw"});
    ASSERT_TRUE(wait_full_read());
    text_command("CMD=CHGLOCK\nPWD=pw\nLOCK=ON");
    // Asks for the lock slot, so the store learns the state the text command has just set.
    dc_request(SLOT_PANEL_LOCK);
    ASSERT_TRUE(loop->run_until([] { return lock_opened == 1; }, 3000));
    EXPECT_TRUE(panel_locked);
    EXPECT_NE(dc_get(SLOT_PANEL_LOCK), 0);

    // No request follows this time: the change has to reach the program without the test asking
    // for it.
    sim->command("lock off");  // unlocked on the device itself
    ASSERT_TRUE(loop->run_until([] { return lock_closed == 1; }, 3000));
    EXPECT_FALSE(panel_locked);
}
