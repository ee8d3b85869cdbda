#pragma once
#include <cstdint>

#include "ui/kit/kobject.h"

// A level bar: a track (the main part's style) with an indicator from the
// start of the range up to the value, and optionally a round knob at the end
// of the indicator (a slider drawn as a bar). Horizontal when it is at least
// as wide as high, else vertical, filling from the bottom. Draws only; it
// takes no touches. UI thread only.
class WdgBar : public KObject {
    Q_OBJECT
public:
    explicit WdgBar(QWidget* parent);

    // The indicator's style record (background, opacity, radius).
    KStyle& indicator() { return indicator_; }
    const KStyle& indicator() const { return indicator_; }
    // Knob in the given colour, padding px larger than the track's thickness
    // on each side; a negative padding removes it.
    void set_knob(uint16_t color, int pad);

    void set_range(int min, int max);  // ignored unless min < max
    void set_value(int value);         // clamped into the range; no animation
    int value() const { return value_; }
    int min() const { return min_; }
    int max() const { return max_; }

    // The indicator's rectangle inside the bar for the current value.
    QRect indicator_rect() const;

    void paint(QPainter& p) const override;

private:
    void paint_knob(QPainter& p, const QRect& ind) const;

    KStyle indicator_;
    uint16_t knob_color_ = 0;
    int knob_pad_ = -1;
    int min_ = 0, max_ = 100, value_ = 0;
};

// A bar in the toolkit's bar look: a rounded track at 20 % opacity and an
// opaque rounded indicator, both in the given colour, range 0..100.
WdgBar* wdg_bar_create(QWidget* parent, uint16_t color);
