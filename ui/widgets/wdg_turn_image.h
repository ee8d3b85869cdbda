#pragma once
#include "ui/widgets/wdg_image.h"

// A picture turned about its centre by an angle in degrees, clockwise; at 0 it
// draws as a plain picture. UI thread only.
class WdgTurnImage : public WdgImage {
    Q_OBJECT
public:
    explicit WdgTurnImage(QWidget* parent) : WdgImage(parent) {}

    void set_angle(int degrees);  // taken modulo 360
    int angle() const { return angle_; }

    void paint(QPainter& p) const override;

private:
    int angle_ = 0;
};

WdgTurnImage* wdg_turn_image_create(QWidget* parent, const QString& path);
