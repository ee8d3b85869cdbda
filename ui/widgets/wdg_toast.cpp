/*
 * Keeps one message box in the file-level toast, builds it on the first show and then reuses it. A
 * show sets the text, colour, duration and start time, and makes sure a polling timer runs. Each
 * tick compares the elapsed time with the duration, then stops the timer and hides the box. Hiding
 * by hand ends in the same state, so a later show finds the box ready and makes a new timer. The
 * guarded pointers turn null if Qt destroys the overlay or the timer, which is how the next call
 * knows to build again.
 */
#include "ui/widgets/wdg_toast.h"

#include <QPointer>
#include <QTimer>

#include "link/app_clock.h"
#include "ui/kit/kobject.h"
#include "ui/kit/layers.h"
#include "ui/kit/wdg_style.h"

namespace {

constexpr int TIMER_MS = 100;
constexpr int DEFAULT_FONT_PX = 16;

struct Toast {
    QPointer<KObject> overlay;
    // A plain pointer, to be used only while overlay is non-null; build() sets both together.
    KLabel* label = nullptr;
    QPointer<QTimer> timer;
    uint32_t duration = 0;
    uint32_t start = 0;
};
Toast toast;

void build(int font_px) {
    toast.overlay = wdg_obj_create(top_layer());
    wdg_style_box(toast.overlay, LV_PCT(100), LV_PCT(100), -1, 0, 0x0000, 0, 0);
    toast.overlay->set_scrollable(false);
    toast.label = new KLabel(toast.overlay);
    toast.label->style()
        .set_pad_ver(16)
        .set_pad_hor(48)
        .set_bg_color(0x2104)
        .set_bg_opa(255)
        .set_border_width(1)
        .set_border_color(0xFFFF)
        .set_border_opa(255)
        .set_radius(12)
        .set_text_font(font_px > 0 ? font_px : DEFAULT_FONT_PX);
    toast.label->set_size(LV_SIZE_CONTENT, LV_SIZE_CONTENT);
    toast.label->center();
}

void stop_timer() {
    if (toast.timer) {
        toast.timer->stop();
        // Deletion is deferred because on_tick() gets here from inside this timer's own timeout
        // signal. The pointer is cleared at once, so that a show before the deletion makes a new
        // timer instead of keeping the stopped one.
        toast.timer->deleteLater();
    }
    toast.timer = nullptr;
}

void on_tick() {
    // Time is checked only on ticks, so the box can outlast its duration by about one interval:
    // 250 ms asked from a fresh timer ends near the 300 ms tick.
    if (app_tick_ms() - toast.start < toast.duration) return;
    stop_timer();
    toast.overlay->hide();
}

}  // namespace

KObject* wdg_toast_show(const char* text, uint16_t color, uint32_t duration_ms, int font_px, bool modal) {
    if (!toast.overlay) {
        if (!top_layer()) return nullptr;
        build(font_px);
    }
    toast.label->style().set_text_color(color);
    toast.label->set_text(QString::fromUtf8(text ? text : ""));
    toast.duration = duration_ms;
    toast.start = app_tick_ms();
    // A running timer is kept: the new start and duration above are enough to extend or shorten
    // the message.
    if (!toast.timer) {
        toast.timer = new QTimer(toast.overlay);
        toast.timer->setInterval(TIMER_MS);
        // With the overlay as context object, Qt drops the connection when the overlay goes, so a
        // tick can't reach a destroyed box.
        QObject::connect(toast.timer, &QTimer::timeout, toast.overlay, &on_tick);
        toast.timer->start();
    }
    toast.overlay->show();
    toast.overlay->raise();
    toast.overlay->set_clickable(modal);
    return toast.overlay;
}

void wdg_toast_hide() {
    stop_timer();
    if (toast.overlay) toast.overlay->hide();
}
