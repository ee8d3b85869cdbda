/*
 * Paints a level meter as a black unlit part on top and coloured zones below it. The zones follow
 * from height, range and thresholds and are cached with the size they were measured for; paint and
 * update_rows compare that size before they use the cache. A new level leaves the zones alone,
 * while a resize or a new range measures them again.
 */
#include "wdg_meter.h"

#include <QLinearGradient>
#include <QPainter>
#include <algorithm>
#include <cstdlib>

#include "ui/kit/lv_color.h"

namespace {

constexpr int DEFAULT_WIDTH = 8;
constexpr int DEFAULT_HEIGHT = 100;

constexpr uint16_t OFF = 0x0000;
constexpr uint16_t RED = 0xD0A2;
constexpr uint16_t YELLOW = 0xBD20;
constexpr uint16_t GREEN = 0x0406;

// Fills only what lies in rows: a lit meter is a few plain fills and two
// small gradients, never a tall picture (Qt splits those across threads).
void fill_band(QPainter& p, const QRect& rows, MeterBand band, uint16_t from, uint16_t to) {
    if (band.last < band.first) return;
    const QRect r = rows & QRect(0, band.first, rows.width(), band.last - band.first + 1);
    if (r.isEmpty()) return;
    // The gradient spans the whole band, not the clipped r, so a row keeps its colour at any
    // level. last is inclusive, hence the + 1: band 10..19 runs from 10 to 20.
    QLinearGradient g(0, band.first, 0, band.last + 1);
    g.setColorAt(0, lv_color(from));
    g.setColorAt(1, lv_color(to));
    p.fillRect(r, g);
}

void fill_zones(QPainter& p, const QRect& rows, const MeterZones& z) {
    const int w = rows.width();
    // The zones are row counts stacked from the top: with red 20 and yellow 30, yellow starts at
    // row 20 and green at row 50. The blends come last, or the plain fills would cover them.
    p.fillRect(rows & QRect(0, 0, w, z.red), lv_color(RED));
    p.fillRect(rows & QRect(0, z.red, w, z.yellow), lv_color(YELLOW));
    p.fillRect(rows & QRect(0, z.red + z.yellow, w, z.green), lv_color(GREEN));
    fill_band(p, rows, z.red_to_yellow, RED, YELLOW);
    fill_band(p, rows, z.yellow_to_green, YELLOW, GREEN);
}

}  // namespace

// min_ and max_ are declared before thresholds_, so their defaults are already set when the
// thresholds are computed from them.
WdgMeter::WdgMeter(QWidget* parent) : KObject(parent), thresholds_(meter_thresholds(min_, max_)) {
    set_size(DEFAULT_WIDTH, DEFAULT_HEIGHT);
    style().set_pad_all(0).set_bg_opa(0).set_border_width(0).set_radius(0);
    set_scrollable(false);
    set_clickable(false);
}

void WdgMeter::measure_zones() const {
    zones_size_ = size();
    has_zones_ = width() > 0 && height() > 0 && meter_zones(height(), min_, max_, thresholds_, &zones_);
}

// Opaque only while it has zones to paint over every row.
void WdgMeter::remeasure() {
    measure_zones();
    setAttribute(Qt::WA_OpaquePaintEvent, has_zones_);
}

void WdgMeter::resizeEvent(QResizeEvent* e) {
    KObject::resizeEvent(e);
    remeasure();
}

void WdgMeter::update_rows(int old_level) {
    // Without zones measured for this size the changed rows are not known, so the whole meter is
    // repainted.
    if (zones_size_ != size() || !has_zones_) {
        update();
        return;
    }
    const int a = meter_lit_row(height(), min_, max_, old_level);
    const int b = meter_lit_row(height(), min_, max_, level_);
    // Lit rows 40 and 25 repaint 15 rows from row 25. Two levels that share a row give height 0,
    // and Qt then repaints nothing.
    update(0, std::min(a, b), width(), std::abs(a - b));
}

void WdgMeter::paint(QPainter& p) const {
    if (zones_size_ != size()) measure_zones();
    if (!has_zones_) return;
    const int h = height(), w = width();
    const int lit_from = meter_lit_row(h, min_, max_, level_);
    p.fillRect(QRect(0, 0, w, lit_from), lv_color(OFF));
    fill_zones(p, QRect(0, lit_from, w, h - lit_from), zones_);
}

WdgMeter* wdg_meter_create(QWidget* parent) { return new WdgMeter(parent); }

void wdg_meter_set_range(WdgMeter* meter, int min, int max) {
    if (min >= max) return;
    meter->min_ = min;
    meter->max_ = max;
    meter->level_ = std::clamp(meter->level_, min, max);
    meter->thresholds_ = meter_thresholds(min, max);
    // Comes after the new range and thresholds, because measure_zones reads them.
    meter->remeasure();
    meter->update();
}

void wdg_meter_set_level(WdgMeter* meter, int level) {
    level = std::clamp(level, meter->min_, meter->max_);
    if (level == meter->level_) return;
    const int old = meter->level_;
    meter->level_ = level;
    meter->update_rows(old);
}

int wdg_meter_get_level(const WdgMeter* meter) { return meter->level_; }
