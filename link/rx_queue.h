#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>

// Byte ring buffer that received blocks wait in until they are cut into frames.
// Storage is allocated once at creation; pushing never allocates. No locking:
// the owner serialises access.

constexpr size_t RX_QUEUE_SIZE = 1024;

class RxQueue {
public:
    // With overwrite, a push that does not fit drops the oldest bytes to make room;
    // without, it is refused.
    explicit RxQueue(size_t capacity = RX_QUEUE_SIZE, bool overwrite = false);

    size_t capacity() const { return capacity_; }
    size_t count() const;

    // Stores all n bytes or none. A block longer than the capacity is always refused.
    bool push(const uint8_t* bytes, size_t n);

    // The byte at offset from the front, or -1 when fewer bytes are stored.
    int peek(size_t offset) const;

    // Offset of the first byte equal to value at or after from, or count() when none.
    size_t find(uint8_t value, size_t from) const;

    // Copies up to n bytes starting at offset without removing them; returns how many.
    size_t copy(size_t offset, uint8_t* out, size_t n) const;

    // Removes up to n bytes from the front; returns how many.
    size_t drop(size_t n);

private:
    size_t wrap(size_t position) const { return position >= capacity_ ? position - capacity_ : position; }

    std::unique_ptr<uint8_t[]> bytes_;
    size_t capacity_;
    size_t read_ = 0;
    size_t write_ = 0;
    bool full_ = false;
    bool overwrite_;
};
