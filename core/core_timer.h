#pragma once
#include <cstdint>

// Short timers of the core (lamp recompute and send, scene blink, first sync),
// run from the service round on the UI thread by app_tick_ms().

struct CoreTimer {
    void (*fire)() = nullptr;
    uint32_t period = 0;
    uint32_t started = 0;
    bool repeat = false;
    bool running = false;
};

// (Re)starts the timer; it fires once period ms from now, and every period ms when repeating.
void core_timer_start(CoreTimer& t, uint32_t period_ms, bool repeat);
void core_timer_stop(CoreTimer& t);
// Fires every running timer that is due; called once per service round.
void core_timers_run();
// Ms until the next running timer fires (0: due now); UINT32_MAX when none runs.
uint32_t core_timers_due_ms();
