#pragma once
// Pointer input for the kit tests, delivered to a shown top-level widget's
// window as the window system delivers it: Qt's own hit testing, implicit grab
// and propagation apply.
#include <QCoreApplication>
#include <QEventLoop>
#include <QMouseEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>

inline bool kit_show(QWidget& top) {
    top.show();
    for (int i = 0; i < 100 && !(top.windowHandle() && top.windowHandle()->isExposed()); ++i) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return top.windowHandle() && top.windowHandle()->isExposed();
}

class KitPointer {
public:
    explicit KitPointer(QWidget& top) : top_(top) {}
    void press(QPoint at) {
        held_ = Qt::LeftButton;
        send(QEvent::MouseButtonPress, at, Qt::LeftButton);
    }
    void move(QPoint at) { send(QEvent::MouseMove, at, Qt::NoButton); }
    void release(QPoint at) {
        held_ = Qt::NoButton;
        send(QEvent::MouseButtonRelease, at, Qt::LeftButton);
    }
    void click(QPoint at) {
        press(at);
        release(at);
    }

private:
    void send(QEvent::Type type, QPoint at, Qt::MouseButton button) {
        QMouseEvent e(type, QPointF(at), QPointF(at), top_.mapToGlobal(QPointF(at)), button, held_, Qt::NoModifier);
        QCoreApplication::sendEvent(top_.windowHandle(), &e);
    }
    QWidget& top_;
    Qt::MouseButtons held_ = Qt::NoButton;
};

// Runs the event loop until the sender emits the signal, at most ms.
template <typename Sender, typename Signal>
void kit_wait_for(Sender* sender, Signal signal, int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    QObject::connect(sender, signal, &loop, &QEventLoop::quit);
    loop.exec();
}
