/*
 * Holds the layout, coordinate mapping and press handling that the dynamics graphs share. A layout
 * pass sizes the labels, derives the plot rectangle, places the axis entries and lastly asks the
 * subclass for its points. A press picks a drag mode through hit, each move passes through drag
 * and place_points before the change is signalled, and release ends the mode. Moves repaint
 * through a delayed timer; other changes ask for a repaint at once.
 */
#include "wdg_dyn_graph_plot.h"

#include <QFontMetrics>
#include <algorithm>
#include <cmath>

#include "ui/kit/ui_font.h"
#include "ui/kit/wdg_style.h"
#include "wdg_dyn_graph_paint.h"

namespace {
constexpr int REFRESH_DELAY_MS = 100;
}

bool wdg_dyn_near(QPoint pos, QPointF point, int size) {
    // The edges count as inside: a size of 14 accepts up to 7 pixels either way.
    return std::fabs(pos.x() - point.x()) <= size / 2.0 && std::fabs(pos.y() - point.y()) <= size / 2.0;
}

WdgDynPlot::WdgDynPlot(QWidget* parent, const EqAxisEntry* x_axis, int x_count, const EqAxisEntry* y_axis, int y_count,
                       const char* sample)
    : KObject(parent), sample_(sample) {
    if (x_axis) d_.x_axis.assign(x_axis, x_axis + std::max(0, x_count));
    if (y_axis) d_.y_axis.assign(y_axis, y_axis + std::max(0, y_count));
    wdg_container_look(this);
    style().set_pad_all(0).set_bg_color(0x0000).set_bg_opa(255).set_border_width(0).set_radius(3);
    set_size(320, 240);
    refresh_timer_.setSingleShot(true);
    refresh_timer_.setInterval(REFRESH_DELAY_MS);
    connect(&refresh_timer_, &QTimer::timeout, this, [this] {
        // Cleared so that the next wake can start the timer again.
        d_.update_pending = false;
        update();
    });
    connect(this, &KObject::pressed, this, &WdgDynPlot::on_pressed);
    connect(this, &KObject::pressing, this, &WdgDynPlot::on_pressing);
    connect(this, &KObject::released, this, &WdgDynPlot::on_released);
}

void WdgDynPlot::set_compact(bool on) {
    d_.compact = on;
    layout_plot();
}

void WdgDynPlot::set_trace_color(uint16_t color) {
    d_.trace_color = color;
    update();
}

void WdgDynPlot::paint(QPainter& p) const {
    KObject::paint(p);
    wdg_dyn_graph_paint(p, d_, ui_font(resolved_style().text_font));
}

double WdgDynPlot::x_of(double v) const {
    // Reads both ends of the axis, so it must not be called while the axis is empty; the same
    // holds for the three mappings below.
    return d_.plot.x + eq_axis_px(v, d_.x_axis.front().value, d_.x_axis.back().value, d_.plot.w);
}

double WdgDynPlot::y_of(double v) const {
    // Flips the direction: with plot.y 10 and h 100 the lowest value lands on row 110 and the
    // highest on row 10.
    return d_.plot.y + d_.plot.h - eq_axis_px(v, d_.y_axis.front().value, d_.y_axis.back().value, d_.plot.h);
}

double WdgDynPlot::value_at_x(int x) const {
    return eq_axis_value(x - d_.plot.x, d_.x_axis.front().value, d_.x_axis.back().value, d_.plot.w);
}

double WdgDynPlot::value_at_y(int y) const {
    return eq_axis_value(d_.plot.y + d_.plot.h - y, d_.y_axis.front().value, d_.y_axis.back().value, d_.plot.h);
}

void WdgDynPlot::layout_plot() {
    QFontMetrics fm(ui_font(resolved_style().text_font));
    d_.label_w = d_.compact ? 0 : fm.horizontalAdvance(QString::fromUtf8(sample_));
    d_.label_h = d_.compact ? 0 : fm.height();
    d_.label_gap = d_.compact ? 0 : 4;
    d_.plot = eq_plot_rect(width(), height(), d_.label_w, d_.label_h, d_.label_gap, d_.margins);
    // Must come before the axes are placed, since their positions are scaled to the adjusted
    // rectangle.
    fit_plot(d_.plot);
    if (d_.x_axis.size() < 2 || d_.y_axis.size() < 2) return;  // no scale to draw on
    eq_axis_place(d_.x_axis.data(), int(d_.x_axis.size()), d_.x_axis.front().value, d_.x_axis.back().value, d_.plot.w,
                  false);
    eq_axis_place(d_.y_axis.data(), int(d_.y_axis.size()), d_.y_axis.front().value, d_.y_axis.back().value, d_.plot.h,
                  false);
    place_points();
    update();
}

void WdgDynPlot::wake() {
    // A running timer is not restarted, so a steady drag still repaints about every 100 ms instead
    // of waiting for the finger to rest.
    if (d_.update_pending) return;
    d_.update_pending = true;
    refresh_timer_.start();
}

void WdgDynPlot::resizeEvent(QResizeEvent* e) {
    KObject::resizeEvent(e);
    layout_plot();
}

void WdgDynPlot::on_style_refreshed() { layout_plot(); }

void WdgDynPlot::on_pressed(QPoint pos) {
    // The check for an empty trace lets hit index the trace without testing its size.
    d_.mode = d_.interactive && !d_.trace.empty() ? hit(pos) : 0;
    if (!d_.mode) return;
    set_scrollable(false);
    set_scroll_chain(false);
    wake();
}

void WdgDynPlot::on_pressing(QPoint pos) {
    if (!d_.mode) return;
    drag(pos);
    // The points follow the new parameters before the signal goes out, so a listener sees
    // parameters and trace in step.
    place_points();
    send_value_changed();
    wake();
}

void WdgDynPlot::on_released(QPoint) {
    if (!d_.mode) return;
    // Must precede show_held, whose setter would otherwise see a drag in progress and park the
    // value again.
    d_.mode = 0;
    set_scrollable(true);
    set_scroll_chain(true);
    show_held();
    update();
}
