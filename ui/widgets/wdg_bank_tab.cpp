/*
 * Shows a title above a row of thin bars and places the bars by hand, not by layout. Both a new
 * bar count and a resize of the row call schedule_placement, which runs place_bars once from the
 * event loop.
 */
#include "wdg_bank_tab.h"

#include <QEvent>
#include <QTimer>

#include "ui/kit/flex_layout.h"
#include "ui/kit/wdg_style.h"
#include "wdg_bar.h"
#include "wdg_box.h"
#include "wdg_tab_look.h"

namespace {
constexpr int kBarWidth = 4;
constexpr uint16_t kBarColor = 0x0780;
}  // namespace

WdgBankTab::WdgBankTab(QWidget* parent) : KObject(parent) {
    wdg_container_look(this);
    set_size(120, 60);
    wdg_tab_look(this, {KState::Pressed, KState::Checked});
    wdg_style_flex(this, KFLEX_COLUMN, KFLEX_CENTER, KFLEX_CENTER, KFLEX_CENTER, 0);

    title_ = new KLabel(this, QStringLiteral("TITLE"));
    title_->set_height(18);  // one line of 18
    title_->style().set_text_font(16).set_text_color(0xFFFF).set_text_align(KTextAlign::Center);

    // The height of -1 is a flex grow weight: the row takes what the title leaves.
    bar_row_ = wdg_box_create(this, LV_PCT(100), -1);
    bar_row_->style().set_pad_all(4);
    bar_row_->set_clickable(false);
    // The bars' positions depend on the row's width, so its resizes are watched here.
    bar_row_->installEventFilter(this);
}

void WdgBankTab::set_bars(int n) {
    for (WdgBar* b : bars_) delete b;
    bars_.clear();
    for (int i = 0; i < n; ++i) {
        WdgBar* b = wdg_bar_create(bar_row_, kBarColor);
        b->set_size(kBarWidth, LV_PCT(100));
        b->set_knob(kBarColor, 1);
        b->set_value(50);
        b->show();
        bars_.push_back(b);
    }
    schedule_placement();
}

void WdgBankTab::set_bar(int i, int value) {
    if (i >= 0 && i < bar_count()) bars_[size_t(i)]->set_value(value);
}

bool WdgBankTab::eventFilter(QObject* watched, QEvent* e) {
    if (watched == bar_row_ && e->type() == QEvent::Resize) schedule_placement();
    return KObject::eventFilter(watched, e);
}

void WdgBankTab::schedule_placement() {
    // Several requests before the timer fires lead to one placement, which uses the count and
    // width of that moment.
    if (placement_pending_) return;
    placement_pending_ = true;
    QTimer::singleShot(0, this, &WdgBankTab::place_bars);
}

void WdgBankTab::place_bars() {
    placement_pending_ = false;
    const KStyle s = bar_row_->resolved_style();
    // Only the width inside the padding is shared out among the bars.
    const int content = bar_row_->width() - s.pad_left - s.pad_right;
    const std::vector<int> xs = wdg_bank_bar_positions(content, kBarWidth, bar_count());
    for (size_t i = 0; i < xs.size(); ++i) bars_[i]->set_pos(xs[i], 0);
}

std::vector<int> wdg_bank_bar_positions(int content_width, int bar_width, int n) {
    std::vector<int> xs;
    if (n <= 0) return xs;
    // For width 112 and eight bars of 4 the gap is (112 - 32) / 8 = 10, so the bars start at 5,
    // 19, 33 and so on to 103, leaving 5 at the end. x stays a float, so that rounding down does
    // not add up.
    const float gap = float(content_width - n * bar_width) / float(n);
    float x = 0.5f * gap;
    for (int i = 0; i < n; ++i, x += float(bar_width) + gap) xs.push_back(int(x));
    return xs;
}

WdgBankTab* wdg_bank_tab_create(QWidget* parent) { return new WdgBankTab(parent); }

void wdg_bank_tab_set_bars(WdgBankTab* tab, int n) { tab->set_bars(n); }
void wdg_bank_tab_set_bar(WdgBankTab* tab, int i, int value) { tab->set_bar(i, value); }

void wdg_bank_tab_set_title(WdgBankTab* tab, const char* text) { tab->title()->set_text(QString::fromUtf8(text)); }
