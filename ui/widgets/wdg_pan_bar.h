#pragma once
#include "ui/kit/kobject.h"

// A horizontal pan indicator: a dimmed track lit from its centre to the
// value, and a cursor at the edge of the lit part. UI thread only.
class WdgPanBar : public KObject {
    Q_OBJECT
public:
    explicit WdgPanBar(QWidget* parent);

    void paint(QPainter& p) const override;

protected:
    QSize self_size(int content_width) const override;

private:
    friend void wdg_pan_bar_set_value(WdgPanBar* bar, int value);

    QRect content_box() const;
    int lit_width(int half) const;

    int min_ = -100, max_ = 100;
    int value_ = 0;
    int cursor_width_ = 4;
};

WdgPanBar* wdg_pan_bar_create(QWidget* parent);
// Clamped into -100..100.
void wdg_pan_bar_set_value(WdgPanBar* bar, int value);
