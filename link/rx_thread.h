#pragma once
#include <sys/types.h>

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "link/byte_fifo.h"
#include "link/link_thread.h"

// A receive thread: blocks until its descriptor is readable or it is stopped,
// reads one block and queues it in its ring, then calls app_wake(). When the
// ring has no room it waits until the main thread has taken bytes, so nothing
// received is ever dropped; it never wakes on a timer.
class RxThread {
public:
    // Reads from fd into buf (room for size bytes) on the receive thread.
    // Returns the bytes to queue (0: none this time), or -1 when the source
    // went away, which ends the thread.
    using Read = std::function<ssize_t(int fd, uint8_t* buf, size_t size)>;

    RxThread(int fd, size_t block_size, Read read);  // starts the thread; the destructor stops it

    // Wakes the thread and waits for it to end; later calls do nothing.
    void stop() { thread_.stop(); }

    // Main thread: the reader side of the ring.
    size_t take(uint8_t* out, size_t max);
    int peek(size_t offset) const { return byte_fifo_peek(*fifo_, offset); }
    size_t count() const { return byte_fifo_count(*fifo_); }
    // The source went away; what it sent before is still queued.
    bool gone() const { return gone_.load(std::memory_order_acquire); }

private:
    void run();
    bool queue(const uint8_t* bytes, size_t n);

    int fd_;
    Read read_;
    std::vector<uint8_t> block_;
    std::unique_ptr<ByteFifo> fifo_;
    std::atomic<bool> waiting_room_{false};
    std::atomic<bool> gone_{false};
    LinkThread thread_;
};
