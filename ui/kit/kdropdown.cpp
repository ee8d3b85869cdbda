/*
 * Shows the current choice in a box and manages a separate list object that is filled each time it
 * opens. A click runs open(), which builds the rows, shows the list and places it; a click on a
 * row runs choose(), which stores the index, closes the list and reports a change. Whether it is
 * open is not stored apart but read from the list's own hidden flag. The list lives under the top
 * layer or the window, so this object has to hide and delete it itself.
 */
#include "kdropdown.h"

#include <QEvent>
#include <QFontMetrics>
#include <QPainter>
#include <algorithm>

#include "flex_layout.h"
#include "layers.h"
#include "lv_color.h"
#include "lv_symbols.h"
#include "ui_font.h"
#include "wdg_style.h"

namespace {
constexpr uint16_t kPrimary = 0x249E;  // the theme's blue
}  // namespace

KDropdown::KDropdown(QWidget* parent) : KObject(parent), symbol_(QString::fromUtf8(LV_SYMBOL_DOWN)) {
    set_size(wdg_dpx(150), LV_SIZE_CONTENT);
    set_scrollable(false);
    style()
        .set_bg_color(0xFFFF)
        .set_bg_opa(255)
        .set_border_color(0xBDF7)
        .set_border_width(1)
        .set_radius(wdg_dpx(6))
        .set_pad_hor(wdg_dpx(12))
        .set_pad_ver(wdg_dpx(8))
        .set_pad_column(wdg_dpx(8));
    option_styles_[int(KState::Default)].set_pad_hor(wdg_dpx(12)).set_pad_ver(wdg_dpx(6));
    option_styles_[int(KState::Checked)].set_bg_color(kPrimary).set_bg_opa(255).set_text_color(0xFFFF);
    option_styles_[int(KState::Pressed)].set_bg_color(kPrimary).set_bg_opa(76);
    connect(this, &KObject::shortClicked, this, [this] { is_open() ? close() : open(); });
    // The list and its rows are made not click-focusable, so that picking an option does not take
    // the focus away and close the list first.
    connect(this, &KObject::focusChanged, this, [this](bool on) {
        if (!on) close();
    });
}

// The QPointer turns null if the list's parent destroyed it earlier, and deleting null does
// nothing.
KDropdown::~KDropdown() { delete list_; }

void KDropdown::set_options(const QString& options) {
    // Empty lines count as options, so a trailing newline adds a blank one.
    options_ = options.split(QLatin1Char('\n'));
    if (selected_ >= option_count()) selected_ = 0;
    if (is_open()) build_rows();
    request_relayout();
}

void KDropdown::set_selected(int index) {
    if (index < 0 || index >= option_count()) return;
    selected_ = index;
    if (is_open()) build_rows();
    update();
}

// value() returns an empty string for a missing index, as before any options are set.
QString KDropdown::selected_text() const { return options_.value(selected_); }

void KDropdown::set_text(const QString& text) {
    // Tests null, not empty: an empty but non-null string is a fixed text that shows nothing.
    fixed_text_ = !text.isNull();
    text_ = text;
    request_relayout();
}

void KDropdown::set_symbol(const QString& symbol) {
    symbol_ = symbol;
    request_relayout();
}

QString KDropdown::shown_text() const { return fixed_text_ ? text_ : selected_text(); }

KStyle& KDropdown::option_style(KState state) { return option_styles_[int(state)]; }

KObject* KDropdown::list() {
    if (list_) return list_;
    list_ = new KObject(top_layer() ? static_cast<QWidget*>(top_layer()) : window());
    // Without an explicit hide, Qt would show the list together with a parent shown later, and
    // is_open() would become true.
    list_->hide();
    list_->set_ignore_layout(true);
    list_->set_click_focusable(false);
    list_->set_height(LV_SIZE_CONTENT);
    list_->set_flex(KFLEX_COLUMN, KFLEX_START, KFLEX_START, KFLEX_START, 0);
    list_->style().set_bg_color(0xFFFF).set_bg_opa(255).set_border_color(0xBDF7).set_border_width(1).set_radius(
        wdg_dpx(6));
    return list_;
}

KObject* KDropdown::option_row(int index) const {
    if (!is_open()) return nullptr;
    // Children are found in creation order, so position equals option index. The next build_rows()
    // deletes the returned row.
    const auto rows = list_->findChildren<KLabel*>(Qt::FindDirectChildrenOnly);
    return index >= 0 && index < rows.size() ? rows[index] : nullptr;
}

// isHidden() looks at the list's own flag, so a list under a hidden ancestor still counts as open
// and can be closed.
bool KDropdown::is_open() const { return list_ && !list_->isHidden(); }

void KDropdown::build_rows() {
    KObject* l = list();
    qDeleteAll(l->findChildren<KLabel*>(Qt::FindDirectChildrenOnly));
    for (int i = 0; i < option_count(); ++i) {
        auto* row = new KLabel(l, options_[i]);
        row->set_width(LV_PCT(100));
        row->set_clickable(true);
        row->set_click_focusable(false);
        for (int s = 0; s < KSTATE_COUNT; ++s) row->style(KState(s)).merge(option_styles_[s]);
        row->set_checked(i == selected_);
        connect(row, &KObject::shortClicked, this, [this, i] { choose(i); });
    }
}

// Below the box when the list fits there or there is more room below than
// above; the list is held to the room it gets and scrolls the selection in.
void KDropdown::place_list() {
    KObject* l = list();
    QWidget* layer = l->parentWidget();
    const QPoint at = layer->mapFromGlobal(mapToGlobal(QPoint(0, 0)));
    l->set_width(width());
    // Replaces the tighter limit left by an earlier placement before the height is measured.
    l->set_max_height(kListMaxHeight);
    const int wanted = l->resolve_height(-1, width());
    // In a layer 480 high, a box at y 300 and 40 high has 140 below and 300 above; a list wanting
    // 200 goes above, at y 100.
    const int below = layer->height() - (at.y() + height()), above = at.y();
    const bool down = wanted <= below || below >= above;
    const int h = std::min(wanted, down ? below : above);
    l->set_max_height(std::max(0, h));
    l->set_pos(at.x(), down ? at.y() + height() : at.y() - h);
    // The row's position read next is only valid once the list has been laid out.
    kobject_update_layout(l);
    if (KObject* row = option_row(selected_))
        l->scroll_to({0, row->y() + l->scroll_offset().y() - l->contentsRect().top()});
}

void KDropdown::open() {
    if (is_open() || options_.isEmpty()) return;
    // Order matters: place_list() finds the selected row through option_row(), which returns null
    // until the list is shown.
    build_rows();
    list()->show();
    list_->raise();
    place_list();
    set_checked(true);
}

void KDropdown::close() {
    if (!is_open()) return;
    list_->hide();
    set_checked(false);
}

void KDropdown::choose(int index) {
    // Compared before selected_ is overwritten. The signal goes last, so a handler sees the new
    // selection, and set_options() called from it finds the list closed and does not delete the
    // row whose click is still being handled.
    const bool changed = index != selected_;
    selected_ = index;
    close();
    update();
    if (changed) emit valueChanged();
}

bool KDropdown::event(QEvent* e) {
    // The list is not a child of the box, so hiding the box would leave it on screen.
    if (e->type() == QEvent::Hide) close();
    return KObject::event(e);
}

QSize KDropdown::self_size(int) const {
    const KStyle s = resolved_style();
    const QFontMetrics fm(ui_font(s.text_font));
    // A text of 60, gap 8 and symbol 12 give a width of 80; without a symbol the gap goes too.
    const int symbol_w = symbol_.isEmpty() ? 0 : s.pad_column + fm.horizontalAdvance(symbol_);
    return {fm.horizontalAdvance(shown_text()) + symbol_w, fm.height()};
}

void KDropdown::paint(QPainter& p) const {
    KObject::paint(p);
    const KStyle s = resolved_style();
    p.save();
    p.setFont(ui_font(s.text_font));
    // Text and object opacity multiply: 128 and 128 give 64.
    p.setPen(lv_color_opa(s.text_color, static_cast<uint8_t>(s.text_opa * s.opa / 255)));
    p.drawText(contentsRect(), Qt::AlignLeft | Qt::AlignVCenter, shown_text());
    p.drawText(contentsRect(), Qt::AlignRight | Qt::AlignVCenter, symbol_);
    p.restore();
}
