// The global bar: built only with its flag, above the root pager; fader
// levels on the right mini bar; the online icon; the tab selection.

#include "ui/screens/scr_global_bar.h"
#include "core/app_flags.h"
#include "core/dc_store.h"
#include "core/level_bits.h"
#include "core/slot_address.h"
#include "core/slots.h"
#include "tests/ui/save_picture.h"
#include "tests/ui/scr_fixture.h"
#include "ui/screens/scr_param_frame.h"
#include "ui/screens/scr_icon.h"
#include "ui/widgets/wdg_bar.h"

namespace {

// Drives the global bar with slot writes, link changes and taps, then reads its bars, icon and
// tabs. The ScrGbar fixture raises the bar's flag before the screen is built, keeps the one bar it
// finds under the root, and lowers the flag after teardown, because the flag outlives a test.
// Fader changes wait for a frame, so a test flushes the parameter frame before it reads the bars.
QList<ScrGlobalBar*> bars_of(KObject* root) {
    return root->findChildren<ScrGlobalBar*>(QString(), Qt::FindDirectChildrenOnly);
}

// Runs on the base fixture, which is why ScrGbar must lower the flag when it is done: a flag left
// up would put a bar here.
TEST_F(ScrScreen, NoGlobalBarWithoutItsFlag) { EXPECT_TRUE(bars_of(root).isEmpty()); }

class ScrGbar : public ScrScreen {
protected:
    // The flag has to be up before ScrScreen::SetUp, which builds the tree that is searched below.
    // The link slots start at 0 so that values from an earlier test play no part.
    void SetUp() override {
        app_flags.global_bar = true;
        dc_store_raw(SLOT_INPUT_LINKS, 0);
        dc_store_raw(SLOT_AUX_LINKS, 0);
        ScrScreen::SetUp();
        // A fatal failure here makes gtest skip the test body, so no test runs with a null gbar.
        ASSERT_EQ(bars_of(root).size(), 1);
        gbar = bars_of(root).front();
    }
    void TearDown() override {
        ScrScreen::TearDown();
        app_flags.global_bar = false;
    }

    // Values tab by tab, bar by bar, 31 in all. Comparing the whole list also catches a write that
    // moves a second bar.
    std::vector<int> levels() const {
        std::vector<int> v;
        for (int t = 0; t < ScrGlobalBar::kLevelTabs; ++t)
            for (int b = 0; b < gbar->bar_count(t); ++b) v.push_back(gbar->bar(t, b)->value());
        return v;
    }
    // Index of a bar in levels().
    int flat(int tab, int bar) const {
        int n = bar;
        // Adds the bars of the tabs before: tab 2, bar 1 is 8 + 8 + 1 = 17.
        for (int t = 0; t < tab; ++t) n += gbar->bar_count(t);
        return n;
    }
    // Returns each checked tab, not just the first, so two tabs checked at once fail a comparison.
    std::vector<int> checked() const {
        std::vector<int> v;
        for (int t = 0; t < ScrGlobalBar::kTabCount; ++t)
            if (gbar->tab(t)->is_checked()) v.push_back(t);
        return v;
    }
    void expect_home_unchanged() {
        EXPECT_STREQ(current_name(root), "home");
        EXPECT_STREQ(current_name(scr_home()), "brief_cont");
        EXPECT_STREQ(current_name(frame()), "brief_channel");
        EXPECT_EQ(scr_current_bank, 0);
    }

    ScrGlobalBar* gbar = nullptr;
};

TEST_F(ScrGbar, SitsAboveTheRootPagerAcrossTheDisplay) {
    const QObjectList children = root->children();
    // children() can also hold layouts and other non-widgets, hence the search for the first
    // widget.
    auto first = std::find_if(children.begin(), children.end(), [](QObject* o) { return o->isWidgetType(); });
    ASSERT_NE(first, children.end());
    EXPECT_EQ(*first, gbar);
    ScrPager* pager = root->findChild<ScrPager*>(QString(), Qt::FindDirectChildrenOnly);
    ASSERT_NE(pager, nullptr);
    EXPECT_EQ(gbar->geometry(), QRect(4, 4, 1272, 64));
    EXPECT_EQ(pager->geometry(), QRect(4, 68, 1272, 728));

    const int counts[] = {8, 8, 5, 8, 2};
    for (int t = 0; t < ScrGlobalBar::kLevelTabs; ++t) {
        ASSERT_EQ(gbar->bar_count(t), counts[t]);
        for (int b = 0; b < counts[t]; ++b) EXPECT_EQ(gbar->bar(t, b)->max(), 1300);  // +10 dB
    }
    EXPECT_EQ(gbar->tab(ScrGlobalBar::kLevelTabs - 1)->width(), 32);
    EXPECT_EQ(gbar->tab(ScrGlobalBar::kSystemTab)->width(), 112);
    const QRect icon = gbar->online_holder()->geometry();
    // QRect::right() is the last pixel inside, so width - 3 leaves two pixels free at the end.
    EXPECT_EQ(icon.right(), gbar->width() - 3);  // the spacer pushes it to the end
}

TEST_F(ScrGbar, FaderWritesMoveExactlyTheirBar) {
    // Tab 2 is the mixed one: inputs 16 and 18, then both FX channels, then input 20. The rows
    // with tab -1 must leave the whole list as it was.
    struct Case {
        int kind, channel, tab, bar;  // tab -1: no bar
    } cases[] = {
        {KIND_INPUT, 0, 0, 0},    {KIND_INPUT, 7, 0, 7},   {KIND_INPUT, 8, 1, 0},   {KIND_INPUT, 15, 1, 7},
        {KIND_INPUT, 16, 2, 0},   {KIND_INPUT, 18, 2, 1},  {KIND_INPUT, 20, 2, 4},  {KIND_FX, 0, 2, 2},
        {KIND_FX, 1, 2, 3},       {KIND_AUX, 0, 3, 0},     {KIND_AUX, 7, 3, 7},     {KIND_AUX, MAIN_L, 4, 0},
        {KIND_AUX, MAIN_R, 4, 1}, {KIND_INPUT, 17, -1, 0}, {KIND_INPUT, 21, -1, 0}, {KIND_INPUT, DIGI_LEFT, -1, 0},
        {KIND_DCA, 0, -1, 0},
    };
    uint16_t value = 600;
    for (const Case& c : cases) {
        std::vector<int> expected = levels();
        // A new value for each case, from 617 to 889, so a bar still showing an earlier write
        // cannot pass, and all stay below the maximum of 1300.
        value += 17;
        if (c.tab >= 0) expected[size_t(flat(c.tab, c.bar))] = value;
        dc_set_notify(slot_of(c.kind, c.channel, CODE_FADER), value);
        scr_param_frame_flush();
        EXPECT_EQ(levels(), expected) << c.kind << " " << c.channel;
    }

    const std::vector<int> before = levels();
    dc_set_notify(slot_of(KIND_INPUT, 0, CODE_IN_PAN), 40);  // no fader slot
    dc_set_notify(2772, 900);                                // a fader-type system slot
    scr_param_frame_flush();
    EXPECT_EQ(levels(), before);
}

TEST_F(ScrGbar, OnlineIconFollowsTheLinkAndOpensTheDeviceList) {
    struct Look {
        bool online;
        const char* path;
        uint16_t colour;
    } looks[] = {{true, "0:res/common/img_online.png", 0x07E0}, {false, "0:res/common/img_offline.png", 0xF800}};
    for (const Look& l : looks) {
        core_ui_hooks.show_online(l.online);
        EXPECT_EQ(gbar->online_icon()->path(), l.path);
        EXPECT_EQ(gbar->online_icon()->colour(), l.colour);
    }

    tap(gbar->online_holder());
    EXPECT_EQ(device_list_opened, 1);
    expect_home_unchanged();
}

TEST_F(ScrGbar, TabsSelectExclusivelyAndNavigateNowhere) {
    EXPECT_TRUE(checked().empty());
    for (int t = 0; t <= ScrGlobalBar::kMediaTab; ++t) {
        tap(gbar->tab(t));
        EXPECT_EQ(checked(), std::vector<int>{t});
    }
    tap(gbar->tab(ScrGlobalBar::kSystemTab));  // not one of the group
    // Media stays checked because it was the last tab tapped in the loop.
    EXPECT_EQ(checked(), std::vector<int>{ScrGlobalBar::kMediaTab});
    tap(gbar->tab(1));
    EXPECT_EQ(checked(), std::vector<int>{1});
    expect_home_unchanged();
    // A tap on the bar must not even send the visible page a parameter.
    EXPECT_TRUE(record(SCR_PAGE_BRIEF_CHANNEL).calls.empty());
    EXPECT_EQ(device_list_opened, 0);
}

// A picture of the bar over the main screen, to look at.
TEST_F(ScrGbar, RendersOverTheMainScreen) {
    const int levels_db[] = {0, -10, 5, -30, 10, -60, 0, -5};
    for (int c = 0; c < 8; ++c) {
        // Ten steps make 1 dB: with unity at 1200, -30 dB is 900. The aux fader below gets 100
        // less, which is 10 dB lower.
        const auto v = uint16_t(LEVEL_UNITY + levels_db[c] * 10);
        dc_set_notify(slot_of(KIND_INPUT, c, CODE_FADER), v);
        dc_set_notify(slot_of(KIND_AUX, c, CODE_FADER), uint16_t(v - 100));
    }
    dc_set_notify(SLOT_MAIN_L_FADER, LEVEL_UNITY);
    dc_set_notify(SLOT_MAIN_R_FADER, LEVEL_UNITY);
    dc_set_notify(slot_of(KIND_FX, 0, CODE_FADER), LEVEL_UNITY - 50);
    core_ui_hooks.show_online(true);
    tap(gbar->tab(1));
    kobject_update_layout(&display);
    EXPECT_TRUE(save_picture(&display, "gbar", "global_bar"));
}

}  // namespace
