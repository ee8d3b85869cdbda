#include "link/byte_fifo.h"

namespace {

size_t next_index(size_t index) { return index + 1 == BYTE_FIFO_SIZE ? 0 : index + 1; }

}  // namespace

bool byte_fifo_push(ByteFifo& fifo, uint8_t byte) {
    const size_t w = fifo.write.load(std::memory_order_relaxed);
    const size_t next = next_index(w);
    if (next == fifo.read.load(std::memory_order_acquire)) return false;
    fifo.bytes[w] = byte;
    fifo.write.store(next, std::memory_order_release);
    return true;
}

void byte_fifo_put(ByteFifo& fifo, const uint8_t* bytes, size_t n) {
    for (size_t i = 0; i < n; ++i) byte_fifo_push(fifo, bytes[i]);
}

bool byte_fifo_pop(ByteFifo& fifo, uint8_t* byte) {
    const size_t r = fifo.read.load(std::memory_order_relaxed);
    if (r == fifo.write.load(std::memory_order_acquire)) return false;
    *byte = fifo.bytes[r];
    fifo.read.store(next_index(r), std::memory_order_release);
    return true;
}

size_t byte_fifo_take(ByteFifo& fifo, uint8_t* out, size_t max) {
    size_t n = 0;
    while (n < max && byte_fifo_pop(fifo, out + n)) ++n;
    return n;
}
