#pragma once
#include <cstdint>

// The millisecond tick and the main loop's wake-up, both installed by the host.
// Tests install a clock they drive. Times are compared by unsigned difference.

uint32_t app_tick_ms();
void app_clock_install(uint32_t (*tick)());  // null restores the monotonic clock

// Wakes the main loop at once; safe from any thread. Does nothing until installed.
void app_wake();
void app_wake_install(void (*wake)());
