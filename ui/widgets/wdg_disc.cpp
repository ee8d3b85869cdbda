/*
 * Paints the turntable from three shared pictures and drives it with two clocks: a repeating timer
 * that turns the disc and an animation that swings the arm. Playing starts only the swing, and the
 * swing's end starts the timer; stopping halts the timer first and then swings the arm back. Both
 * clocks just change an angle and ask for a repaint, and paint reads the two angles.
 */
#include "wdg_disc.h"

#include <QImage>
#include <QPainter>
#include <QTransform>

#include "ui/kit/pictures.h"

namespace {

constexpr int SIZE = 96;
constexpr int TURN_MS = 80;
constexpr int SWING_MS = 500;
constexpr int TURN_STEP = 20;
constexpr int FULL_TURN = 3600;
// 3400 is 20 degrees short of a full turn. The resting angle is written as 3600 rather than 0 so
// that the swing covers those 20 degrees and not 340 the other way.
constexpr int ARM_OFF = 3400;
constexpr int ARM_ON = 3600;
// The arm's pivot in its picture, and the pivot picture's offset from the disc's centre top.
constexpr QPointF ARM_PIVOT(89, 12);
constexpr int ARM_OFFSET_X = 42;
constexpr int ARM_OFFSET_Y = 2;

struct Pictures {
    QImage body = kit_picture("0:res/media/img_disc_body.png");
    QImage mask = kit_picture("0:res/media/img_disc_mask.png");
    QImage arm = kit_picture("0:res/media/img_disc_tonearm.png");
};

// Read once per process, at the first creation.
const Pictures& pictures() {
    static const Pictures p;
    return p;
}

// Draws img with its top-left corner at `at`, turned by angle (0.1 degrees) about `pivot` of the picture.
void draw_turned(QPainter& p, const QImage& img, QPointF at, QPointF pivot, int angle) {
    if (img.isNull()) return;
    p.save();
    // Moving the origin to the pivot before rotating, then drawing at minus the pivot, keeps that
    // point of the picture fixed on the widget at any angle.
    p.translate(at + pivot);
    p.rotate(angle / 10.0);
    p.drawImage(-pivot, img);
    p.restore();
}

}  // namespace

int wdg_disc_next_angle(int angle) {
    int next = (angle + TURN_STEP) % FULL_TURN;
    // From 3580 the sum wraps to 0 and becomes 1; the next lap then runs 21, 41 and so on up to
    // 3581, which wraps to 1 by itself.
    return next == 0 ? 1 : next;
}

WdgDisc::WdgDisc(QWidget* parent) : KObject(parent), arm_angle_(ARM_OFF) {
    set_size(SIZE, SIZE);
    style().set_bg_opa(0).set_border_width(0);
    // Loads the pictures now, so that the first paint does not have to.
    pictures();
    turn_.setInterval(TURN_MS);
    connect(&turn_, &QTimer::timeout, this, &WdgDisc::on_turn);
}

void WdgDisc::paint(QPainter& p) const {
    KObject::paint(p);
    const Pictures& pic = pictures();
    p.save();
    p.setClipRect(rect(), Qt::IntersectClip);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const QSize body = pic.body.size();
    const QPoint body_at((width() - body.width()) / 2, (height() - body.height()) / 2);
    draw_turned(p, pic.body, body_at, QPointF(body.width() / 2.0, body.height() / 2.0), disc_angle_);
    if (!pic.mask.isNull())
        p.drawImage(QPoint((width() - pic.mask.width()) / 2, (height() - pic.mask.height()) / 2), pic.mask);
    const QPointF arm_at(body_at.x() + body.width() / 2 + ARM_OFFSET_X, body_at.y() + ARM_OFFSET_Y);
    draw_turned(p, pic.arm, arm_at, ARM_PIVOT, arm_angle_);
    p.restore();
}

// From where the arm is now, so a swing never jumps.
void WdgDisc::swing_arm(int to) {
    arm_.start(
        arm_angle_, to, SWING_MS, KAnimPath::Linear,
        [this](int angle) {
            arm_angle_ = angle;
            update();
        },
        [this] {
            // This end callback serves both directions; the test keeps a swing to ARM_OFF from
            // starting the turn.
            if (arm_angle_ == ARM_ON) turn_.start();
        });
}

void WdgDisc::on_turn() {
    disc_angle_ = wdg_disc_next_angle(disc_angle_);
    update();
}

WdgDisc* wdg_disc_create(QWidget* parent) { return new WdgDisc(parent); }

void wdg_disc_play(WdgDisc* disc) { disc->swing_arm(ARM_ON); }

void wdg_disc_stop(WdgDisc* disc) {
    disc->turn_.stop();
    disc->swing_arm(ARM_OFF);
}
