#pragma once
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <thread>

#include "link/byte_fifo.h"
#include "link/wake_fd.h"

// A send thread: writes queued bytes to its descriptor as fast as the far end
// takes them, so the sender never waits. The queue is bounded: a block that
// does not fit is refused whole. It never wakes on a timer.
class TxThread {
public:
    explicit TxThread(int fd);  // starts the thread
    ~TxThread();                // stop()
    TxThread(const TxThread&) = delete;
    TxThread& operator=(const TxThread&) = delete;

    // Wakes the thread and waits for it to end; what is still queued is dropped.
    void stop();

    // Main thread: queues the block; false (nothing queued) when it does not fit.
    bool send(const uint8_t* bytes, size_t n);
    // Bytes queued and not yet taken by the thread.
    size_t queued() const { return byte_fifo_count(*fifo_); }

private:
    void run();
    void write_out(const uint8_t* bytes, size_t n);

    int fd_;
    std::unique_ptr<ByteFifo> fifo_;
    WakeFd wake_;
    std::atomic<bool> running_{true};
    std::thread thread_;
};
