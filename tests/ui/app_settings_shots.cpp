// Pictures of the settings pages and dialogs, in each language
// (shots/settings/en, shots/settings/zh_cn): the menu with the SYSTEM grid,
// each sub-page, the network page with its SSID list, the password dialog,
// the lock screen, the factory reset dialog, the signal generator and the
// factory page.
#include "app_settings_fixture.h"
#include "ui/screens/set_lock_state.h"
#include "ui/screens/set_network_state.h"
#include "ui/screens/set_reset.h"

namespace {

class SettingsShots : public AppSettingsFixture, public ::testing::WithParamInterface<const char*> {
protected:
    void shot(const char* name) {
        const std::string lang = std::string(GetParam()) == "zh-cn" ? "zh_cn" : "en";
        save_picture(("shots/settings/" + lang).c_str(), name);
    }
    void sub(SetSysState* st, const char* button, SetSysSub shown, const char* name) {
        click_grid(st, button);
        shot(name);
        click(st->closes[shown]);
    }
};

TEST_P(SettingsShots, EveryPageAndDialog) {
    use_ini("[app]\n");
    ASSERT_NO_FATAL_FAILURE(start({{"--password", "1234"}}, GetParam()));
    ASSERT_NO_FATAL_FAILURE(connect_to(0));
    app_flags.factory_menu = true;
    SetMenuState* menu = open_settings();
    SetSysState* st = set_sys_state();
    shot("system");
    click_grid(st, "NETWORK");
    SetNetworkState* net = set_network_state();
    queries_answered();
    shot("network");
    click(net->station);
    click(net->wifi);
    click(net->refresh);
    ASSERT_TRUE(run_until([&] { return net->rows.size() == 3; }, DEVICE_MS));
    click(net->rows[0]);
    shot("network_ssid_list");
    click(net->list_cancel);
    click(net->ap);
    click(st->closes[SYS_NETWORK]);
    sub(st, "RECORD", SYS_RECORD, "record");
    sub(st, "PHONES", SYS_PHONES, "phones");
    click_grid(st, "LANGUAGE");
    click(GetParam() == std::string("en") ? st->english : st->chinese);
    shot("language");
    click(st->closes[SYS_LANGUAGE]);
    click_grid(st, "VERSION");
    ASSERT_TRUE(run_until([&] { return !st->firmware->text().isEmpty(); }, DEVICE_MS));
    shot("version");
    click(st->closes[SYS_VERSION]);
    click_grid(st, "LOCK");
    shot("lock");
    click(st->password);
    type_into(set_password_dialog()->boxes[PWD_CURRENT], "1234");
    shot("password_dialog");
    click(set_password_dialog()->cancel);
    click(st->lock);
    type_into(set_lock_screen()->password, "12");
    shot("lock_screen");
    click(set_lock_screen()->cancel);
    click(st->closes[SYS_LOCK]);
    click_grid(st, "RESET");
    shot("reset_question");
    sim().command("silence 2500");
    click(set_reset_dialog()->ok);
    shot("reset_progress");
    reset_dialog_close();  // its buttons are gone until it opens again
    click(menu->rows[5]);
    shot("signal");
    click(menu->rows[SET_MENU_COUNT - 1]);
    shot("factory");
}

INSTANTIATE_TEST_SUITE_P(Languages, SettingsShots, ::testing::Values("en", "zh-cn"),
                         [](const auto& info) { return std::string(info.param) == "en" ? "en" : "zh_cn"; });

}  // namespace
