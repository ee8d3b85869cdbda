#pragma once
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>

#include "link/byte_fifo.h"
#include "link/link_thread.h"

// A send thread: writes queued bytes to its descriptor as fast as the far end
// takes them, so the sender never waits. A block with nothing ahead of it goes
// straight to the descriptor as far as it takes it at once; the rest is queued.
// The queue is bounded: a block that does not fit is refused whole. The thread
// never wakes on a timer.
class TxThread {
public:
    explicit TxThread(int fd);  // starts the thread; the destructor stops it

    // Wakes the thread and waits for it to end; what is still queued is dropped.
    void stop() { thread_.stop(); }

    // Main thread: writes or queues the block; false (nothing sent) when it does not fit.
    bool send(const uint8_t* bytes, size_t n);
    // Bytes handed to send() and not yet written.
    size_t queued() const { return unsent_.load(); }

private:
    void run();
    void write_out(const uint8_t* bytes, size_t n);

    int fd_;
    std::unique_ptr<ByteFifo> fifo_;
    std::atomic<size_t> unsent_{0};  // raised by send(), lowered by the thread as it writes
    LinkThread thread_;
};
