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

void KObject::set_disabled(bool on) {
    if (on == disabled_) return;
    disabled_ = on;
    if (on) cancel_press();
    request_refresh();
}

namespace {
QPointer<KObject>& focus_holder() {
    static QPointer<KObject> holder;
    return holder;
}
}  // namespace

void KObject::set_focused(bool on) {
    if (on == focused_) return;
    QPointer<KObject>& holder = focus_holder();
    if (on && holder && holder != this) holder->set_focused(false);
    if (on) {
        holder = this;
    } else if (holder == this) {
        holder = nullptr;
    }
    focused_ = on;
    // Most objects have no focused look: spare them (and their children) a refresh.
    for (const auto& part : styles_) {
        if (part[static_cast<int>(KState::Focused)].set) {
            request_refresh();
            break;
        }
    }
    emit focusChanged(on);
}

void KObject::mousePressEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton) {
        e->ignore();
    } else if (disabled_) {
        e->accept();  // stops here
    } else if (!clickable_) {
        pass_through(e);
    } else {
        start_press(e);
    }
}

void KObject::mouseMoveEvent(QMouseEvent* e) {
    last_pos_ = e->position().toPoint();
    if (forwarding_) {
        forward(e);
    } else if (scrolling_) {
        drag_scroll(e);
    } else if (pressed_) {
        if (!start_scroll(e->globalPosition().toPoint() - press_global_)) emit pressing(last_pos_);
    } else if (!disabled_) {
        e->ignore();
    }
}

void KObject::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton) {
        e->ignore();
        return;
    }
    last_pos_ = e->position().toPoint();
    if (forwarding_) {
        forwarding_ = false;  // first: the receiver may delete this object
        forward(e);
        return;
    }
    if (scrolling_) end_scroll();
    if (lost_) {
        lost_ = false;
        emit released(last_pos_);
    } else if (pressed_) {
        end_press(e);
    } else if (!disabled_) {
        e->ignore();
    }
}

void KObject::start_press(QMouseEvent* e) {
    catch_scrolls();
    if (click_focusable_) set_focused(true);
    pressed_ = true;
    long_sent_ = false;
    lost_ = false;
    press_global_ = e->globalPosition().toPoint();
    last_pos_ = e->position().toPoint();
    long_press_.start();
    request_refresh();
    emit pressed(last_pos_);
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

// The press became a scroll: the pressed look goes now, released follows
// when the finger lifts, and no click.
void KObject::lose_press() {
    if (!pressed_) return;
    pressed_ = false;
    long_press_.stop();
    lost_ = true;
    request_refresh();
    emit pressLost();
}

// The object can take the gesture no further (hidden, disabled, not
// clickable): the press is lost and released at once.
void KObject::cancel_press() {
    QPointer<KObject> alive(this);
    if (scrolling_) end_scroll();
    lose_press();
    if (!alive || !lost_) return;
    lost_ = false;
    emit released(last_pos_);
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
