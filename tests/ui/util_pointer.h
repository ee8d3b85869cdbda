#pragma once
// Pointer events for widget tests: press, move and release delivered to one
// widget. (kit_pointer.h delivers them to a window instead.)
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
