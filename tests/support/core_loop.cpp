/*
 * Runs the program's service routine, the one-second tick and the caller's condition in one
 * thread, sleeping in poll between rounds. The installed wake-up writes to an eventfd, which ends
 * that sleep early.
 */
#include "core_loop.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include "core/sync.h"
#include "link/app_clock.h"

namespace {

int wake_fd = -1;

void wake() {
    uint64_t one = 1;
    ssize_t ignored = write(wake_fd, &one, sizeof one);
    (void)ignored;
}

}  // namespace

CoreLoop::CoreLoop() : last_second_(app_tick_ms()) {
    // Created once and shared by later loops.
    if (wake_fd < 0) wake_fd = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
    app_wake_install(wake);
}

CoreLoop::~CoreLoop() { app_wake_install(nullptr); }

bool CoreLoop::run_until(const std::function<bool()>& done, int timeout_ms) {
    uint32_t start = app_tick_ms();
    for (;;) {
        // A round first: whatever the caller just did (a write, a resync) goes out at once.
        dc_service();
        if (app_tick_ms() - last_second_ >= 1000) {
            // Adding 1000 instead of taking the current time keeps late rounds from shifting the
            // following seconds.
            last_second_ += 1000;
            app_tick_1s();
        }
        if (done()) return true;
        if (app_tick_ms() - start >= uint32_t(timeout_ms)) return false;
        pollfd p{wake_fd, POLLIN, 0};
        if (poll(&p, 1, 20) > 0) {
            // Reading resets the counter; otherwise poll would return at once every time.
            uint64_t count;
            ssize_t ignored = read(wake_fd, &count, sizeof count);
            (void)ignored;
        }
    }
}

void CoreLoop::run_for(int ms) {
    run_until([] { return false; }, ms);
}
