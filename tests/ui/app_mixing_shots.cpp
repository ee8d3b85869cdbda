// Pictures of the running program as the user sees it, in each language:
// the device list with two simulators, every bank of the overview, both
// sub-pages of the fader overview and the headphone popup, with the meters
// of a connected simulator moving. Saved under shots/app/<language>/.
#include <QString>
#include <string>
#include <vector>

#include "app_fixture.h"
#include "core/slot_address.h"
#include "core/slots.h"
#include "ui/screens/scr_brief_fader_state.h"
#include "ui/screens/scr_footer.h"
#include "ui/screens/scr_phones_popup.h"
#include "ui/widgets/wdg_button.h"
#include "ui/widgets/wdg_meter.h"

namespace {

constexpr int SETTLE_MS = 400;  // a few meter ticks after a page change

// Held input levels and a few faders, so that meters and faders differ.
std::vector<std::string> lively_options() {
    std::vector<std::string> o;
    const int held[] = {6, -3, -12, 0, -24, 12, -6, -1, 3, -9};
    for (int i = 0; i < 10; ++i)
        o.insert(o.end(), {"--cmd", "signal " + std::to_string(i) + " " + std::to_string(held[i])});
    const int faders[] = {1200, 1100, 1000, 1250, 900, 1200, 1150, 1300};
    for (int i = 0; i < 8; ++i) {
        const uint16_t slot = slot_of(KIND_INPUT, i, CODE_IN_FADER);
        o.insert(o.end(), {"--cmd", "set " + std::to_string(slot) + " " + std::to_string(faders[i])});
    }
    return o;
}

bool any_bridge_meter_lit() {
    if (!scr_footer_panel) return false;
    for (const WdgMeter* m : scr_footer_panel->findChildren<WdgMeter*>())
        if (wdg_meter_get_level(m) > 0) return true;
    return false;
}

bool label_starts_with(QWidget* under, const QString& text) {
    for (const KLabel* l : under->findChildren<KLabel*>())
        if (l->isVisible() && l->text().startsWith(text)) return true;
    return false;
}

class AppShots : public AppFixture, public ::testing::WithParamInterface<const char*> {
protected:
    bool chinese() const { return std::string(GetParam()) == "zh-cn"; }
    void shot(const char* name) { save_picture(chinese() ? "shots/app/zh_cn" : "shots/app/en", name); }
    QString tr(const char* en, const char* zh) const { return QString::fromUtf8(chinese() ? zh : en); }
};

TEST_P(AppShots, EveryMixingScreen) {
    ASSERT_NO_FATAL_FAILURE(start({lively_options(), {"--name", "unnamed"}}, GetParam()));
    DevListScreen* list = wait_search();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(rows(list).size(), 2);
    EXPECT_EQ(wdg_button_get_text(list->connect_button()), tr("Connect", "连接"));
    shot("dev_list");

    ASSERT_NO_FATAL_FAILURE(connect_to(0));
    EXPECT_TRUE(run_until(any_bridge_meter_lit, 3000));
    KObject* brief = brief_cont();
    ScrBriefContState* tabs = this->tabs();
    EXPECT_EQ(wdg_button_get_text(tabs->tabs[SCR_TAB_FADER]), tr("FADER", "推子"));
    EXPECT_EQ(wdg_button_get_text(tabs->tabs[SCR_TAB_SYSTEM]), tr("SYSTEM", "系统"));
    EXPECT_EQ(wdg_button_get_text(channel()->link), tr("LINK L&R", "左右联动"));
    for (int bank = 0; bank < BANK_COUNT; ++bank) {
        click(tabs->tabs[bank]);
        run_for(SETTLE_MS);
        shot(("bank" + std::to_string(bank)).c_str());
    }

    click(tabs->tabs[SCR_TAB_FADER]);
    auto* faders = scr_page_state<ScrBriefFaderState>(app_page_in(brief, SCR_PAGE_BRIEF_FADER));
    ASSERT_NE(faders, nullptr);
    run_for(SETTLE_MS);
    shot("fader_1");
    click(faders->page_button);
    run_for(SETTLE_MS);
    shot("fader_2");

    click(tabs->tabs[0]);
    EXPECT_EQ(sim().command("encoder 1 1"), "ok");  // the device's headphone level encoder
    ASSERT_TRUE(run_until(scr_phones_popup_shown, 3000));
    EXPECT_TRUE(label_starts_with(scr_root(), tr("Phone: ", "耳机: ")));
    run_for(SETTLE_MS);
    shot("phones");
}

INSTANTIATE_TEST_SUITE_P(Languages, AppShots, ::testing::Values("en", "zh-cn"),
                         [](const auto& info) { return std::string(info.param) == "en" ? "en" : "zh_cn"; });

}  // namespace
