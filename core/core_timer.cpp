/*
 * Keeps a table of pointers to timers that the service rounds poll. Stopping one only clears its
 * running flag and leaves its entry, so a started CoreTimer must outlive the rounds.
 */
#include "core_timer.h"

#include <algorithm>
#include <array>

#include "link/app_clock.h"

namespace {

constexpr int MAX_TIMERS = 16;
std::array<CoreTimer*, MAX_TIMERS> timers{};

void enlist(CoreTimer* t) {
    if (std::find(timers.begin(), timers.end(), t) != timers.end()) return;
    auto free_slot = std::find(timers.begin(), timers.end(), nullptr);
    if (free_slot != timers.end()) *free_slot = t;
}

}  // namespace

void core_timer_start(CoreTimer& t, uint32_t period_ms, bool repeat) {
    t.period = period_ms;
    t.repeat = repeat;
    t.started = app_tick_ms();
    t.running = true;
    enlist(&t);
    app_wake();  // timers fire in the service rounds
}

void core_timer_stop(CoreTimer& t) { t.running = false; }

uint32_t core_timers_due_ms() {
    const uint32_t now = app_tick_ms();
    uint32_t due = UINT32_MAX;
    for (const CoreTimer* t : timers)
        if (t && t->running) due = std::min(due, now - t->started >= t->period ? 0 : t->period - (now - t->started));
    return due;
}

void core_timers_run() {
    uint32_t now = app_tick_ms();
    for (CoreTimer* t : timers) {
        // Unsigned subtraction keeps the elapsed time right when the tick counter wraps.
        if (!t || !t->running || now - t->started < t->period) continue;
        // State changes before the callback, so fire() may stop or restart its own timer. Late
        // periods are not made up: a 20 ms timer run 50 ms late fires once.
        if (t->repeat)
            t->started = now;
        else
            t->running = false;
        if (t->fire) t->fire();
    }
}
