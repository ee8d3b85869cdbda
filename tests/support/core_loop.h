#pragma once
#include <cstdint>
#include <functional>

// The program's main loop for tests and benchmarks: dc_service at least every
// 20 ms and at once after app_wake(), app_tick_1s every second.
class CoreLoop {
public:
    CoreLoop();  // installs the wake-up
    ~CoreLoop();
    CoreLoop(const CoreLoop&) = delete;
    CoreLoop& operator=(const CoreLoop&) = delete;

    // Runs until done() returns true or timeout_ms pass; returns done()'s last answer.
    bool run_until(const std::function<bool()>& done, int timeout_ms);
    void run_for(int ms);

private:
    uint32_t last_second_;
};
