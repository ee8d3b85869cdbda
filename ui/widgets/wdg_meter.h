#pragma once
#include <QImage>

#include "ui/kit/kobject.h"
#include "values/meter_zones.h"

// A vertical signal level meter: green, yellow and red zones lit from the
// bottom up to the level. The zones are rendered once per size into two
// opaque pictures (lit and unlit) in the window's pixel format; a repaint
// copies rows of them. UI thread only.
class WdgMeter : public KObject {
    Q_OBJECT
public:
    explicit WdgMeter(QWidget* parent);

    void paint(QPainter& p) const override;

private:
    friend void wdg_meter_set_range(WdgMeter* meter, int min, int max);
    friend void wdg_meter_set_level(WdgMeter* meter, int level);
    friend int wdg_meter_get_level(const WdgMeter* meter);

    void render_zones() const;

    // Rendered for the size in zones_size_; both null when it is too small for three zones.
    mutable QImage unlit_, lit_;
    mutable QSize zones_size_;
    int min_ = 0, max_ = 120;
    int level_ = 0;
    MeterThresholds thresholds_;
};

WdgMeter* wdg_meter_create(QWidget* parent);
// Ignored unless min < max; the level is kept within the new range.
void wdg_meter_set_range(WdgMeter* meter, int min, int max);
// Clamped into the range; repaints only when the level changes.
void wdg_meter_set_level(WdgMeter* meter, int level);
int wdg_meter_get_level(const WdgMeter* meter);
