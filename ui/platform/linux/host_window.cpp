#include "host_window.h"

#include <QKeyEvent>
#include <QWheelEvent>

#include "key_map.h"
#include "native_edit.h"
#include "scaled_view.h"
#include "ui/kit/layers.h"

namespace {
constexpr int WHEEL_NOTCH = 120;  // angle delta of one notch, in eighths of a degree
}

HostWindow::HostWindow() : display_(new QWidget) {
    setWindowTitle("KELVORA");
    display_->setFixedSize(WIDTH, HEIGHT);
    layers_attach(display_);
    native_edit_ = new NativeEdit(display_);  // above the layers, raised when shown
    view_ = new ScaledView(display_, this);   // owns the display from here
    resize(WIDTH, HEIGHT);
}

QPoint HostWindow::from_display(QPoint p) const { return view_->mapTo(this, view_->from_content(p)); }

double HostWindow::display_scale() const { return view_->scale_factor(); }

void HostWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    view_->setGeometry(rect());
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
