#include "main_loop.h"

#include <pthread.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <atomic>
#include <cstdint>

#include "core/sync.h"
#include "link/app_clock.h"

namespace {

int g_wake_fd = -1;
pthread_t g_ui_thread;
std::atomic<MainLoop*> g_loop{nullptr};  // published after g_ui_thread is set
// Set by the first wake after the loop last looked: later ones until then
// need no second write, the round they ask for is coming anyway.
std::atomic<bool> g_wake_pending{false};

// Any thread: one count on the eventfd wakes the event loop; the UI thread
// itself needs no system call to be woken.
void wake() {
    MainLoop* loop = g_loop.load(std::memory_order_acquire);
    if (loop && pthread_equal(pthread_self(), g_ui_thread)) return loop->wake_here();
    if (g_wake_pending.exchange(true, std::memory_order_acq_rel)) return;
    const uint64_t one = 1;
    ssize_t ignored = write(g_wake_fd, &one, sizeof one);
    (void)ignored;
}

}  // namespace

MainLoop::MainLoop(QObject* parent) : QObject(parent) {
    if (g_wake_fd < 0) g_wake_fd = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
    if (g_wake_fd >= 0) {
        notifier_ = new QSocketNotifier(g_wake_fd, QSocketNotifier::Read, this);
        connect(notifier_, &QSocketNotifier::activated, this, &MainLoop::on_wake);
        g_wake_pending.store(false);
        g_ui_thread = pthread_self();
        g_loop.store(this, std::memory_order_release);
        app_wake_install(wake);
    }
    connect(&service_timer_, &QTimer::timeout, this, &MainLoop::service);
    service_timer_.setTimerType(Qt::PreciseTimer);
    service_timer_.setSingleShot(true);
    service_timer_.start(0);
    connect(&second_timer_, &QTimer::timeout, this, [this] {
        app_tick_1s();
        emit second();
    });
}

MainLoop::~MainLoop() {
    app_wake_install(nullptr);
    MainLoop* self = this;
    g_loop.compare_exchange_strong(self, nullptr);
}

void MainLoop::start_second_tick() { second_timer_.start(SECOND_MS); }

void MainLoop::on_wake() {
    uint64_t count;
    ssize_t ignored = read(g_wake_fd, &count, sizeof count);
    (void)ignored;
    // Cleared after the count is taken, so a wake between the two cannot be
    // swallowed with the flag left set, and before the round, so a frame
    // arriving during it wakes one more.
    g_wake_pending.store(false, std::memory_order_release);
    service();
}

void MainLoop::wake_here() {
    if (woken_) return;  // a round at once is asked for already
    woken_ = true;
    service_timer_.start(0);
}

void MainLoop::service() {
    woken_ = false;
    dc_service();
    arm();
}

// The next round lands on the core's 20 ms grid, however late this one was;
// with nothing scheduled the timer stays off and the loop sleeps until a wake
// (the core wakes it whenever it marks new work).
void MainLoop::arm() {
    if (woken_) return;  // woken during the round: the next one is at once
    const uint32_t due = dc_service_due_ms();
    if (due == DC_SERVICE_IDLE)
        service_timer_.stop();
    else
        service_timer_.start(int(due));
}
