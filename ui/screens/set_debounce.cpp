/*
 * Delays a function until changes have paused: each start of the single-shot timer begins the wait
 * again.
 */
#include "set_debounce.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace {

class ResizeWatch : public QObject {
public:
    // A child of the watched widget, so it is deleted with it; the timer must outlive its last
    // resize.
    ResizeWatch(QWidget* w, QTimer* timer) : QObject(w), timer_(timer) { w->installEventFilter(this); }

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Resize) timer_->start();
        // The event is only observed and still reaches the widget.
        return false;
    }

private:
    QTimer* timer_;
};

}  // namespace

QTimer* set_debounce_timer(QWidget* owner, int ms, std::function<void()> fn) {
    auto* timer = new QTimer(owner);
    timer->setSingleShot(true);
    timer->setInterval(ms);
    QObject::connect(timer, &QTimer::timeout, owner, std::move(fn));
    return timer;
}

void set_debounce_on_resize(QWidget* w, QTimer* timer) { new ResizeWatch(w, timer); }
