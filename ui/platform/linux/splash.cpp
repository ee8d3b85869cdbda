/*
 * Shows the start-up picture and blocks the caller for three seconds while a local event loop
 * keeps timers and painting going. A frame timer raises the opacity from the elapsed time and asks
 * for a repaint, and a single shot ends the loop.
 */
#include "splash.h"

#include "builtin_images.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <algorithm>

namespace {

constexpr int WIDTH = 480;
constexpr int HEIGHT = 160;
constexpr qreal CORNER_RADIUS = 6;  // 12 × 12 corner ellipses
constexpr int FADE_MS = 1000;
constexpr int HOLD_MS = 2000;
constexpr int FRAME_MS = 16;

class Splash : public QWidget {
public:
    Splash()
        : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
          picture_(splash_picture()) {
        setAttribute(Qt::WA_TranslucentBackground);
        setFixedSize(WIDTH, HEIGHT);
        if (const QScreen* screen = QGuiApplication::primaryScreen()) {
            // Centre minus centre gives the top-left corner: on a free 1920 × 1080 area, (959,
            // 539) - (239, 79) = (720, 460).
            move(screen->availableGeometry().center() - rect().center());
        }
        fade_.setInterval(FRAME_MS);
        QObject::connect(&fade_, &QTimer::timeout, this, [this] { step(); });
    }

    void run() {
        QEventLoop loop;
        QTimer::singleShot(FADE_MS + HOLD_MS, &loop, &QEventLoop::quit);
        // Started before the frame timer, since step reads the elapsed time.
        started_.start();
        fade_.start();
        show();
        loop.exec();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        QPainterPath outline;
        outline.addRoundedRect(rect(), CORNER_RADIUS, CORNER_RADIUS);
        p.setClipPath(outline);
        p.setOpacity(opacity_);
        p.drawImage(0, 0, picture_);
    }

private:
    // The picture itself fades over the transparent window: window opacity is
    // missing on some platforms (offscreen, some Wayland compositors).
    void step() {
        const qint64 elapsed = started_.elapsed();
        // Taken from the clock, not from a count of frames, so late ticks do not stretch the fade:
        // 250 ms gives 0.25, 1010 ms is capped at 1.
        opacity_ = std::min<qreal>(1.0, qreal(elapsed) / FADE_MS);
        update();
        // Stops after full opacity is set, so the hold needs no more frames.
        if (elapsed >= FADE_MS) fade_.stop();
    }

    QImage picture_;
    qreal opacity_ = 0;
    QTimer fade_;
    QElapsedTimer started_;
};

}  // namespace

QImage splash_picture() { return builtin_image(BuiltinImage::Splash); }

void splash_run() {
    // The window goes away with this local object when run returns.
    Splash splash;
    splash.run();
}
