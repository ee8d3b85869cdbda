/*
 * Shows a channel's send levels as small bars in three boxes. Bars and labels lie in two flat
 * arrays, filled group by group in make_group and addressed through first_bar. set_channel picks
 * the channel to follow; param_changed then asks wdg_send_bar_of_slot whether a slot belongs to
 * it, and moves and colours that bar. Apart from this, a resize posts resize_groups, which fits
 * the box heights and drops the labels when room is short.
 */
#include "wdg_send_panel.h"

#include <QFontMetrics>
#include <QTimer>
#include <algorithm>

#include "core/level_bits.h"
#include "ui/kit/flex_layout.h"
#include "ui/kit/ui_font.h"
#include "ui/kit/wdg_style.h"
#include "values/val_position.h"
#include "values/val_types.h"
#include "wdg_bar.h"
#include "wdg_box.h"

namespace {
constexpr int kFont = 12;
constexpr int kTitleHeight = 12;
constexpr int kRowHeight = 14;  // the bar labels
constexpr int kBarHeight = 8;
constexpr int kBoxBorder = 1;
constexpr int kBoxPadVer = 4;
// 2 + 8 + 12 = 22 pixels that a box needs besides its rows and the gap under its title.
constexpr int kBoxOverhead = 2 * kBoxBorder + 2 * kBoxPadVer + kTitleHeight;
constexpr uint16_t kPostColor = 0xFCC0;
constexpr uint16_t kPreColor = 0x56E8;

const char* const kAuxNames[] = {"1", "2", "3", "4", "5", "6", "7", "8"};
const char* const kFxNames[] = {"1", "2"};
const char* const kMainNames[] = {"L", "R"};

// AUX starts at 0, FX at 8 and MAIN at 10.
int first_bar(int group) {
    int first = 0;
    for (int g = 0; g < group; ++g) first += WDG_SEND_BARS[g];
    return first;
}

void color_bar(WdgBar* bar, uint16_t color) {
    bar->style().set_bg_color(color);
    bar->indicator().set_bg_color(color);
    bar->update();
}

WdgBar* make_bar(QWidget* row) {
    WdgBar* bar = wdg_bar_create(row, kPostColor);
    bar->set_height(kBarHeight);
    bar->set_flex_grow(1);
    bar->style().set_border_width(1).set_border_color(0xD6DB).set_border_opa(76);
    bar->set_value(50);
    return bar;
}
}  // namespace

WdgSendPanel::WdgSendPanel(QWidget* parent) : KObject(parent) {
    wdg_container_look(this);
    wdg_style_box(this, 128, 258, 0, 0, 0x1988, 0, 0);
    style().set_border_color(0xD6DB).set_border_opa(102).set_text_font(kFont).set_text_color(0xFFFF);
    wdg_style_flex(this, KFLEX_COLUMN, KFLEX_SPACE_BETWEEN, KFLEX_CENTER, KFLEX_CENTER, 8);
    set_clickable(false);

    boxes_[WDG_SEND_AUX] = make_group(WDG_SEND_AUX, "AUX", kAuxNames);
    boxes_[WDG_SEND_FX] = make_group(WDG_SEND_FX, "FX", kFxNames);
    boxes_[WDG_SEND_MAIN] = make_group(WDG_SEND_MAIN, "MAIN", kMainNames);
    boxes_[WDG_SEND_AUX]->set_flex_grow(1);
    // The 20 percent holds until the first resize_groups sets heights in pixels.
    boxes_[WDG_SEND_FX]->set_height(LV_PCT(20));
    boxes_[WDG_SEND_MAIN]->set_height(LV_PCT(20));

    const QFontMetrics fm(ui_font(kFont));
    // One common label width lets the bars, which grow into the rest of their row, end at the same
    // place in the three boxes. The labels must exist by now, so this follows the make_group
    // calls.
    int widest = 0;
    for (KLabel* l : labels_) widest = std::max(widest, fm.horizontalAdvance(l->text()));
    for (KLabel* l : labels_) l->set_width(widest);
}

// names needs at least WDG_SEND_BARS[g] entries. Besides building the box, this fills the group's
// stretch of bars_ and labels_, which bar() and label() rely on.
KObject* WdgSendPanel::make_group(int g, const char* title, const char* const* names) {
    KObject* box = wdg_box_create(this, LV_PCT(100), LV_SIZE_CONTENT);
    box->set_clickable(false);
    box->style()
        .set_pad_ver(kBoxPadVer)
        .set_pad_hor(8)
        .set_bg_color(0x4A49)
        .set_bg_grad_color(0x2945)
        .set_bg_grad(true)
        .set_bg_opa(255)
        .set_border_width(kBoxBorder)
        .set_border_opa(102)
        .set_radius(4)
        .set_text_color(0xFFFF);
    wdg_style_flex(box, KFLEX_COLUMN, KFLEX_CENTER, KFLEX_CENTER, KFLEX_CENTER, 2);

    auto* head = new KLabel(box, QString::fromUtf8(title));
    head->set_size(LV_SIZE_CONTENT, kTitleHeight);
    head->style().set_text_align(KTextAlign::Center);

    // No gap of its own: the space between rows is what the box sizing leaves.
    KObject* column = wdg_box_create(box, LV_PCT(100), -1);
    column->set_clickable(false);
    wdg_style_flex(column, KFLEX_COLUMN, KFLEX_SPACE_BETWEEN, KFLEX_CENTER, KFLEX_CENTER, 0);
    for (int i = 0; i < WDG_SEND_BARS[g]; ++i) {
        KObject* row = wdg_box_create(column, LV_PCT(100), LV_SIZE_CONTENT);
        row->set_clickable(false);
        wdg_style_flex(row, KFLEX_ROW, KFLEX_CENTER, KFLEX_CENTER, KFLEX_CENTER, 4);
        const size_t at = size_t(first_bar(g) + i);
        bars_[at] = make_bar(row);
        labels_[at] = new KLabel(row, QString::fromUtf8(names[i]));
        labels_[at]->set_height(kRowHeight);
        labels_[at]->style().set_text_align(KTextAlign::Center).set_text_color(0xFFFF);
    }
    return box;
}

WdgBar* WdgSendPanel::bar(int g, int i) const { return bars_[size_t(first_bar(g) + i)]; }
KLabel* WdgSendPanel::label(int g, int i) const { return labels_[size_t(first_bar(g) + i)]; }

// Kind 3 hides the three boxes and kind 2 the FX box, matching wdg_send_bar_of_slot, which finds
// no FX bar for kind 2. The bars keep the levels of the former channel, so the caller has to send
// the new ones through param_changed afterwards.
void WdgSendPanel::set_channel(int kind, int channel) {
    kind_ = kind;
    channel_ = channel;
    const bool sends = kind != 3;
    boxes_[WDG_SEND_AUX]->setVisible(sends);
    boxes_[WDG_SEND_MAIN]->setVisible(sends);
    boxes_[WDG_SEND_FX]->setVisible(sends && kind != 2);
}

void WdgSendPanel::param_changed(uint16_t slot, uint16_t value) {
    const WdgSendBar target = wdg_send_bar_of_slot(kind_, channel_, slot);
    if (target.group < 0) return;
    WdgBar* b = bar(target.group, target.index);
    b->set_value(val_percent(VAL_TYPE_SEND, value));
    color_bar(b, bit15_test(value) ? kPreColor : kPostColor);
}

void WdgSendPanel::resizeEvent(QResizeEvent* e) {
    KObject::resizeEvent(e);
    // Resizes that come in before the timer fires share one run. With this as context, the timer
    // does nothing once the panel is deleted.
    if (resize_pending_) return;
    resize_pending_ = true;
    QTimer::singleShot(0, this, &WdgSendPanel::resize_groups);
}

void WdgSendPanel::resize_groups() {
    resize_pending_ = false;
    const KStyle s = resolved_style();
    const int border = s.border_opa > 0 ? s.border_width : 0;
    const int h = height() - s.pad_top - s.pad_bottom - 2 * border;
    // A content height of 258 leaves 258 - 3 * 22 - 12 * 14 - 22 = 2, so the labels stay and FX
    // and MAIN become 22 + 2 * 14 + 0 + 2 = 52 high. At 200 the labels go, a row counts as the
    // bar's 8 pixels, and both boxes get 22 + 2 * 8 + 1 + 2 = 41.
    const bool numbered = wdg_send_rows_fit(h, kBoxOverhead, kRowHeight);
    for (KLabel* l : labels_) l->setVisible(numbered);
    const int row = numbered ? kRowHeight : kBarHeight;
    for (int g : {WDG_SEND_FX, WDG_SEND_MAIN})
        boxes_[g]->set_height(wdg_send_box_height(h, kBoxOverhead, row, WDG_SEND_BARS[g]));
}

WdgSendPanel* wdg_send_panel_create(QWidget* parent) { return new WdgSendPanel(parent); }

void wdg_send_panel_set_channel(WdgSendPanel* panel, int kind, int channel) { panel->set_channel(kind, channel); }

// Slots of other channels or value types may be passed too; they have no effect.
void wdg_send_panel_param_changed(WdgSendPanel* panel, uint16_t slot, uint16_t value) {
    panel->param_changed(slot, value);
}
