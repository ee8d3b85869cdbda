#pragma once
// Pointer input for the kit tests, delivered to a shown top-level widget's
// window as the window system delivers it: Qt's own hit testing, implicit grab
// and propagation apply.
#include <QCoreApplication>
#include <QMouseEvent>
#include <QWidget>
#include <QWindow>

#include "tests/ui/event_loop.h"

// Shows top and runs the event loop until its window is exposed, at most a second.
inline bool kit_show(QWidget& top) {
    top.show();
    return run_until([&] { return top.windowHandle() && top.windowHandle()->isExposed(); }, 1000);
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
