/*
 * Moves bytes through the ring with at most two copies per call, one up to the array's end and one
 * from its start. An index is published only after its copy, so the other thread never sees a
 * place before it is ready.
 */
#include "link/byte_fifo.h"

#include <algorithm>
#include <cstring>

namespace {

size_t wrap(size_t index) { return index % BYTE_FIFO_SIZE; }

// Adding the size first keeps the unsigned difference from underflowing: read 65530 and write 4
// give 10.
size_t stored(size_t read, size_t write) { return wrap(write + BYTE_FIFO_SIZE - read); }

}  // namespace

bool byte_fifo_put(ByteFifo& fifo, const uint8_t* bytes, size_t n) {
    const size_t w = fifo.write.load(std::memory_order_relaxed);
    // Acquire pairs with the reader's release, so places counted as free have already been copied
    // out.
    const size_t free_space = BYTE_FIFO_SIZE - 1 - stored(fifo.read.load(std::memory_order_acquire), w);
    if (n > free_space) return false;
    // With w = 65530 and n = 10, 6 bytes go to the end and 4 to the front.
    const size_t first = std::min(n, BYTE_FIFO_SIZE - w);
    std::memcpy(fifo.bytes + w, bytes, first);
    std::memcpy(fifo.bytes, bytes + first, n - first);
    fifo.write.store(wrap(w + n), std::memory_order_release);
    return true;
}

size_t byte_fifo_take(ByteFifo& fifo, uint8_t* out, size_t max) {
    const size_t r = fifo.read.load(std::memory_order_relaxed);
    const size_t n = std::min(max, stored(r, fifo.write.load(std::memory_order_acquire)));
    const size_t first = std::min(n, BYTE_FIFO_SIZE - r);
    std::memcpy(out, fifo.bytes + r, first);
    std::memcpy(out + first, fifo.bytes, n - first);
    fifo.read.store(wrap(r + n), std::memory_order_release);
    return n;
}

int byte_fifo_peek(const ByteFifo& fifo, size_t offset) {
    const size_t r = fifo.read.load(std::memory_order_relaxed);
    if (offset >= stored(r, fifo.write.load(std::memory_order_acquire))) return -1;
    return fifo.bytes[wrap(r + offset)];
}

size_t byte_fifo_count(const ByteFifo& fifo) {
    return stored(fifo.read.load(std::memory_order_acquire), fifo.write.load(std::memory_order_acquire));
}
