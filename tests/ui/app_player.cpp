// The media page against the simulator with a generated USB disk: the scan
// fills the lists, the transport and taps reach the device, the page follows
// what the device plays.
#include <QElapsedTimer>

#include "app_player_fixture.h"
#include "ui/widgets/wdg_disc.h"

namespace {

constexpr int TYPE_MEDIA_COMMAND = 114;

const PlayerFile& file_at(int folder, int position) {
    return scr_player_current()->library[size_t(folder)].files[size_t(position)];
}

}  // namespace

TEST_F(PlayerFixture, ScanListsTheDiskAndTheTransportDrivesTheDevice) {
    const UsbDiskShape shape{100, 20, 50};
    const std::string disk = make_disk("scan_transport", shape);
    ASSERT_FALSE(disk.empty());
    ASSERT_NO_FATAL_FAILURE(start_on_player({"--usb", disk}));
    ASSERT_TRUE(wait_scan());

    EXPECT_EQ(st()->scanned, 2000);
    ASSERT_EQ(wdg_list_count(st()->folders), 100);
    EXPECT_STREQ(wdg_list_item(st()->folders, 0)->text, "Album 000");
    EXPECT_STREQ(wdg_list_item(st()->folders, 0)->suffix, "(20)");
    EXPECT_STREQ(wdg_list_item(st()->folders, 99)->text, "现场录音 099");
    EXPECT_EQ(st()->library[0].files[0].name.size(), size_t(PLAYER_FILE_NAME_MAX));

    click(st()->play);
    ASSERT_TRUE(wait_playing(file_at(0, 0).id));
    EXPECT_FALSE(st()->files->isHidden());
    EXPECT_EQ(st()->opened, 0);
    EXPECT_EQ(wdg_list_selected(st()->files), 0);
    EXPECT_EQ(text_of(st()->path), QStringLiteral("Album 000"));
    EXPECT_TRUE(QString::fromUtf8(wdg_list_item(st()->files, 0)->text).startsWith("1.000-00 A very long title"));
    EXPECT_TRUE(run_until([] { return st()->disc->is_turning(); }, STATUS_MS));
    EXPECT_TRUE(run_until([] { return st()->progress->value() > 0 && text_of(st()->time_now) != "00:00"; }, STATUS_MS));
    EXPECT_EQ(text_of(st()->time_total), QStringLiteral("00:50"));

    click(st()->next);
    EXPECT_TRUE(wait_playing(file_at(0, 1).id));
    EXPECT_EQ(wdg_list_selected(st()->files), 1);
    click(st()->prev);
    EXPECT_TRUE(wait_playing(file_at(0, 0).id));

    click(st()->repeat_button);
    EXPECT_TRUE(run_until([] { return st()->repeat_one; }, STATUS_MS));
    click(st()->play);
    EXPECT_TRUE(run_until([] { return !st()->playing && !st()->disc->is_turning(); }, STATUS_MS));

    click(st()->back);
    EXPECT_TRUE(st()->files->isHidden());
    EXPECT_EQ(text_of(st()->path), QStringLiteral("/"));
    click(st()->page_down);
    EXPECT_EQ(st()->folders->offset, -st()->folders->visible_height());
    EXPECT_TRUE(st()->touching);
}

// Three taps within the second: only the last file is asked for; browsing
// elsewhere ends ten seconds after the last touch.
TEST_F(PlayerFixture, QuickTapsPlayOnlyTheLastFileAndTheListsReturnToIt) {
    const std::string disk = make_disk("taps", {5, 10, 50});
    ASSERT_FALSE(disk.empty());
    ASSERT_NO_FATAL_FAILURE(start_on_player({"--usb", disk}));
    ASSERT_TRUE(wait_scan());
    tap_row(st()->folders, 2);
    ASSERT_EQ(st()->opened, 2);
    ASSERT_FALSE(st()->files->isHidden());

    const unsigned commands = sim().traffic().frames_of(TYPE_MEDIA_COMMAND);
    QElapsedTimer taps;
    taps.start();
    for (int row : {3, 5, 7}) tap_row(st()->files, row);
    ASSERT_LT(taps.elapsed(), 1000);
    ASSERT_TRUE(wait_playing(file_at(2, 7).id));
    EXPECT_EQ(sim().traffic().frames_of(TYPE_MEDIA_COMMAND), commands + 1);
    EXPECT_EQ(wdg_list_selected(st()->files), 7);

    // Ten seconds after the last touch the lists return to the playing file.
    click(st()->back);
    tap_row(st()->folders, 0);
    ASSERT_EQ(st()->opened, 0);
    ASSERT_TRUE(st()->touching);
    ASSERT_TRUE(run_until([] { return !st()->touching; }, 12000));
    EXPECT_EQ(st()->opened, 2);
    EXPECT_EQ(wdg_list_selected(st()->files), 7);
}

// Pulled during a scan: the scan stops, the lists empty and no scan starts
// while the disk is out; the next disk is scanned.
TEST_F(PlayerFixture, PullStopsTheScanAndPlugScansTheNewDisk) {
    const std::string big = make_disk("pull_big", {60, 20, 50});
    const std::string small = make_disk("pull_small", {3, 4, 50});
    ASSERT_FALSE(big.empty() || small.empty());
    ASSERT_NO_FATAL_FAILURE(start_on_player({"--usb", big}));
    ASSERT_TRUE(run_until([] { return st()->found > 20 && text_of(st()->scanned_label).toInt() > 0; }, SCAN_MS));
    sim().command("usb pull");
    ASSERT_TRUE(run_until([] { return !media_scanning(); }, STATUS_MS));
    EXPECT_TRUE(st()->scan_blocked);
    EXPECT_EQ(wdg_list_count(st()->folders), 0);
    EXPECT_EQ(wdg_list_count(st()->files), 0);
    EXPECT_TRUE(st()->library.empty());
    EXPECT_TRUE(st()->scan_counter->isHidden());

    sim().command("usb plug " + small);
    ASSERT_TRUE(wait_scan());
    EXPECT_EQ(st()->scanned, 12);
    EXPECT_EQ(wdg_list_count(st()->folders), 3);
}
