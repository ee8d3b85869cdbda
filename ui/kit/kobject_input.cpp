#include <QCoreApplication>
#include <QMouseEvent>
#include <cstdlib>

#include "kobject.h"

void KObject::set_clickable(bool on) {
    clickable_ = on;
    if (!on) cancel_press();
}

void KObject::set_checkable(bool on) { checkable_ = on; }

void KObject::set_checked(bool on) {
    if (on == checked_) return;
    checked_ = on;
    request_refresh();
}

void KObject::mousePressEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton) {
        e->ignore();
    } else if (!clickable_) {
        pass_through(e);
    } else {
        start_press(e);
    }
}

void KObject::mouseMoveEvent(QMouseEvent* e) {
    if (forwarding_) {
        forward(e);
    } else if (scrolling_) {
        drag_scroll(e);
    } else if (pressed_) {
        if (!start_scroll(finger_point(e) - press_global_)) emit pressing(e->position().toPoint());
    } else {
        e->ignore();
    }
}

void KObject::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton) {
        e->ignore();
    } else if (forwarding_) {
        forwarding_ = false;  // first: the receiver may delete this object
        forward(e);
    } else if (scrolling_) {
        end_scroll();
    } else if (pressed_) {
        end_press(e);
    } else {
        e->ignore();
    }
}

// In the top level's own pixels (the display's when the window shows it
// scaled), so that a scroll follows the finger at any scale.
QPoint KObject::finger_point(QMouseEvent* e) const { return mapTo(window(), e->position().toPoint()); }

void KObject::start_press(QMouseEvent* e) {
    pressed_ = true;
    long_sent_ = false;
    press_global_ = finger_point(e);
    long_press_.start();
    request_refresh();
    emit pressed(e->position().toPoint());
}

// Order as in the toolkit: the toggle (valueChanged), released, then the click.
void KObject::end_press(QMouseEvent* e) {
    const QPoint at = e->position().toPoint();
    const bool inside = rect().contains(at);
    const bool click = inside && !long_sent_;
    pressed_ = false;
    long_press_.stop();
    request_refresh();
    QPointer<KObject> alive(this);
    if (inside && checkable_) {
        checked_ = !checked_;
        emit valueChanged();
        if (!alive) return;
    }
    emit released(at);
    if (alive && click) emit shortClicked();
}

void KObject::cancel_press() {
    if (!pressed_) return;
    pressed_ = false;
    long_press_.stop();
    request_refresh();
    emit pressLost();
}

// Not clickable: the press goes to whatever lies under this object (a parent
// or a sibling below), and the rest of the gesture follows it there.
void KObject::pass_through(QMouseEvent* e) {
    QWidget* win = window();
    if (win == this) return;
    setAttribute(Qt::WA_TransparentForMouseEvents, true);
    QWidget* below = win->childAt(win->mapFromGlobal(e->globalPosition().toPoint()));
    forward_to_ = below ? below : win;
    forwarding_ = true;
    QPointer<KObject> alive(this);
    forward(e);  // still transparent, so a receiver passing it on skips this object
    if (alive) setAttribute(Qt::WA_TransparentForMouseEvents, false);
}

void KObject::forward(QMouseEvent* e) {
    QPointer<QWidget> to = forward_to_;
    if (!to) return;
    QMouseEvent copy(e->type(), to->mapFromGlobal(e->globalPosition()), e->scenePosition(), e->globalPosition(),
                     e->button(), e->buttons(), e->modifiers(), e->pointingDevice());
    QCoreApplication::sendEvent(to, &copy);
}

// A drag past the threshold scrolls the nearest object (this one or a parent
// reached through scroll chaining) whose children overflow along the drag.
bool KObject::start_scroll(QPoint drag) {
    if (std::abs(drag.x()) <= kScrollThreshold && std::abs(drag.y()) <= kScrollThreshold) return false;
    const Qt::Orientation axis = std::abs(drag.x()) > std::abs(drag.y()) ? Qt::Horizontal : Qt::Vertical;
    KObject* target = scroll_target(axis);
    if (!target) return false;
    scrolling_ = target;
    scroll_axis_ = axis;
    scroll_anchor_ = press_global_ + drag;
    scroll_start_ = target->scroll_;
    target->scrolled_state_ = true;
    target->update();
    cancel_press();
    return true;
}

KObject* KObject::scroll_target(Qt::Orientation axis) const {
    for (const KObject* o = this; o; o = qobject_cast<const KObject*>(o->parentWidget())) {
        const QPoint m = o->scroll_max();
        if (o->scrollable_ && (axis == Qt::Horizontal ? m.x() : m.y()) > 0) return const_cast<KObject*>(o);
        if (!o->scroll_chain_) return nullptr;
    }
    return nullptr;
}

void KObject::drag_scroll(QMouseEvent* e) {
    const QPoint moved = finger_point(e) - scroll_anchor_;
    const QPoint along = scroll_axis_ == Qt::Horizontal ? QPoint(moved.x(), 0) : QPoint(0, moved.y());
    scrolling_->scroll_to(scroll_start_ - along);
}

void KObject::end_scroll() {
    scrolling_->scrolled_state_ = false;
    scrolling_->update();
    scrolling_ = nullptr;
}
