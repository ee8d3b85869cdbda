/*
 * Builds a row of seven tabs and turns clicks on them into root navigation. The constructor makes
 * the tabs in index order and then a select group over the first six; a choice there comes back
 * through tab_chosen, while SYSTEM and the online icon have click handlers of their own. Levels
 * arrive through set_level, which writes to the bars kept in bars_. scr_global_bar_create connects
 * the level hook only after the bars exist.
 */
#include "scr_global_bar.h"

#include "scr_global_bar_level.h"
#include "scr_hooks.h"
#include "scr_icon.h"
#include "scr_nav.h"
#include "scr_page.h"
#include "scr_status.h"
#include "ui/kit/flex_layout.h"
#include "ui/kit/wdg_style.h"
#include "ui/widgets/wdg_bar.h"
#include "ui/widgets/wdg_box.h"
#include "ui/widgets/wdg_select_group.h"
#include "values/val_types.h"

namespace {

constexpr uint16_t kBarBackground = 0x4208;
constexpr uint16_t kTabFrame = 0xA514;
constexpr uint16_t kSeparator = 0x630C;
constexpr uint16_t kCheckedColor = 0xE8EC;  // the palette's pink
constexpr uint16_t kLevelColor = 0x24BE;    // the theme's primary blue
constexpr int kTabWidth = 112;
constexpr int kLrWidth = 32;

// Root pages the tabs ask for; the root pager lists only home, so a tab click
// selects its tab and shows nothing else.
constexpr int kBankPage = 10;  // with the bank number of IN1-8 .. AUX1-8
constexpr int kBankTabs = 4;

// Indexed by tab number, so the order must agree with kMediaTab and kSystemTab, with LR at 4.
constexpr const char* kTitles[ScrGlobalBar::kTabCount] = {"IN1-8", "IN9-16", "ST-FX", "AUX1-8",
                                                          "LR",    "MEDIA",  "SYSTEM"};
// Bars per level tab, also by tab number. The 5 of ST-FX are three stereo inputs and two FX buses,
// as the level hook places them.
constexpr int kBarCounts[ScrGlobalBar::kLevelTabs] = {8, 8, 5, 8, 2};
constexpr const char* kPictures[] = {"0:res/media/img_usb_music.png", "0:res/setting/png_icon_setting.png"};

KObject* tab_frame(KObject* bar, int width, const char* title) {
    KObject* tab = wdg_box_create(bar, width, LV_PCT(100));
    tab->style().set_radius(4).set_border_width(1).set_border_color(kTabFrame);
    tab->style(KState::Checked).set_bg_color(kCheckedColor).set_bg_opa(127);
    wdg_style_flex(tab, KFLEX_COLUMN, KFLEX_CENTER, KFLEX_CENTER, KFLEX_CENTER, 0);
    tab->set_scrollable(false);
    auto* label = new KLabel(tab, QString::fromUtf8(title));
    label->set_height(18);
    label->style().set_text_font(14).set_text_color(0xFFFF).set_text_align(KTextAlign::Center);
    return tab;
}

// The box takes no clicks itself, so a press on the bars is left to the tab around them.
KObject* plain_box(KObject* parent, int width, int height) {
    KObject* box = wdg_box_create(parent, width, height);
    box->set_clickable(false);
    return box;
}

}  // namespace

ScrGlobalBar::ScrGlobalBar(QWidget* parent) : KObject(parent) {
    wdg_container_look(this);
    wdg_style_box(this, LV_PCT(100), 64, 2, 255, kBarBackground, 0, 0);
    style().set_pad_left(4);
    wdg_style_flex(this, KFLEX_ROW, KFLEX_CENTER, KFLEX_CENTER, KFLEX_CENTER, 4);
    set_scrollable(false);
    for (int i = 0; i < kLevelTabs; ++i) build_level_tab(i);
    plain_box(this, 1, LV_PCT(100))->style().set_bg_color(kSeparator).set_bg_opa(255);
    build_picture_tab(kMediaTab);
    build_picture_tab(kSystemTab);
    plain_box(this, -1, LV_PCT(100));
    build_online_icon();

    // The count is kMediaTab + 1 = 6, tabs 0 to 5, which leaves SYSTEM outside the group. The tabs
    // must be built first, since the group is made from the filled array.
    group_ = wdg_select_group_create(tabs_.data(), kMediaTab + 1);
    // The callback captures nothing, so the bar reaches it as the group's user data.
    wdg_select_group_set_user_data(group_, this);
    wdg_select_group_set_callback(group_, [](wdg_select_group* group, KObject* tab) {
        static_cast<ScrGlobalBar*>(wdg_select_group_get_user_data(group))->tab_chosen(tab);
    });
    connect(tabs_[kSystemTab], &KObject::shortClicked, this, [] { scr_show_root_page(SCR_PAGE_SETTING, 0); });
}

// The group is not a child widget, so it is destroyed by hand. This runs before the base
// destructor deletes the tabs, so they still exist at this point.
ScrGlobalBar::~ScrGlobalBar() { wdg_select_group_destroy(group_); }

void ScrGlobalBar::build_level_tab(int i) {
    const int lr = kLevelTabs - 1;
    KObject* tab = tab_frame(this, i == lr ? kLrWidth : kTabWidth, kTitles[i]);
    if (i == lr) tab->style().set_border_width(0);
    KObject* row = plain_box(tab, LV_PCT(100), -1);
    row->style().set_pad_ver(4);
    wdg_style_flex(row, KFLEX_ROW, KFLEX_SPACE_AROUND, KFLEX_CENTER, KFLEX_CENTER, 0);
    // The top of the range is the raw fader value for 10.0 on the display scale, so set_level can
    // take stored slot values without converting them.
    const int top = val_from_display(VAL_TYPE_FADER, 10.0);
    for (int b = 0; b < kBarCounts[i]; ++b) {
        WdgBar* level = wdg_bar_create(row, kLevelColor);
        level->set_size(4, LV_PCT(100));
        level->set_range(0, top);
        level->set_value(0);
        bars_[size_t(i)].push_back(level);
    }
    tabs_[size_t(i)] = tab;
}

void ScrGlobalBar::build_picture_tab(int i) {
    KObject* tab = tab_frame(this, kTabWidth, kTitles[i]);
    auto* picture = new ScrIcon(tab);
    // Pictures start at the MEDIA tab: tab 5 takes entry 0 and tab 6 takes entry 1.
    picture->set_picture(kPictures[i - kMediaTab], 0xFFFF);
    tabs_[size_t(i)] = tab;
}

void ScrGlobalBar::build_online_icon() {
    online_holder_ = wdg_box_create(this, LV_SIZE_CONTENT, LV_SIZE_CONTENT);
    online_icon_ = new ScrIcon(online_holder_);
    scr_status_add(online_icon_, ScrStatusLook::Online);
    // The click is taken from the holder because ScrIcon is not clickable.
    connect(online_holder_, &KObject::shortClicked, this, [] {
        scr_show_root_page(kBankPage, 0);
        scr_open_device_list();
    });
}

void ScrGlobalBar::tab_chosen(KObject* tab) {
    int i = 0;
    while (i < kTabCount && tabs_[size_t(i)] != tab) ++i;
    // Tabs 0 to 3 pass their own index as the bank number. LR, index 4, matches neither branch,
    // and nor does an unknown tab, for which the search ends at kTabCount.
    if (i < kBankTabs)
        scr_show_root_page(kBankPage, i);
    else if (i == kMediaTab)
        scr_show_root_page(SCR_PAGE_PLAYER, -1);
}

void ScrGlobalBar::set_level(int tab, int bar, int value) {
    // This also filters the -1 places that the level hook passes for channels without a bar. The
    // tab is checked first because bar_count indexes the array with it.
    if (tab < 0 || tab >= kLevelTabs || bar < 0 || bar >= bar_count(tab)) return;
    bars_[size_t(tab)][size_t(bar)]->set_value(value);
}

ScrGlobalBar* scr_global_bar_create(KObject* root) {
    auto* bar = new ScrGlobalBar(root);
    scr_global_bar_follow_levels(bar);
    return bar;
}
