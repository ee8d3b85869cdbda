// The media page's sources: the drop-down, following the device's mode, the
// recorder, Bluetooth and coaxial pages, and the surface's media keys.
#include <QElapsedTimer>

#include "app_player_fixture.h"
#include "ui/kit/pictures.h"
#include "ui/widgets/wdg_button.h"
#include "ui/widgets/wdg_image.h"

namespace {

// Drives the media page through its source drop-down and the surface's keys, and checks that the
// shown page and the mode reported by the device end up agreeing. Each test makes a disk of its
// own, starts the program on the page and then goes on from the state the previous step left, so
// the steps can't be reordered. Changes that need the device are awaited with a time limit, while
// plain checks after a wait demand that the rest of the page changed together with the awaited
// value.
constexpr int PLAYER = 0, RECORDER = 1, BLUETOOTH = 2, COAX = 3;
constexpr int MODE_DISK = 2, MODE_RECORDER = 5, MODE_BLUETOOTH = 6, MODE_SPDIF = 10;

// Playing is read off the button's picture: the pause icon is up while a press would pause.
bool shows_pause(WdgImage* image) { return image->picture() == kit_picture("0:res/media/png_icon_pause.png"); }

}  // namespace

// The device keeps saying mode 2 (it hears nothing from the program): the
// chosen Bluetooth page stays for 3 s, then the page follows the device.
TEST_F(PlayerFixture, ChosenSourceHoldsThreeSecondsAgainstTheDevice) {
    const std::string disk = make_disk("follow", {1, 2, 50});
    ASSERT_FALSE(disk.empty());
    ASSERT_NO_FATAL_FAILURE(start_on_player({"--usb", disk}));
    // Both must hold before the link is cut, or the later return to PLAYER could be the page's
    // first arrival there.
    ASSERT_TRUE(run_until([] { return media_mode() == MODE_DISK && shown_source() == PLAYER; }, 2 * STATUS_MS));
    ASSERT_TRUE(run_until([] { return !media_scanning(); }, SCAN_MS));

    sim().command("loss 1 0");
    QElapsedTimer held;
    // Started before the choice, so the measured time can't come out shorter than the hold.
    held.start();
    ASSERT_NO_FATAL_FAILURE(choose_source(BLUETOOTH));
    EXPECT_EQ(shown_source(), BLUETOOTH);
    // A single STATUS_MS is 3000 ms and would run out just as the hold ends, so the limit is 6000
    // ms.
    ASSERT_TRUE(run_until([] { return shown_source() == PLAYER; }, 2 * STATUS_MS));
    EXPECT_GE(held.elapsed(), 2990);
    EXPECT_EQ(media_mode(), MODE_DISK);
    sim().command("loss 0 0");
}

TEST_F(PlayerFixture, RecorderBluetoothAndCoaxialPagesDriveTheDevice) {
    const std::string disk = make_disk("sources", {1, 2, 50});
    ASSERT_FALSE(disk.empty());
    ASSERT_NO_FATAL_FAILURE(start_on_player({"--usb", disk}));

    ASSERT_NO_FATAL_FAILURE(choose_source(RECORDER));
    ASSERT_TRUE(run_until([] { return media_mode() == MODE_RECORDER; }, STATUS_MS));
    click(st()->rec_button);
    ASSERT_TRUE(run_until([] { return st()->recording; }, STATUS_MS));
    EXPECT_EQ(wdg_button_get_text(st()->rec_button), QStringLiteral("stop"));
    EXPECT_TRUE(run_until([] { return text_of(st()->rec_time) != "00:00"; }, STATUS_MS));
    // The same button starts and stops; the wait for recording above makes this click a stop.
    click(st()->rec_button);
    ASSERT_TRUE(run_until([] { return !st()->recording; }, STATUS_MS));
    EXPECT_EQ(wdg_button_get_text(st()->rec_button), QStringLiteral("start"));
    EXPECT_EQ(text_of(st()->rec_time), QStringLiteral("00:00"));

    ASSERT_NO_FATAL_FAILURE(choose_source(BLUETOOTH));
    ASSERT_TRUE(run_until([] { return text_of(st()->bt_status) == "Connected"; }, STATUS_MS));
    EXPECT_EQ(st()->bt_status->resolved_style().text_color, 0x07E0);
    click(st()->bt_play);
    EXPECT_TRUE(run_until([] { return shows_pause(st()->bt_play); }, STATUS_MS));
    sim().command("phone off");
    EXPECT_TRUE(run_until([] { return text_of(st()->bt_status) == "Disconnected"; }, STATUS_MS));
    // Not awaited: the icon must have changed by the time the label reads Disconnected.
    EXPECT_FALSE(shows_pause(st()->bt_play));

    ASSERT_NO_FATAL_FAILURE(choose_source(COAX));
    ASSERT_TRUE(run_until([] { return media_mode() == MODE_SPDIF && media_state() == 2; }, STATUS_MS));
    EXPECT_EQ(shown_source(), COAX);
}

// The surface's source keys open the page on their source; the play key
// starts and pauses the disk.
TEST_F(PlayerFixture, SurfaceKeysOpenTheSourcesAndPlay) {
    const std::string disk = make_disk("keys", {1, 3, 50});
    ASSERT_FALSE(disk.empty());
    ASSERT_NO_FATAL_FAILURE(start_on_player({"--usb", disk}));
    ASSERT_TRUE(run_until([] { return media_mode() == MODE_DISK; }, STATUS_MS));
    // Leaves the media tab, so that the key has to open the page as well as pick the source.
    click(tabs()->tabs[0]);
    sim().command("key 71");
    ASSERT_TRUE(run_until([] { return app_shown_id(brief_cont()) == SCR_PAGE_PLAYER && shown_source() == BLUETOOTH; },
                          STATUS_MS));
    EXPECT_TRUE(run_until([] { return media_mode() == MODE_BLUETOOTH; }, STATUS_MS));
    sim().command("key 69");
    ASSERT_TRUE(run_until([] { return media_mode() == MODE_DISK && shown_source() == PLAYER; }, 2 * STATUS_MS));
    ASSERT_TRUE(run_until([] { return !media_scanning(); }, SCAN_MS));
    sim().command("key 66");
    EXPECT_TRUE(run_until([] { return st()->playing; }, STATUS_MS));
    // The same key again: it pauses only because playing was awaited first.
    sim().command("key 66");
    EXPECT_TRUE(run_until([] { return !st()->playing; }, STATUS_MS));
}
