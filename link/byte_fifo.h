#pragma once
#include <atomic>
#include <cstddef>
#include <cstdint>

// Byte ring between one writer thread and one reader thread, without locks.
// One place stays free, so it holds at most BYTE_FIFO_SIZE - 1 bytes: room for
// the largest burst a device sends (64 frames of 256 bytes) several times over,
// and for any whole datagram.
// The writer owns `write`, the reader owns `read`; each publishes its index
// with release and reads the other's with acquire.

constexpr size_t BYTE_FIFO_SIZE = 65536;

struct ByteFifo {
    uint8_t bytes[BYTE_FIFO_SIZE];
    std::atomic<size_t> read{0};
    std::atomic<size_t> write{0};
};

// Writer side: stores all n bytes, or none (false) when they do not fit.
bool byte_fifo_put(ByteFifo& fifo, const uint8_t* bytes, size_t n);
// Reader side: removes up to max bytes into out; returns how many.
size_t byte_fifo_take(ByteFifo& fifo, uint8_t* out, size_t max);
// Reader side: the stored byte at offset from the front, or -1 when there is none.
int byte_fifo_peek(const ByteFifo& fifo, size_t offset);
// Either side: bytes stored (a lower bound for the writer, an upper one never).
size_t byte_fifo_count(const ByteFifo& fifo);
