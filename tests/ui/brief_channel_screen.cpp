// The channel overview inside the whole screen tree: its size under the tab
// bar and its texts when the program speaks Chinese.
#include "tests/ui/brief_page_size.h"
#include "tests/ui/scr_fixture.h"
#include "ui/screens/scr_brief_channel_state.h"
#include "ui/screens/scr_brief_cont_state.h"
#include "ui/widgets/wdg_button.h"
#include "values/i18n.h"

namespace {

class BriefChannelScreen : public ScrScreen {
protected:
    KObject* brief_cont() { return scr_current_page(scr_home(), 0).page; }
    KObject* channel_page() { return scr_current_page(brief_cont(), 0).page; }
};

// The overview fixture lays the page out at this size.
TEST_F(BriefChannelScreen, PageHasTheFixturesSize) {
    ASSERT_STREQ(current_name(brief_cont()), "brief_channel");
    EXPECT_EQ(channel_page()->size(), QSize(BRIEF_PAGE_WIDTH, BRIEF_PAGE_HEIGHT));
}

// The locale is chosen before the screens are built, as at start-up.
class BriefChannelChinese : public BriefChannelScreen {
protected:
    void SetUp() override {
        i18n_init(i18n_languages);
        ASSERT_EQ(i18n_set_locale("zh-cn"), 0);
        BriefChannelScreen::SetUp();
    }
    void TearDown() override {
        BriefChannelScreen::TearDown();
        i18n_set_locale("en");
    }
};

// Texts the table has are translated; "MAIN" is not in it and stays.
TEST_F(BriefChannelChinese, TabsAndMainColumnUseTheTable) {
    const auto* tabs = scr_page_state<ScrBriefContState>(brief_cont());
    const struct {
        int tab;
        const char* text;
    } cases[] = {{SCR_TAB_FADER, "推子"}, {SCR_TAB_MEDIA, "媒体"}, {SCR_TAB_SYSTEM, "系统"}, {0, "CH1-8"}};
    for (const auto& c : cases) EXPECT_EQ(wdg_button_get_text(tabs->tabs[c.tab]), QString::fromUtf8(c.text)) << c.tab;
    const auto* page = scr_page_state<ScrBriefChannelState>(channel_page());
    EXPECT_EQ(wdg_button_get_text(page->link), QString::fromUtf8("左右联动"));
    EXPECT_EQ(page->main_label->text(), QString::fromUtf8("主输出"));
}

}  // namespace
