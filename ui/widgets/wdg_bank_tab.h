#pragma once
#include <vector>

#include "ui/kit/kobject.h"

class WdgBar;

// A channel bank button: a title over a row of mini level bars, one per
// channel of the bank, spread evenly with half a gap at both ends.
// Default size 120 x 60. UI thread only.
class WdgBankTab : public KObject {
    Q_OBJECT
public:
    explicit WdgBankTab(QWidget* parent);

    KLabel* title() const { return title_; }
    KObject* bar_row() const { return bar_row_; }
    int bar_count() const { return int(bars_.size()); }
    WdgBar* bar(int i) const { return bars_[size_t(i)]; }

    void set_bars(int n);
    void set_bar(int i, int value);

private:
    void schedule_placement();
    void place_bars();
    bool eventFilter(QObject* watched, QEvent* e) override;

    KLabel* title_;
    KObject* bar_row_;
    std::vector<WdgBar*> bars_;
    bool placement_pending_ = false;
};

WdgBankTab* wdg_bank_tab_create(QWidget* parent);
// Replaces the bars by n new ones at 50 (of 0..100); n <= 0 leaves none.
void wdg_bank_tab_set_bars(WdgBankTab* tab, int n);
// Ignored for an index outside the bars.
void wdg_bank_tab_set_bar(WdgBankTab* tab, int i, int value);
void wdg_bank_tab_set_title(WdgBankTab* tab, const char* text);

// x of each bar in a row of the given content width: the gaps between bars
// equal, half a gap at both ends.
std::vector<int> wdg_bank_bar_positions(int content_width, int bar_width, int n);
