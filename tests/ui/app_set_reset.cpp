// The factory reset dialog in the running program against a simulator: the
// progress counter while the device has not confirmed, and the device's
// confirmation closing it.
#include "app_settings_fixture.h"
#include "core/dc_store.h"
#include "core/slot_address.h"
#include "core/slots.h"
#include "ui/screens/set_reset.h"

namespace {

class AppSetReset : public AppSettingsFixture {
protected:
    SetResetDialog* open_reset() {
        open_settings();
        click_grid(set_sys_state(), "RESET");
        return set_reset_dialog();
    }
    bool progress_ends(SetResetDialog* d, const char* end) {
        return run_until([&] { return d->progress->text().endsWith(QString::fromUtf8(end)); }, DEVICE_MS);
    }
};

TEST_F(AppSetReset, CounterRunsWhileTheDeviceIsSilent) {
    ASSERT_NO_FATAL_FAILURE(start_connected());
    SetResetDialog* d = open_reset();
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(d->layer->isVisible());
    EXPECT_TRUE(d->progress->isHidden());
    sim().command("silence 10000");  // the reset command is lost
    click(d->ok);
    EXPECT_FALSE(d->progress->isHidden());
    EXPECT_TRUE(d->question->isHidden());
    EXPECT_TRUE(d->buttons->isHidden());
    EXPECT_EQ(d->progress->text(), "Factory reset in progress...\nPlease wait a moment.");
    EXPECT_TRUE(progress_ends(d, "(0)"));
    EXPECT_TRUE(progress_ends(d, "(1)"));

    // Opened again: the question and the buttons, and the counter runs on.
    reset_dialog_open(set_active_screen());
    EXPECT_FALSE(d->question->isHidden());
    EXPECT_FALSE(d->buttons->isHidden());
    EXPECT_TRUE(d->counter->isActive());
    click(d->cancel);
    EXPECT_FALSE(d->layer->isVisible());
    EXPECT_FALSE(d->counter->isActive());
}

TEST_F(AppSetReset, DeviceConfirmationClosesTheDialog) {
    ASSERT_NO_FATAL_FAILURE(start_connected());
    const uint16_t fader = slot_of(KIND_INPUT, 2, CODE_FADER);
    dc_set_notify(fader, 345);
    ASSERT_TRUE(device_has(fader, 345));
    SetResetDialog* d = open_reset();
    click(d->ok);
    expect_toast("Factory settings restored successfully!\nThe device will restart automatically.");
    EXPECT_FALSE(d->layer->isVisible());
    EXPECT_FALSE(d->counter->isActive());
    EXPECT_TRUE(program_has(fader, dc_default(fader))) << "the program reads the reset device again";
}

}  // namespace
