// The main screen: the page tree at start, announcements down the visible
// branch, the overview's tabs and status icon.
#include "core/dc_hooks.h"
#include "core/slot_address.h"
#include "core/slots.h"
#include "tests/ui/kit_pointer.h"
#include "tests/ui/save_picture.h"
#include "tests/ui/scr_fixture.h"
#include "ui/kit/layers.h"
#include "ui/screens/scr_param_frame.h"
#include "ui/screens/scr_brief_cont_state.h"
#include "ui/screens/scr_icon.h"
#include "ui/screens/scr_offline_banner.h"
#include "ui/widgets/wdg_button.h"
#include "values/i18n.h"

namespace {

// Works the main screen by taps, navigation calls and hooks, then checks which page each pager
// shows, which tab is checked and which calls the pages recorded. Pages nest in three levels: the
// root shows home, home shows the overview or an editor, and the frame inside shows the page
// itself. Parameter changes wait for scr_param_frame_flush, while names and scenes arrive at once.
// Records grow during a test, so they are emptied before a comparison that should cover only later
// calls.
constexpr int kLayerLampFirst = 83;  // the surface's layer key lamps, bank 0 first

class ScrMain : public ScrScreen {
protected:
    // Takes the state of whatever page home shows at that moment, so call it only while that page
    // is brief_cont, not with an editor open.
    ScrBriefContState* brief() { return scr_page_state<ScrBriefContState>(scr_current_page(scr_home(), 0).page); }
    // Gives the first checked tab, or -1 with none; a second checked tab would go unnoticed.
    int checked_tab() {
        for (int i = 0; i < SCR_TAB_COUNT; ++i)
            if (brief()->tabs[i]->is_checked()) return i;
        return -1;
    }
};

TEST_F(ScrMain, RegistryHoldsEveryPageUnderItsId) {
    const std::pair<int, const char*> pages[] = {
        {1, "home"},        {2, "brief_cont"},      {3, "brief_channel"},      {4, "brief_fader"},
        {5, "edit_cont"},   {6, "edit_input"},      {7, "edit_efx"},           {8, "edit_output"},
        {9, "edit_dca"},    {14, "player"},         {15, "setting"},           {16, "set_scene"},
        {17, "set_copy"},   {19, "set_mute_group"}, {20, "set_phantom_group"}, {21, "set_record"},
        {22, "set_phones"}, {23, "set_monitor"},    {24, "network"},           {25, "signal"},
        {28, "set_sys"},    {30, "factory_mode"}};
    for (auto [id, name] : pages) {
        // Must be an ASSERT, as the next lines read through the pointer. Ids left out of the list,
        // such as 10 to 13, are not checked.
        ASSERT_NE(scr_page_table[id], nullptr) << id;
        EXPECT_EQ(scr_page_table[id]->id, id);
        EXPECT_STREQ(scr_page_table[id]->name, name);
        EXPECT_NE(scr_page_table[id]->create, nullptr) << name;
    }
}

TEST_F(ScrMain, StartsOnTheChannelOverviewOfBankZero) {
    EXPECT_STREQ(current_name(root), "home");
    EXPECT_STREQ(current_name(scr_home()), "brief_cont");
    EXPECT_STREQ(current_name(frame()), "brief_channel");
    EXPECT_TRUE(core_ui_hooks.page_exists());
    const char* texts[SCR_TAB_COUNT] = {"CH1-8",  "CH9-16", "CH17-24", "DIGI-FX", "AUX1-8",
                                        "DCA1-4", "FADER",  "MEDIA",   "SYSTEM"};
    for (int i = 0; i < SCR_TAB_COUNT; ++i) EXPECT_EQ(wdg_button_get_text(brief()->tabs[i]), texts[i]);
    EXPECT_EQ(checked_tab(), 0);
}

TEST_F(ScrMain, AnnouncementsReachOnlyTheVisibleBranch) {
    dc_hooks.page_param_changed(100, 5, 1);
    // Without the flush the slot change would still be waiting and would miss its place before the
    // name and the scene.
    scr_param_frame_flush();
    core_ui_hooks.on_channel_name(3, "Kick");
    core_ui_hooks.on_scene_name(2, "Show");
    EXPECT_EQ(record(SCR_PAGE_BRIEF_CHANNEL).calls, (std::vector<std::string>{"slot100", "name3", "scene2"}));

    scr_open_editor(KIND_INPUT, 3);
    // Opening the editor makes page calls of its own, so both records start empty only after it.
    record(SCR_PAGE_BRIEF_CHANNEL) = {};
    record(SCR_PAGE_EDIT_INPUT) = {};
    dc_hooks.page_param_changed(101, 5, 0);
    scr_param_frame_flush();
    core_ui_hooks.on_channel_name(3, "Kick");
    core_ui_hooks.on_scene_name(2, "Show");  // the editor frame takes no scene names
    EXPECT_TRUE(record(SCR_PAGE_BRIEF_CHANNEL).calls.empty());
    EXPECT_EQ(record(SCR_PAGE_EDIT_INPUT).calls, (std::vector<std::string>{"slot101", "name3"}));
}

TEST_F(ScrMain, BankTabSetsTheBankAndRefreshesTheSurface) {
    tap(brief()->tabs[2]);
    EXPECT_EQ(scr_current_bank, 2);
    EXPECT_TRUE(lamp_is_on(kLayerLampFirst + 2));
    EXPECT_FALSE(lamp_is_on(kLayerLampFirst));
    // A bank tab passes -1, where scr_open_channel_page passes a channel number.
    EXPECT_EQ(record(SCR_PAGE_BRIEF_CHANNEL).params.back(), -1);

    tap(brief()->tabs[SCR_TAB_FADER]);
    EXPECT_STREQ(current_name(frame()), "brief_fader");
    EXPECT_EQ(scr_current_bank, 2);
    // The bank is 2 already, yet the tap must still leave the fader page and bring the channel
    // page back.
    tap(brief()->tabs[2]);
    EXPECT_EQ(record(SCR_PAGE_BRIEF_CHANNEL).calls.back(), "param");
    EXPECT_EQ(record(SCR_PAGE_BRIEF_FADER).calls.back(), "leave");
}

TEST_F(ScrMain, NavigationHighlightsItsTab) {
    scr_open_player(3);
    EXPECT_EQ(checked_tab(), SCR_TAB_MEDIA);
    EXPECT_EQ(record(SCR_PAGE_PLAYER).params, std::vector<int>{3});
    scr_open_settings();
    EXPECT_EQ(checked_tab(), SCR_TAB_SYSTEM);
    EXPECT_STREQ(current_name(frame()), "setting");
    EXPECT_EQ(surface_hooks.shown().view, VIEW_SETTINGS);
    // Channels count from 0: 20 / 8 gives bank 2, the CH17-24 tab. The page receives the full 20,
    // not the place within the bank.
    scr_open_channel_page(20);  // input 21: bank 2
    EXPECT_EQ(checked_tab(), 2);
    EXPECT_EQ(scr_current_bank, 2);
    EXPECT_EQ(record(SCR_PAGE_BRIEF_CHANNEL).params.back(), 20);
}

TEST_F(ScrMain, OfflineBannerInBothLanguagesLetsTouchesThrough) {
    layers_attach(&display);
    i18n_init(i18n_languages);
    for (auto [lang, text] : {std::pair{"en", "Disconnected"}, std::pair{"zh-cn", "已断开"}}) {
        SCOPED_TRACE(lang);
        ASSERT_EQ(i18n_set_locale(lang), 0);
        core_ui_hooks.show_online(false);
        ASSERT_TRUE(scr_offline_banner_shown());
        auto* banner = top_layer()->findChild<KLabel*>(QString(), Qt::FindDirectChildrenOnly);
        EXPECT_EQ(banner->text(), QString::fromUtf8(text));
        kobject_update_layout(&display);
        EXPECT_EQ(banner->mapTo(&display, QPoint(0, 0)).y(), 6);
        // One pixel of slack, because QRect::center() rounds down when the width is even.
        EXPECT_LE(std::abs(banner->geometry().center().x() - display.width() / 2), 1);
        save_picture(&display, "scr_render", QString("offline_banner_") + lang);
        // Hiding the banner makes the next language start with a new showing.
        core_ui_hooks.show_online(true);
        EXPECT_FALSE(scr_offline_banner_shown());
    }
    // The locale is shared by the whole program, so it goes back to English for what follows.
    i18n_set_locale("en");

    // A press on the banner reaches the tab underneath.
    core_ui_hooks.show_online(false);
    kobject_update_layout(&display);
    auto* banner = top_layer()->findChild<KLabel*>(QString(), Qt::FindDirectChildrenOnly);
    const QPoint at = banner->mapTo(&display, banner->rect().center());
    // Finds the tab below the banner's centre by comparing both in display coordinates, so the
    // test does not depend on which tab that is.
    int under = -1;
    for (int i = 0; i < SCR_TAB_COUNT; ++i)
        if (QRect(brief()->tabs[i]->mapTo(&display, QPoint(0, 0)), brief()->tabs[i]->size()).contains(at)) under = i;
    ASSERT_GE(under, 0);
    // If this tab were checked already, the click would prove nothing.
    ASSERT_NE(checked_tab(), under);
    // Clicks a point on the display instead of a chosen widget, so the banner could take the press
    // if it did not let touches through.
    KitPointer(display).click(at);
    EXPECT_EQ(checked_tab(), under);
    core_ui_hooks.show_online(true);
}

TEST_F(ScrMain, StatusIconFollowsTheLinkAndOpensTheDeviceList) {
    ScrIcon* icon = brief()->status_icon;
    core_ui_hooks.show_online(true);
    EXPECT_EQ(icon->path(), "0:res/setting/png_icon_wifi_conn.png");
    EXPECT_EQ(icon->colour(), 0x57EF);
    core_ui_hooks.show_online(false);
    EXPECT_EQ(icon->path(), "0:res/setting/png_icon_wifi_disconn.png");
    EXPECT_EQ(icon->colour(), 0xF800);

    // Leaves the channel page first; otherwise the return to it after the tap could not be seen.
    scr_open_settings();
    tap(brief()->status_holder);
    EXPECT_EQ(device_list_opened, 1);
    EXPECT_STREQ(current_name(frame()), "brief_channel");
    EXPECT_EQ(checked_tab(), 0);
}

}  // namespace
