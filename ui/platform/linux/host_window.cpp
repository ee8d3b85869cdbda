#include "host_window.h"

#include <QKeyEvent>
#include <QPainter>
#include <QPaintEvent>
#include <QWheelEvent>
#include <algorithm>

#include "key_map.h"
#include "native_edit.h"
#include "scaled_view.h"
#include "ui/kit/layers.h"
#include "ui/kit/lv_color.h"

namespace {
constexpr int WHEEL_NOTCH = 120;        // angle delta of one notch, in eighths of a degree
constexpr uint16_t LETTERBOX = 0x1209;  // the root screen's background
}

HostWindow::HostWindow() : display_(new QWidget(this)) {
    setWindowTitle("KELVORA");
    setAttribute(Qt::WA_OpaquePaintEvent);  // paintEvent fills it, once
    display_->setFixedSize(WIDTH, HEIGHT);
    layers_attach(display_);
    native_edit_ = new NativeEdit(display_);  // above the layers, raised when shown
    view_ = new ScaledView(display_->size(), lv_color(LETTERBOX), this);
    view_->hide();
    resize(WIDTH, HEIGHT);
}

bool HostWindow::display_is_child() const { return display_->parentWidget() == this; }

QPoint HostWindow::from_display(QPoint p) const {
    if (display_is_child()) return display_->mapTo(this, p);
    return view_->mapTo(this, view_->from_content(p));
}

double HostWindow::display_scale() const { return display_is_child() ? 1.0 : view_->scale_factor(); }

void HostWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    place_display();
}

// Moving the display between the window and the view keeps the keyboard focus.
void HostWindow::place_display() {
    QWidget* focus = display_->focusWidget();
    const double scale = std::min(double(width()) / WIDTH, double(height()) / HEIGHT);
    if (scale == 1.0)
        show_plain();
    else
        show_scaled();
    if (focus && focus->isVisible()) focus->setFocus(Qt::OtherFocusReason);
}

void HostWindow::show_plain() {
    if (!display_is_child()) {
        view_->hide();
        display_->hide();
        view_->take()->setParent(this);
    }
    display_->move((width() - WIDTH) / 2, (height() - HEIGHT) / 2);
    display_->show();
}

void HostWindow::show_scaled() {
    if (display_is_child()) {
        display_->hide();
        display_->setParent(nullptr);
        view_->embed(display_);
    }
    view_->setGeometry(rect());
    view_->show();
}

// The bars around a plain display, and under it what no screen covers
// (the screens paint over it); the view paints its own.
void HostWindow::paintEvent(QPaintEvent* event) {
    if (!display_is_child()) return;
    QPainter p(this);
    for (const QRect& r : event->region()) p.fillRect(r, lv_color(LETTERBOX));
}

void HostWindow::show_fitting(const QRect& available) {
    if (available.width() >= WIDTH && available.height() >= HEIGHT) {
        QRect frame = frameGeometry();
        frame.moveCenter(available.center());
        move(frame.topLeft());
        show();
    } else {
        showMaximized();
    }
}

void HostWindow::keyPressEvent(QKeyEvent* event) {
    const uint32_t key = key_map_to_lv(event->key(), event->modifiers() & Qt::ShiftModifier);
    if (key == LV_KEY_NONE) {
        QWidget::keyPressEvent(event);
        return;
    }
    emit key_pressed(key);
}

void HostWindow::wheelEvent(QWheelEvent* event) {
    wheel_rest_ -= event->angleDelta().y();
    const int steps = wheel_rest_ / WHEEL_NOTCH;
    wheel_rest_ -= steps * WHEEL_NOTCH;
    if (steps != 0) emit encoder_turned(steps);
}
