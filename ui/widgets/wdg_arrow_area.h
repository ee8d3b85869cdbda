#pragma once
#include "ui/kit/kobject.h"

// A transparent touch area with a white 16 x 16 arrow centred in it. The two
// arrow pictures are drawn once, at the first use, and shared.
class WdgArrowArea : public KObject {
    Q_OBJECT
public:
    enum Direction { LEFT, RIGHT };
    WdgArrowArea(QWidget* parent, Direction dir);

    void paint(QPainter& p) const override;

private:
    Direction dir_;
};
