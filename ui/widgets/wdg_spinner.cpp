/*
 * Draws a grey ring with a shorter arc over it. The arc's place comes from the clock value alone,
 * so a late or skipped frame changes how smooth it looks but not its speed. A timer running
 * between show and hide requests the repaints, and paint hands the widget's rectangle and the
 * current tick to wdg_spinner_paint, which keeps no state.
 */
#include "ui/widgets/wdg_spinner.h"

#include <QPainter>
#include <QPainterPath>

#include "link/app_clock.h"
#include "ui/kit/lv_color.h"

namespace {

constexpr int FRAME_MS = 16;
constexpr uint16_t RING_COLOR = 0xE71C;
constexpr uint16_t ARC_COLOR = 0x24BE;

// Two parabolas that meet at t = 0.5, where both give 0.5.
double ease_in_out(double t) { return t < 0.5 ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t); }

void stroke_arc(QPainter& p, const QRectF& r, uint16_t color, double start_deg, double span_deg) {
    QPen pen(lv_color(color), WdgSpinner::kArcWidth, Qt::SolidLine, Qt::RoundCap);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    // Qt counts degrees counter-clockwise from 3 o'clock in 1/16 steps.
    p.drawArc(r, static_cast<int>(-start_deg * 16), static_cast<int>(-span_deg * 16));
}

}  // namespace

WdgSpinner::WdgSpinner(QWidget* parent) : KObject(parent) {
    set_size(130, 130);
    set_clickable(false);
    set_scrollable(false);
    frame_.setInterval(FRAME_MS);
    connect(&frame_, &QTimer::timeout, this, qOverload<>(&QWidget::update));
}

void WdgSpinner::showEvent(QShowEvent* e) {
    KObject::showEvent(e);
    frame_.start();
}

void WdgSpinner::hideEvent(QHideEvent* e) {
    frame_.stop();
    KObject::hideEvent(e);
}

void WdgSpinner::paint(QPainter& p) const {
    KObject::paint(p);
    wdg_spinner_paint(p, QRectF(rect()), app_tick_ms());
}

void wdg_spinner_paint(QPainter& p, const QRectF& rect, uint32_t ms) {
    // The stroke is centred on its path, so half the arc width stays inside each edge: 130 pixels
    // give a ring of 118.
    qreal side = std::min(rect.width(), rect.height()) - WdgSpinner::kArcWidth;
    QRectF ring(0, 0, side, side);
    ring.moveCenter(rect.center());
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    stroke_arc(p, ring, RING_COLOR, 0, 360);
    // At 250 ms the eased turn is 0.125, which puts the arc's start 45 degrees past the top.
    double turn = ease_in_out((ms % WdgSpinner::kTurnMs) / double(WdgSpinner::kTurnMs));
    // Starts at 12 o'clock and runs clockwise.
    stroke_arc(p, ring, ARC_COLOR, 270 + 360 * turn, WdgSpinner::kArcDegrees);
    p.restore();
}
