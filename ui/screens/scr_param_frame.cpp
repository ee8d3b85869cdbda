/*
 * Gathers slot changes and joined work and hands them out together when a one-shot timer fires.
 * The two functions placed in dc_hooks mark a slot and arm the timer; scr_param_frame_flush stops
 * it and delivers page changes, then level changes, then joined work, so that the work runs after
 * the sinks.
 */
#include "scr_param_frame.h"

#include <QPointer>
#include <QTimer>
#include <utility>
#include <vector>

#include "core/dc_hooks.h"
#include "core/param_marks.h"

namespace {

struct Joined {
    QPointer<QObject> owner;
    std::function<void()> work;
};

struct Frame {
    ParamMarks page_marks, level_marks;
    std::vector<Joined> joined;
    ScrPageSink page = nullptr;
    ScrLevelSink levels = nullptr;
    QTimer* timer = nullptr;
};

Frame& frame() {
    static Frame f;
    return f;
}

void arm() {
    Frame& f = frame();
    if (!f.timer) {
        f.timer = new QTimer;
        f.timer->setSingleShot(true);
        f.timer->setTimerType(Qt::PreciseTimer);
        QObject::connect(f.timer, &QTimer::timeout, &scr_param_frame_flush);
    }
    // A running timer is left alone: restarting it would let changes less than 17 ms apart put the
    // delivery off without end.
    if (!f.timer->isActive()) f.timer->start(SCR_FRAME_MS);
}

void page_changed(uint16_t slot, uint16_t value, int flag) {
    frame().page_marks.mark(slot, value, flag);
    arm();
}

void level_changed(uint16_t slot, uint16_t value) {
    frame().level_marks.mark(slot, value, 0);
    arm();
}

}  // namespace

void scr_param_frame_install(ScrPageSink page) {
    frame().page = page;
    dc_hooks.page_param_changed = &page_changed;
}

void scr_param_frame_follow_levels(ScrLevelSink levels) {
    frame().levels = levels;
    dc_hooks.global_bar_level = &level_changed;
}

void scr_param_frame_flush() {
    Frame& f = frame();
    // Stopped before delivering, so that a change marked by a sink arms a new frame.
    if (f.timer) f.timer->stop();
    for (const ParamMarks::Change& c : f.page_marks.take())
        if (f.page) f.page(c.slot, c.value, c.flag);
    for (const ParamMarks::Change& c : f.level_marks.take())
        if (f.levels) f.levels(c.slot, c.value);
    // The list is emptied before the loop, so work that joins meanwhile does not alter the vector
    // being walked.
    for (Joined& j : std::exchange(f.joined, {}))
        if (j.owner) j.work();
}

void scr_param_frame_join(QObject* owner, std::function<void()> work) {
    Frame& f = frame();
    if (!f.timer || !f.timer->isActive()) return work();
    for (Joined& j : f.joined)
        if (j.owner == owner) {
            j.work = std::move(work);
            return;
        }
    f.joined.push_back({owner, std::move(work)});
}
