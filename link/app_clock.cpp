/*
 * Keeps the tick source and the wake-up in atomic function pointers, so either can be swapped
 * while other threads call through them.
 */
#include "app_clock.h"

#include <atomic>
#include <chrono>

namespace {

uint32_t monotonic_ms() {
    using namespace std::chrono;
    // The cast wraps after about 49.7 days; unsigned differences survive that.
    return uint32_t(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

std::atomic<uint32_t (*)()> tick_fn{monotonic_ms};
std::atomic<void (*)()> wake_fn{nullptr};

}  // namespace

uint32_t app_tick_ms() { return tick_fn.load(std::memory_order_relaxed)(); }
void app_clock_install(uint32_t (*tick)()) { tick_fn = tick ? tick : monotonic_ms; }

void app_wake() {
    if (auto fn = wake_fn.load(std::memory_order_acquire)) fn();
}
void app_wake_install(void (*wake)()) { wake_fn.store(wake, std::memory_order_release); }
