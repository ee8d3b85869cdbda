// The password dialog and the lock screen in the running program against a
// simulator with a panel password: the entry rules, the change of password,
// locking and unlocking through the device, the surface's lock key, and no
// password in the link's traces.
#include <gtest/gtest.h>

#include "app_settings_fixture.h"
#include "core/panel_lock.h"
#include "core/slots.h"
#include "link/link_config.h"
#include "ui/screens/set_lock_state.h"

namespace {

constexpr int LOCK_KEY = 63;
constexpr int TYPE_SURFACE_EVENT = 96;

class AppSetLock : public AppSettingsFixture {
protected:
    void start_locked_device() {
        ASSERT_NO_FATAL_FAILURE(start({{"--password", "1234"}}));
        ASSERT_NO_FATAL_FAILURE(connect_to(0));
    }
    void TearDown() override {
        link_config.trace_tx = link_config.trace_rx = false;
        AppSettingsFixture::TearDown();
    }
    SetPasswordDialog* open_dialog() {
        open_settings();
        SetSysState* st = set_sys_state();
        click_grid(st, "LOCK");
        click(st->password);
        return set_password_dialog();
    }
    bool screen_shown() { return set_lock_screen() && set_lock_screen()->layer->isVisible(); }
    bool lock_slot(unsigned v) { return device_has(SLOT_PANEL_LOCK, v) && program_has(SLOT_PANEL_LOCK, v); }
};

TEST_F(AppSetLock, EntryRefusesLongPasswordsAndSpaces) {
    ASSERT_NO_FATAL_FAILURE(start_locked_device());
    SetPasswordDialog* d = open_dialog();
    ASSERT_NE(d, nullptr);
    SetField* current = d->boxes[PWD_CURRENT];
    click(current);
    EXPECT_EQ(window_->native_edit()->echoMode(), QLineEdit::Password) << "the field masks what is typed";
    enter_text("12345678");
    EXPECT_EQ(current->label()->text(), "********");
    type_into(current, "123456789");
    expect_toast("Password length must not exceed 8 characters.");
    EXPECT_EQ(current->text(), "12345678") << "the box keeps its text";
    type_into(d->boxes[PWD_NEW], "ab cd");
    expect_toast("Password cannot contain spaces.");
    EXPECT_EQ(d->boxes[PWD_NEW]->text(), "");
    // Nine characters are refused on the lock screen too; spaces are not.
    click(d->cancel);
    click(set_sys_state()->lock);
    ASSERT_TRUE(screen_shown());
    type_into(set_lock_screen()->password, "a b c d e");
    expect_toast("Password length must not exceed 8 characters.");
    type_into(set_lock_screen()->password, "a b");
    EXPECT_EQ(set_lock_screen()->password->text(), "a b");
    click(set_lock_screen()->cancel);
    EXPECT_FALSE(screen_shown());
}

TEST_F(AppSetLock, PasswordChangeGoesToTheDevice) {
    ASSERT_NO_FATAL_FAILURE(start_locked_device());
    SetPasswordDialog* d = open_dialog();
    ASSERT_NE(d, nullptr);
    type_into(d->boxes[PWD_NEW], "1234");
    type_into(d->boxes[PWD_CONFIRM], "12345");
    const unsigned commands = frames_sent(TYPE_COMMAND);
    click(d->change);
    expect_toast("Passwords do not match. Please try again.");
    EXPECT_EQ(frames_sent(TYPE_COMMAND), commands) << "a mismatch sends nothing";

    // A wrong current password: the device refuses, the dialog stays.
    type_into(d->boxes[PWD_CONFIRM], "1234");
    type_into(d->boxes[PWD_CURRENT], "9999");
    click(d->change);
    expect_toast("CHANGE PASSWORD FAIL!");
    EXPECT_TRUE(d->layer->isVisible());

    link_config.trace_tx = link_config.trace_rx = true;
    ::testing::internal::CaptureStdout();
    type_into(d->boxes[PWD_CURRENT], "1234");
    type_into(d->boxes[PWD_NEW], "s3cret");
    type_into(d->boxes[PWD_CONFIRM], "s3cret");
    click(d->change);
    const bool changed = shows_soon("CHANGE PASSWORD SUCCESS!");
    const std::string traces = ::testing::internal::GetCapturedStdout();
    EXPECT_TRUE(changed);
    wdg_toast_hide();
    EXPECT_FALSE(d->layer->isVisible()) << "a success closes the dialog";
    EXPECT_NE(traces.find("S: "), std::string::npos);
    EXPECT_EQ(traces.find("733363726574"), std::string::npos) << "the new password's bytes in a trace";
    EXPECT_EQ(traces.find("s3cret"), std::string::npos);

    // The device takes the new password for locking.
    click(set_sys_state()->lock);
    type_into(set_lock_screen()->password, "s3cret");
    click(set_lock_screen()->lock);
    EXPECT_TRUE(lock_slot(1));
}

TEST_F(AppSetLock, LockScreenFollowsThePanelLock) {
    ASSERT_NO_FATAL_FAILURE(start_locked_device());
    open_settings();
    SetSysState* sys = set_sys_state();
    click_grid(sys, "LOCK");
    click(sys->lock);
    SetLockScreen* ls = set_lock_screen();
    ASSERT_TRUE(screen_shown());
    EXPECT_FALSE(ls->cancel->isHidden());
    EXPECT_EQ(wdg_button_get_text(ls->lock), "Lock");
    type_into(ls->password, "0000");
    click(ls->lock);
    expect_toast("fail!");
    EXPECT_FALSE(panel_locked);

    // The device locks the panel (0 -> 1): the locked form, without Cancel.
    sim().command("lock on");
    ASSERT_TRUE(run_until([&] { return panel_locked; }, DEVICE_MS));
    EXPECT_TRUE(screen_shown());
    EXPECT_TRUE(ls->cancel->isHidden());
    EXPECT_EQ(wdg_button_get_text(ls->lock), "Unlock");
    EXPECT_EQ(ls->password->text(), "");

    // The surface's lock key while locked sends nothing: the program echoes each
    // key event after handling it, so a command for the first key would come
    // before the second echo.
    const unsigned commands = frames_sent(TYPE_COMMAND);
    const unsigned events = frames_sent(TYPE_SURFACE_EVENT);
    sim().command("key " + std::to_string(LOCK_KEY));
    sim().command("key " + std::to_string(LOCK_KEY));
    EXPECT_TRUE(device_got(TYPE_SURFACE_EVENT, events + 2));
    EXPECT_EQ(frames_sent(TYPE_COMMAND), commands);

    // Unlocked with the password, through the device (1 -> 0).
    type_into(ls->password, "1234");
    click(ls->lock);
    EXPECT_TRUE(run_until([&] { return !screen_shown(); }, DEVICE_MS));
    EXPECT_FALSE(panel_locked);
    EXPECT_EQ(sim().value(SLOT_PANEL_LOCK), 0u);
}

TEST_F(AppSetLock, SurfaceLockKeyLocksAtOnce) {
    ASSERT_NO_FATAL_FAILURE(start_locked_device());
    sim().command("key " + std::to_string(LOCK_KEY));
    ASSERT_TRUE(run_until([&] { return screen_shown(); }, DEVICE_MS));
    EXPECT_TRUE(set_lock_screen()->cancel->isHidden());
    EXPECT_TRUE(lock_slot(1));
    sim().command("lock off");
    EXPECT_TRUE(run_until([&] { return !screen_shown(); }, DEVICE_MS));
    EXPECT_FALSE(panel_locked);
}

}  // namespace
