#include "splash.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QTimer>
#include <QWidget>

namespace {

constexpr int WIDTH = 480;
constexpr int HEIGHT = 160;
constexpr qreal CORNER_RADIUS = 6;  // 12 × 12 corner ellipses
constexpr int FADE_MS = 1000;
constexpr int HOLD_MS = 2000;
constexpr int FRAME_MS = 16;

QFont font_of(int pixels, int weight, qreal spacing) {
    QFont font;
    font.setPixelSize(pixels);
    font.setWeight(static_cast<QFont::Weight>(weight));
    font.setLetterSpacing(QFont::AbsoluteSpacing, spacing);
    return font;
}

// A bank of stylised level meters on the right: the mixer's motif.
void paint_meters(QPainter& p) {
    static const int levels[] = {7, 10, 12, 9, 13, 11, 8, 12, 10, 6, 9, 11};
    constexpr int segments = 14;
    const QColor low(0x2E, 0xC4, 0x7A), mid(0xF2, 0xC1, 0x4E), high(0xE8, 0x4A, 0x3C);
    for (int bar = 0; bar < 12; ++bar) {
        for (int s = 0; s < segments; ++s) {
            QColor c = s >= 12 ? high : s >= 9 ? mid : low;
            c.setAlpha(s < levels[bar] ? 200 : 28);
            p.fillRect(QRect(318 + bar * 12, 128 - s * 7, 8, 5), c);
        }
    }
}

class Splash : public QWidget {
public:
    Splash()
        : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
          picture_(splash_picture()) {
        setAttribute(Qt::WA_TranslucentBackground);
        setFixedSize(WIDTH, HEIGHT);
        setWindowOpacity(0);
        if (const QScreen* screen = QGuiApplication::primaryScreen()) {
            move(screen->availableGeometry().center() - rect().center());
        }
        fade_.setInterval(FRAME_MS);
        QObject::connect(&fade_, &QTimer::timeout, this, [this] { step(); });
    }

    void run() {
        QEventLoop loop;
        QTimer::singleShot(FADE_MS + HOLD_MS, &loop, &QEventLoop::quit);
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
        p.drawImage(0, 0, picture_);
    }

private:
    void step() {
        const qint64 elapsed = started_.elapsed();
        setWindowOpacity(std::min<qreal>(1.0, qreal(elapsed) / FADE_MS));
        if (elapsed >= FADE_MS) fade_.stop();
    }

    QImage picture_;
    QTimer fade_;
    QElapsedTimer started_;
};

}  // namespace

QImage splash_picture() {
    QImage image(WIDTH, HEIGHT, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    QLinearGradient background(0, 0, WIDTH, HEIGHT);
    background.setColorAt(0, QColor(0x1B, 0x1F, 0x27));
    background.setColorAt(1, QColor(0x0E, 0x10, 0x14));
    p.fillRect(image.rect(), background);
    paint_meters(p);

    QLinearGradient accent(32, 0, 260, 0);
    accent.setColorAt(0, QColor(0x21, 0x96, 0xF3));
    accent.setColorAt(1, QColor(0x21, 0x96, 0xF3, 0));
    p.fillRect(QRect(32, 98, 228, 2), accent);

    p.setPen(Qt::white);
    p.setFont(font_of(44, QFont::Bold, 4));
    p.drawText(QRect(30, 34, 290, 60), Qt::AlignLeft | Qt::AlignBottom, "KELVORA");
    p.setPen(QColor(0x9A, 0xA4, 0xB2));
    p.setFont(font_of(12, QFont::DemiBold, 3));
    p.drawText(QRect(32, 108, 290, 20), Qt::AlignLeft | Qt::AlignVCenter, "DIGITAL MIXING CONSOLE");
    return image;
}

void splash_run() {
    Splash splash;
    splash.run();
}
