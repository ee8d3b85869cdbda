#pragma once
#include <atomic>
#include <thread>
#include <utility>

#include "link/wake_fd.h"

// A link thread that blocks on its descriptors and its wake, never on a timer.
// stop() makes running() false, wakes the thread and waits for it to end; the
// destructor stops it, so declare it after everything the thread uses.
class LinkThread {
public:
    LinkThread() = default;
    ~LinkThread() { stop(); }
    LinkThread(const LinkThread&) = delete;
    LinkThread& operator=(const LinkThread&) = delete;

    template <typename Body>
    void start(Body&& body) {
        thread_ = std::thread(std::forward<Body>(body));
    }
    // Later calls do nothing.
    void stop() {
        running_.store(false);
        wake_.signal();
        if (thread_.joinable()) thread_.join();
    }
    bool running() const { return running_.load(); }
    WakeFd& wake() { return wake_; }

private:
    std::atomic<bool> running_{true};
    WakeFd wake_;
    std::thread thread_;
};
