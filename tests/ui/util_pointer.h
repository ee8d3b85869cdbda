#pragma once
// Pointer events for widget tests: press, move and release delivered to one
// widget, or to whatever the window shows at a point.
#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

inline void pointer_send(QWidget* w, QEvent::Type type, QPoint pos) {
    Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent e(type, QPointF(pos), QPointF(w->mapToGlobal(pos)), button, held, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}
inline void pointer_press(QWidget* w, QPoint pos) { pointer_send(w, QEvent::MouseButtonPress, pos); }
inline void pointer_move(QWidget* w, QPoint pos) { pointer_send(w, QEvent::MouseMove, pos); }
inline void pointer_release(QWidget* w, QPoint pos) { pointer_send(w, QEvent::MouseButtonRelease, pos); }
inline void pointer_tap(QWidget* w, QPoint pos) {
    pointer_press(w, pos);
    pointer_release(w, pos);
}

// A tap where the window would deliver it: to the widget under the point.
inline void pointer_tap_window(QWidget* window, QPoint pos) {
    QWidget* target = window->childAt(pos);
    if (!target) target = window;
    pointer_tap(target, target->mapFrom(window, pos));
}
