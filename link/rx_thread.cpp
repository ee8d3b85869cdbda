/*
 * Carries bytes from a descriptor to the main thread. run() reads a block and queue() puts it into
 * the ring, while take() empties the ring and wakes a queue() that waits for room. When the source
 * ends, gone_ is set and the thread finishes.
 */
#include "link/rx_thread.h"

#include <poll.h>
#include <pthread.h>

#include "link/app_clock.h"

RxThread::RxThread(int fd, size_t block_size, Read read)
    : fd_(fd), read_(std::move(read)), block_(block_size), fifo_(std::make_unique<ByteFifo>()) {
    // Started last, when the members that run() uses exist.
    thread_.start([this] { run(); });
}

size_t RxThread::take(uint8_t* out, size_t max) {
    const size_t n = byte_fifo_take(*fifo_, out, max);
    // Pairs with the fence in queue(): either the thread sees the room or we see it waiting.
    std::atomic_thread_fence(std::memory_order_seq_cst);
    if (n > 0 && waiting_room_.exchange(false)) thread_.wake().signal();
    return n;
}

void RxThread::run() {
    pthread_setname_np(pthread_self(), "link-rx");
    while (thread_.running()) {
        const short events = wait_fd_or_wake(fd_, POLLIN, thread_.wake());
        if (!thread_.running() || events == 0) continue;
        const ssize_t n = read_(fd_, block_.data(), block_.size());
        if (n < 0) {
            // Release order: a reader that sees gone_ set also sees the bytes queued before it.
            gone_.store(true, std::memory_order_release);
            app_wake();
            return;
        }
        if (n > 0 && queue(block_.data(), size_t(n))) app_wake();
    }
}

bool RxThread::queue(const uint8_t* bytes, size_t n) {
    while (thread_.running()) {
        // Raised before the try: if it were raised after a failed put, a take() in between would
        // signal nothing and the thread would sleep although there is room.
        waiting_room_.store(true);
        std::atomic_thread_fence(std::memory_order_seq_cst);
        if (byte_fifo_put(*fifo_, bytes, n)) {
            waiting_room_.store(false);
            return true;
        }
        app_wake();  // the main thread makes room when it takes
        wait_fd_or_wake(-1, 0, thread_.wake());
    }
    return false;
}
