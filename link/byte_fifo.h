#pragma once
#include <atomic>
#include <cstddef>
#include <cstdint>

// Byte ring between one writer thread and one reader thread, without locks.
// One place stays free, so it holds at most BYTE_FIFO_SIZE - 1 bytes.
// The writer owns `write`, the reader owns `read`; each publishes its index
// with release and reads the other's with acquire.

constexpr size_t BYTE_FIFO_SIZE = 1024;

struct ByteFifo {
    uint8_t bytes[BYTE_FIFO_SIZE];
    std::atomic<size_t> read{0};
    std::atomic<size_t> write{0};
};

// Writer side. False (and the byte is lost) when the ring is full.
bool byte_fifo_push(ByteFifo& fifo, uint8_t byte);
// Writer side: pushes each of the n bytes; those that find the ring full are lost.
void byte_fifo_put(ByteFifo& fifo, const uint8_t* bytes, size_t n);
// Reader side. False when the ring is empty.
bool byte_fifo_pop(ByteFifo& fifo, uint8_t* byte);
// Reader side: pops up to max bytes into out; returns how many.
size_t byte_fifo_take(ByteFifo& fifo, uint8_t* out, size_t max);
