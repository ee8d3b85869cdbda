#pragma once
#include <array>
#include <vector>

#include "ui/kit/kobject.h"

class ScrIcon;
class WdgBar;
struct wdg_select_group;

// The optional bar above the root pager: one tab per channel group with a
// mini level bar per channel (IN1-8, IN9-16, ST-FX, AUX1-8, LR), MEDIA and
// SYSTEM, and the link's online icon at the right end. UI thread only.
class ScrGlobalBar : public KObject {
    Q_OBJECT
public:
    static constexpr int kLevelTabs = 5;  // the tabs with mini bars, LR last
    static constexpr int kMediaTab = 5;
    static constexpr int kSystemTab = 6;
    static constexpr int kTabCount = 7;

    explicit ScrGlobalBar(QWidget* parent);
    ~ScrGlobalBar() override;

    KObject* tab(int i) const { return tabs_[size_t(i)]; }
    int bar_count(int tab) const { return int(bars_[size_t(tab)].size()); }
    WdgBar* bar(int tab, int i) const { return bars_[size_t(tab)][size_t(i)]; }
    KObject* online_holder() const { return online_holder_; }
    ScrIcon* online_icon() const { return online_icon_; }

    // Ignored for a tab or bar that does not exist.
    void set_level(int tab, int bar, int value);

private:
    void build_level_tab(int i);
    void build_picture_tab(int i);
    void build_online_icon();
    void tab_chosen(KObject* tab);

    std::array<KObject*, kTabCount> tabs_ = {};
    std::array<std::vector<WdgBar*>, kLevelTabs> bars_;
    wdg_select_group* group_ = nullptr;
    KObject* online_holder_ = nullptr;
    ScrIcon* online_icon_ = nullptr;
};

// Builds the bar as the next child of the root host (so above a pager made
// after it) and makes it follow the core's fader levels.
ScrGlobalBar* scr_global_bar_create(KObject* root);
