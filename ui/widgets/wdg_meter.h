#pragma once
#include <QSize>

#include "ui/kit/kobject.h"
#include "values/meter_zones.h"

// A vertical signal level meter: green, yellow and red zones lit from the
// bottom up to the level. The zones are measured once per size; a repaint
// fills the unlit rows black and the lit rows in the zones' colours. With
// zones it covers its whole rectangle (what lies under it is not painted)
// and a new level repaints only the rows between the old and the new.
// UI thread only.
class WdgMeter : public KObject {
    Q_OBJECT
public:
    explicit WdgMeter(QWidget* parent);

    void paint(QPainter& p) const override;

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    friend void wdg_meter_set_range(WdgMeter* meter, int min, int max);
    friend void wdg_meter_set_level(WdgMeter* meter, int level);
    friend int wdg_meter_get_level(const WdgMeter* meter);

    void measure_zones() const;
    void remeasure();
    void update_rows(int old_level);

    // Measured for the size in zones_size_; none when it is too small for three zones.
    mutable MeterZones zones_{};
    mutable bool has_zones_ = false;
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
