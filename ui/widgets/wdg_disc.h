#pragma once
#include <QTimer>

#include "ui/kit/kanim.h"
#include "ui/kit/kobject.h"

// The media player's turntable: a disc that turns while a file plays, a fixed
// mask over it and a tone arm that swings onto the disc on play and off on
// stop. Angles are in tenths of a degree, clockwise. UI thread only.
class WdgDisc : public KObject {
    Q_OBJECT
public:
    explicit WdgDisc(QWidget* parent);

    void paint(QPainter& p) const override;
    int disc_angle() const { return disc_angle_; }
    int arm_angle() const { return arm_angle_; }
    bool is_turning() const { return turn_.isActive(); }

private:
    friend void wdg_disc_play(WdgDisc* disc);
    friend void wdg_disc_stop(WdgDisc* disc);

    void swing_arm(int to);  // the turn starts when the arm is on
    void on_turn();

    int disc_angle_ = 0;
    int arm_angle_;
    QTimer turn_;
    KAnim arm_;
};

// The angle after one step of the turn: 2 degrees on, never 0.
int wdg_disc_next_angle(int angle);

WdgDisc* wdg_disc_create(QWidget* parent);
// Swings the arm onto the disc over 500 ms, then starts the turn.
void wdg_disc_play(WdgDisc* disc);
// Stops the turn at once, then swings the arm off over 500 ms.
void wdg_disc_stop(WdgDisc* disc);
