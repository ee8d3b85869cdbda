/*
 * Paints a track, an indicator sized by the value and, if wanted, a round knob at its end. The
 * setters keep the value inside the range and ask for a repaint; indicator_rect turns the value
 * into pixels.
 */
#include "wdg_bar.h"

#include <QPainter>
#include <algorithm>

WdgBar::WdgBar(QWidget* parent) : KObject(parent) {
    set_clickable(false);
    set_scrollable(false);
}

void WdgBar::set_knob(uint16_t color, int pad) {
    knob_color_ = color;
    knob_pad_ = pad;
    update();
}

void WdgBar::set_range(int min, int max) {
    // Keeps the span above zero, since indicator_rect divides by it.
    if (min >= max) return;
    min_ = min;
    max_ = max;
    value_ = std::clamp(value_, min_, max_);
    update();
}

void WdgBar::set_value(int value) {
    value = std::clamp(value, min_, max_);
    if (value == value_) return;
    value_ = value;
    update();
}

QRect WdgBar::indicator_rect() const {
    const KStyle s = resolved_style();
    const QRect box = rect().adjusted(s.pad_left, s.pad_top, -s.pad_right, -s.pad_bottom);
    const int span = max_ - min_;
    if (width() >= height()) {
        const int w = (value_ - min_) * box.width() / span;
        return QRect(box.left(), box.top(), w, box.height());
    }
    const int h = (value_ - min_) * box.height() / span;
    // QRect's bottom() is the last row inside, hence the + 1: for a box of 40 rows from 0, value
    // 25 of 100 gives h = 10 and top 39 + 1 - 10 = 30.
    return QRect(box.left(), box.bottom() + 1 - h, box.width(), h);
}

void WdgBar::paint(QPainter& p) const {
    KObject::paint(p);
    const QRect ind = indicator_rect();
    // At the minimum the indicator is empty and skipped, but the knob is still drawn.
    if (!ind.isEmpty()) kobject_paint(p, ind, indicator_);
    if (knob_pad_ >= 0) paint_knob(p, ind);
}

void WdgBar::paint_knob(QPainter& p, const QRect& ind) const {
    const bool horizontal = width() >= height();
    // A track 4 thick with padding 1 gets a knob 6 across.
    const int d = (horizontal ? height() : width()) + 2 * knob_pad_;
    const QPoint c = horizontal ? QPoint(ind.left() + ind.width(), height() / 2) : QPoint(width() / 2, ind.top());
    KStyle knob;
    knob.set_bg_color(knob_color_).set_bg_opa(255).set_radius(KRADIUS_CIRCLE);
    kobject_paint(p, QRectF(c.x() - d / 2.0, c.y() - d / 2.0, d, d), knob);
}

WdgBar* wdg_bar_create(QWidget* parent, uint16_t color) {
    auto* bar = new WdgBar(parent);
    bar->style().set_bg_color(color).set_bg_opa(51).set_radius(KRADIUS_CIRCLE);
    bar->indicator().set_bg_color(color).set_bg_opa(255).set_radius(KRADIUS_CIRCLE);
    return bar;
}
