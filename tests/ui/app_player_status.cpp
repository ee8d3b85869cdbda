// The media page's reading of the device's status frames, fed as received
// frames while the simulator runs beside them (its own statuses say
// Bluetooth without a disk, so they carry no play information).
#include <array>

#include "app_player_fixture.h"
#include "link/frame.h"

namespace {

constexpr uint8_t TYPE_MEDIA_STATUS = 113;

void feed(const std::array<uint8_t, 12>& payload) {
    uint8_t frame[17];
    link_frame_build(frame, sizeof frame, TYPE_MEDIA_STATUS, payload.data(), int(payload.size()));
    media_on_status(frame, sizeof frame);
    scr_param_frame_flush();
}

// A player status: USB disk, playing, total and current file, time, format.
void play_info(int total, int minutes, int seconds, int format) {
    feed({2, 2, 2, 0, 0, uint8_t(total), uint8_t(total >> 8), 1, 0, uint8_t(minutes), uint8_t(seconds),
          uint8_t(format << 4)});
}

void time_info(int seconds, uint32_t file_id) {
    feed({0x80, uint8_t(seconds), 3, 20, uint8_t(file_id >> 24), uint8_t(file_id >> 16), uint8_t(file_id >> 8),
          uint8_t(file_id), 0, 0, 0, 0});
}

}  // namespace

TEST_F(PlayerFixture, SecondsFromFiftyNineToZeroAdvanceTheMinuteOnce) {
    ASSERT_NO_FATAL_FAILURE(start_on_player({}));
    play_info(0, 0, 58, 1);
    time_info(59, 7);
    time_info(0, 7);
    EXPECT_EQ(text_of(st()->time_now), QStringLiteral("01:00"));
    EXPECT_EQ(text_of(st()->time_total), QStringLiteral("03:20"));
    EXPECT_EQ(st()->progress->value(), 60 * 100 / 200);

    // A play information that moved the minute already: the wrap adds nothing.
    time_info(59, 7);
    play_info(0, 2, 59, 1);
    time_info(0, 7);
    EXPECT_EQ(text_of(st()->time_now), QStringLiteral("02:00"));
}

TEST_F(PlayerFixture, FormatBadgeNamesOnlyKnownFormats) {
    ASSERT_NO_FATAL_FAILURE(start_on_player({}));
    const struct {
        int format;
        const char* badge;
    } cases[] = {{1, "MP3"}, {0, ""}, {5, "FLAC"}, {6, ""}, {2, "WAV"}, {3, "WMA"}, {4, "APE"}};
    for (const auto& c : cases) {
        play_info(0, 0, 1, c.format);
        EXPECT_EQ(text_of(st()->format), QString::fromUtf8(c.badge)) << c.format;
    }
}

// 118 files scanned: a total of 120 starts a scan, a total of 118 does not.
TEST_F(PlayerFixture, OnlyATotalOtherThanTheScannedCountStartsAScan) {
    const std::string disk = make_disk("totals", {2, 59, 50});
    ASSERT_FALSE(disk.empty());
    ASSERT_NO_FATAL_FAILURE(start_on_player({"--usb", disk}));
    ASSERT_TRUE(wait_scan());
    ASSERT_EQ(st()->scanned, 118);

    play_info(118, 0, 1, 1);
    EXPECT_FALSE(media_scanning());
    play_info(120, 0, 1, 1);
    EXPECT_TRUE(media_scanning());
    EXPECT_FALSE(st()->scan_counter->isHidden());
    EXPECT_EQ(text_of(st()->scan_total_label), QStringLiteral("120"));
    ASSERT_TRUE(run_until([] { return !media_scanning(); }, SCAN_MS));
    EXPECT_EQ(st()->scanned, 118);
    EXPECT_EQ(wdg_list_count(st()->folders), 2);
}
