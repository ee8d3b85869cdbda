#pragma once
#include <QWidget>

#include "kstyle.h"

// Paints an object's shadow outside the object's own rectangle: a sibling
// stacked just below it, following its geometry. Takes no input, no layout.
class KShadow : public QWidget {
public:
    explicit KShadow(QWidget* parent);
    void follow(QWidget* owner, const KStyle& style);

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    KStyle style_;
    QRect body_;  // the owner's rectangle in this widget
};
