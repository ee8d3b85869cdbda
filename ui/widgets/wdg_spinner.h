#pragma once
// Busy spinner: a 60-degree arc running round a grey ring once a second,
// easing in and out. Turns only while shown. UI thread only.
#include <QTimer>

#include "ui/kit/kobject.h"

class WdgSpinner : public KObject {
    Q_OBJECT
public:
    static constexpr int kTurnMs = 1000;
    static constexpr int kArcDegrees = 60;
    static constexpr int kArcWidth = 12;

    explicit WdgSpinner(QWidget* parent);
    void paint(QPainter& p) const override;

protected:
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;

private:
    QTimer frame_;
};

// Ring and arc in rect, the arc at its position ms into the turn.
void wdg_spinner_paint(QPainter& p, const QRectF& rect, uint32_t ms);
