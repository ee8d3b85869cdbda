#pragma once
// One-shot delayed call on the UI thread.
#include <cstdint>

using wdg_later_fn = void (*)(void* first, void* second);

// Calls fn(first, second) once after delay_ms; 0 runs it on the next pass of
// the event loop. UI thread only.
void wdg_call_later(wdg_later_fn fn, void* first, void* second, uint32_t delay_ms);
