// Pictures of the media page in each language (shots/player/<lang>/): the
// player during a scan and while playing, the recorder, Bluetooth and
// coaxial pages.
#include <QString>

#include "app_player_fixture.h"

namespace {

constexpr int SETTLE_MS = 300;  // the disc's arm and a few turns

class PlayerShots : public PlayerFixture, public ::testing::WithParamInterface<const char*> {
protected:
    void shot(const char* name) {
        const std::string lang = std::string(GetParam()) == "zh-cn" ? "zh_cn" : "en";
        save_picture(QString::fromStdString("shots/player/" + lang), QString::fromUtf8(name));
    }
};

TEST_P(PlayerShots, EverySourcePage) {
    const std::string disk = make_disk(std::string("shots_") + GetParam(), {100, 20, 200});
    ASSERT_FALSE(disk.empty());
    ASSERT_NO_FATAL_FAILURE(start_on_player({"--usb", disk}, GetParam()));
    ASSERT_TRUE(run_until([] { return st()->found > 60; }, SCAN_MS));
    shot("scanning");
    ASSERT_TRUE(run_until([] { return !media_scanning(); }, SCAN_MS));
    click(st()->play);
    ASSERT_TRUE(run_until([] { return st()->playing; }, STATUS_MS));
    click(st()->next);
    ASSERT_TRUE(run_until([] { return st()->current == 2 && text_of(st()->time_now) != "00:00"; }, STATUS_MS));
    run_for(SETTLE_MS);
    shot("playing");
    click(st()->back);
    shot("folders");

    // Each shown once the device reports its mode.
    const struct {
        const char* name;
        int mode;
    } sources[] = {{"player", 2}, {"recorder", 5}, {"bluetooth", 6}, {"coax", 10}};
    for (int i = 1; i < 4; ++i) {
        ASSERT_NO_FATAL_FAILURE(choose_source(i));
        const int mode = sources[i].mode;
        ASSERT_TRUE(run_until([i, mode] { return shown_source() == i && media_mode() == mode; }, STATUS_MS));
        shot(sources[i].name);
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, PlayerShots, ::testing::Values("en", "zh-cn"));

}  // namespace
