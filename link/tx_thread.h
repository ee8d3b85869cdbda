#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>

#include "link/byte_fifo.h"
#include "link/link_thread.h"

// A send thread: writes queued bytes to its descriptor as fast as the far end
// takes them, so the sender never waits. The queue is bounded: a block that
// does not fit is refused whole. It never wakes on a timer.
class TxThread {
public:
    explicit TxThread(int fd);  // starts the thread; the destructor stops it

    // Wakes the thread and waits for it to end; what is still queued is dropped.
    void stop() { thread_.stop(); }

    // Main thread: queues the block; false (nothing queued) when it does not fit.
    bool send(const uint8_t* bytes, size_t n);
    // Bytes queued and not yet taken by the thread.
    size_t queued() const { return byte_fifo_count(*fifo_); }

private:
    void run();
    void write_out(const uint8_t* bytes, size_t n);

    int fd_;
    std::unique_ptr<ByteFifo> fifo_;
    LinkThread thread_;
};
