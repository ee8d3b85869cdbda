// The settings menu and the SYSTEM page in the running program against a
// simulator: the menu entries with and without the factory flag, the
// language choice in nativecfg.ini, the device name and firmware, and the
// factory page's levels.
#include "app_settings_fixture.h"
#include "core/dc_store.h"
#include "core/level_bits.h"
#include "core/slot_address.h"
#include "core/slots.h"
#include "ui/screens/set_copy.h"
#include "ui/screens/set_group.h"
#include "ui/screens/set_phones.h"
#include "ui/screens/set_record.h"
#include "ui/screens/set_scene.h"
#include "ui/screens/set_signal.h"

namespace {

class AppSetSystem : public AppSettingsFixture {
protected:
    // Reopens the settings each time, since the language buttons are set from the file when the
    // page is shown.
    SetSysState* open_language() {
        open_settings();
        SetSysState* st = set_sys_state();
        click_grid(st, "LANGUAGE");
        return st;
    }
};

// Counts rows that are not hidden themselves. isHidden() ignores whether a parent is on screen, so
// the count holds even when the page is not showing.
int visible_rows(const SetMenuState* st) {
    int n = 0;
    for (KObject* row : st->rows) n += !row->isHidden();
    return n;
}

TEST_F(AppSetSystem, FactoryEntryOnlyWithTheFactoryFlag) {
    ASSERT_NO_FATAL_FAILURE(start_connected());
    SetMenuState* st = open_settings();
    ASSERT_NE(st, nullptr);
    EXPECT_EQ(visible_rows(st), 6);
    EXPECT_TRUE(st->rows[0]->is_checked()) << "SYSTEM first";
    EXPECT_TRUE(st->title_bar->isHidden()) << "SYSTEM has no title";
    click(st->rows[3]);
    EXPECT_EQ(app_shown_id(app_page_in(brief_cont(), SCR_PAGE_SETTING)), SCR_PAGE_SET_MUTE_GROUP);
    EXPECT_FALSE(st->title_bar->isHidden());
    EXPECT_EQ(st->title->text(), "MUTE GROUP");

    app_flags.factory_menu = true;  // as when started with Shift held
    // The flag is looked at when the settings are shown, so the test leaves for another tab and
    // comes back. The menu's state object survives this, and st stays usable.
    click(tabs()->tabs[0]);
    open_settings();
    EXPECT_EQ(visible_rows(st), 7);
    EXPECT_TRUE(st->rows[3]->is_checked()) << "the chosen entry stays chosen";
    click(st->rows[SET_MENU_COUNT - 1]);
    EXPECT_EQ(app_shown_id(app_page_in(brief_cont(), SCR_PAGE_SETTING)), SCR_PAGE_FACTORY_MODE);
    EXPECT_EQ(st->title->text(), "工厂模式");
}

// Every menu entry and the SYSTEM page's RECORD and PHONES show their own
// page; SAVE SHOW and LOAD SHOW sit on the SYSTEM grid.
TEST_F(AppSetSystem, MenuAndSubPagesHostTheSettingsPages) {
    ASSERT_NO_FATAL_FAILURE(start_connected());
    SetMenuState* menu_st = open_settings();
    const scr_page_desc* menu_pages[] = {&set_scene_desc, &set_copy_desc, &set_mute_group_desc,
                                         &set_phantom_group_desc, &set_signal_desc};
    for (int row = 1; row <= 5; ++row) {
        click(menu_st->rows[row]);
        // Row 0 is SYSTEM and has no entry in menu_pages, hence row - 1: row 1 is compared with
        // the scene page and row 5 with the signal page.
        EXPECT_EQ(scr_current_page(app_page_in(brief_cont(), SCR_PAGE_SETTING), 0).desc, menu_pages[row - 1])
            << "row " << row;
    }
    click(menu_st->rows[0]);
    SetSysState* st = set_sys_state();
    const std::pair<const char*, const scr_page_desc*> subs[] = {{"RECORD", &set_record_desc},
                                                                  {"PHONES", &set_phones_desc}};
    for (const auto& [text, desc] : subs) {
        click_grid(st, text);
        // The pager that hosts a sub page is not assumed, so all of them are searched. The page
        // must also be visible, as a pager can hold a page that is not on screen.
        bool shown = false;
        for (int pager = 0; pager < SYS_SUB_COUNT; ++pager)
            shown |= scr_current_page(st->page, pager).desc == desc && scr_current_page(st->page, pager).page->isVisible();
        EXPECT_TRUE(shown) << text;
        // text is a plain character pointer; making one side a std::string compares the letters
        // and not the addresses. Closing the sub page brings the grid back for the next click.
        click(st->closes[text == std::string("RECORD") ? SYS_RECORD : SYS_PHONES]);
    }
    // SAVE SHOW and LOAD SHOW reach the host's file dialogs.
    static bool opened, saved;
    // The hooks below take lambdas without captures, which can reach only static variables.
    // Statics outlive a run, so both are cleared here.
    opened = saved = false;
    scr_hooks.show_file_open = [] { opened = true; };
    scr_hooks.show_file_save = [](const std::string&) { saved = true; };
    click_grid(st, "LOAD SHOW");
    EXPECT_TRUE(opened);
    click_grid(st, "SAVE SHOW");
    EXPECT_TRUE(run_until([] { return saved; }, 30000)) << "connected, the scenes are read first";
}

TEST_F(AppSetSystem, LanguageChoiceIsWrittenAndAsksForARestart) {
    // Written before the start, because the language is chosen then. The LANG under [other] must
    // neither count as the program's choice nor be changed by it.
    use_ini("[app]\nDEBUG=no\n[other]\nLANG=x\n");  // no LANG: English
    ASSERT_NO_FATAL_FAILURE(start_connected());
    SetSysState* st = open_language();
    EXPECT_TRUE(st->english->is_checked());
    EXPECT_FALSE(st->chinese->is_checked());
    EXPECT_TRUE(st->restart->isHidden());
    // Even the language in use is written and asks for a restart. The new line goes to the end of
    // [app], ahead of [other].
    click(st->english);  // the language in use, chosen again
    EXPECT_FALSE(st->restart->isHidden());
    EXPECT_EQ(ini_text(), "[app]\nDEBUG=no\nLANG=en\n[other]\nLANG=x\n");
    click(st->chinese);
    // The second choice replaces the LANG line that the first one added, so the section never
    // holds two.
    EXPECT_EQ(ini_text(), "[app]\nDEBUG=no\nLANG=zh-cn\n[other]\nLANG=x\n");
    EXPECT_STREQ(i18n_text("Setting"), "Setting") << "the language changes at the next start";
}

TEST_F(AppSetSystem, LanguageButtonsFollowTheFile) {
    // Without a LANG the English button is checked. An unknown value such as "fr" checks neither,
    // and so does "ZH-CN", because the comparison minds upper and lower case.
    struct Case {
        const char* ini;
        bool english, chinese;
    } cases[] = {
        {"[app]\nDEBUG=no\n", true, false},
        {"[app]\nLANG=zh-cn\n", false, true},
        {"[app]\nLANG=fr\n", false, false},
        {"[app]\nLANG=ZH-CN\n", false, false},
    };
    ASSERT_NO_FATAL_FAILURE(start_connected());
    for (const Case& c : cases) {
        use_ini(c.ini);
        SetSysState* st = open_language();
        EXPECT_EQ(st->english->is_checked(), c.english) << c.ini;
        EXPECT_EQ(st->chinese->is_checked(), c.chinese) << c.ini;
        // Leaves the SYSTEM tab so that the next round shows the page anew and reads the next
        // file.
        click(tabs()->tabs[0]);
    }
    use_ini("");
    open_language();
    click(set_sys_state()->chinese);
    EXPECT_EQ(ini_text(), "[app]\nLANG=zh-cn\n") << "a missing section is added";
}

TEST_F(AppSetSystem, VersionShowsTheDeviceAndRenamesIt) {
    // Started without the usual connection, as the simulator needs its own name option before the
    // program connects to it.
    ASSERT_NO_FATAL_FAILURE(start({{"--name", "unnamed"}}));
    ASSERT_NO_FATAL_FAILURE(connect_to(0));
    open_settings();
    SetSysState* st = set_sys_state();
    click_grid(st, "VERSION");
    // The device calls itself "unnamed": the program names it and shows the name.
    EXPECT_TRUE(run_until([&] { return st->firmware->text() == "1.0.0"; }, DEVICE_MS));
    EXPECT_EQ(st->device_name->text(), "KELVORA");
    EXPECT_TRUE(device_setting("DEVNAME", "KELVORA"));

    click(st->device_name);
    EXPECT_EQ(window_->native_edit()->echoMode(), QLineEdit::Normal);
    enter_text("Stage Left");
    EXPECT_EQ(st->device_name->text(), "Stage Left");
    EXPECT_TRUE(device_setting("DEVNAME", "Stage Left"));
    // An empty name is accepted like any other: the field stays empty and the device stores an
    // empty DEVNAME.
    type_into(st->device_name, "");
    EXPECT_EQ(st->device_name->text(), "");
    EXPECT_TRUE(device_setting("DEVNAME", ""));
    click(st->closes[SYS_VERSION]);
    EXPECT_EQ(wdg_page_stack_visible_index(st->stack), int(SYS_GRID));
}

TEST_F(AppSetSystem, FactoryPageSetsEveryLevelIncludingFlaggedOnes) {
    ASSERT_NO_FATAL_FAILURE(start_connected());
    // One level each from an input, an effect and an aux. They carry the off and pre bits on top
    // of 900, so a page that cleared just the level part would leave a value other than 0.
    const uint16_t flagged[] = {slot_of(KIND_INPUT, 3, 14), slot_of(KIND_FX, 1, 175),
                                slot_of(KIND_AUX, MAIN_R, CODE_FADER)};
    for (uint16_t s : flagged) dc_set_notify(s, uint16_t(LEVEL_OFF_BIT | LEVEL_PRE_BIT | 900));
    app_flags.factory_menu = true;
    SetMenuState* menu = open_settings();
    click(menu->rows[SET_MENU_COUNT - 1]);
    // The button has no member to reach it by, so it is found by its text; if several matched, the
    // last would be taken.
    WdgButton* all_off = nullptr;
    for (WdgButton* b :
         app_page_in(app_page_in(brief_cont(), SCR_PAGE_SETTING), SCR_PAGE_FACTORY_MODE)->findChildren<WdgButton*>())
        if (wdg_button_get_text(b) == "关闭所有音量") all_off = b;
    ASSERT_NE(all_off, nullptr);
    click(all_off);
    // Lists the expected slots independently of the page: for each input the fader and ten further
    // codes, for each effect the fader and the eight codes 173 to 180, then the aux and DCA
    // faders.
    std::vector<uint16_t> levels;
    for (int c = 0; c < INPUT_COUNT; ++c) {
        levels.push_back(slot_of(KIND_INPUT, c, CODE_FADER));
        for (int code : {13, 14, 15, 16, 17, 18, 19, 20, 25, 26}) levels.push_back(slot_of(KIND_INPUT, c, code));
    }
    for (int f = 0; f < FX_COUNT; ++f) {
        levels.push_back(slot_of(KIND_FX, f, CODE_FADER));
        for (int code = 173; code <= 180; ++code) levels.push_back(slot_of(KIND_FX, f, code));
    }
    for (int a = 0; a < AUX_COUNT; ++a) levels.push_back(slot_of(KIND_AUX, a, CODE_FADER));
    for (int d = 0; d < DCA_COUNT; ++d) levels.push_back(slot_of(KIND_DCA, d, CODE_FADER));
    // Stops at the first level that is not 0 and names its slot. This checks the local store; the
    // loop after it waits for the device, and only for the three flagged slots.
    for (uint16_t s : levels) ASSERT_EQ(dc_get(s), 0) << s;
    for (uint16_t s : flagged) EXPECT_TRUE(device_has(s, 0)) << s;
}

}  // namespace
