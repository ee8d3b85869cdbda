/*
 * Keeps bytes in a fixed block of memory used as a circle. push() writes at write_ and moves it
 * on, drop() moves read_ on, and peek(), find() and copy() move neither. Equal positions mean
 * empty or full, and full_ tells which.
 */
#include "link/rx_queue.h"

#include <algorithm>
#include <cstring>

RxQueue::RxQueue(size_t capacity, bool overwrite)
    : bytes_(new uint8_t[capacity]), capacity_(capacity), overwrite_(overwrite) {}

size_t RxQueue::count() const {
    if (full_) return capacity_;
    // With capacity 8, read_ 6 and write_ 2 the bytes sit at 6, 7, 0 and 1: 8 - 6 + 2 = 4.
    return write_ >= read_ ? write_ - read_ : capacity_ - read_ + write_;
}

bool RxQueue::push(const uint8_t* bytes, size_t n) {
    // Without this, an empty push into an empty queue would find the positions equal below and set
    // full_.
    if (n == 0) return true;
    if (n > capacity_) return false;
    const size_t free_space = capacity_ - count();
    if (n > free_space) {
        if (!overwrite_) return false;
        drop(n - free_space);
    }
    // Capacity 8, write_ 6, n 5: two bytes go to the end of the storage and three to its start.
    // Without a wrap the second copy is 0 bytes long.
    const size_t first = std::min(n, capacity_ - write_);
    std::memcpy(bytes_.get() + write_, bytes, first);
    std::memcpy(bytes_.get(), bytes + first, n - first);
    write_ = wrap(write_ + n);
    full_ = write_ == read_;
    return true;
}

int RxQueue::peek(size_t offset) const {
    if (offset >= count()) return -1;
    return bytes_[wrap(read_ + offset)];
}

size_t RxQueue::find(uint8_t value, size_t from) const {
    const size_t stored = count();
    if (from >= stored) return stored;
    // The stored bytes from `from` on lie in at most two spans: up to the end of the
    // storage, then from its start.
    const size_t start = wrap(read_ + from);
    const size_t first = std::min(stored - from, capacity_ - start);
    const auto* hit = static_cast<const uint8_t*>(std::memchr(bytes_.get() + start, value, first));
    if (hit) return from + size_t(hit - (bytes_.get() + start));
    hit = static_cast<const uint8_t*>(std::memchr(bytes_.get(), value, stored - from - first));
    return hit ? from + first + size_t(hit - bytes_.get()) : stored;
}

size_t RxQueue::copy(size_t offset, uint8_t* out, size_t n) const {
    const size_t stored = count();
    if (offset >= stored) return 0;
    n = std::min(n, stored - offset);
    const size_t start = wrap(read_ + offset);
    const size_t first = std::min(n, capacity_ - start);
    std::memcpy(out, bytes_.get() + start, first);
    std::memcpy(out + first, bytes_.get(), n - first);
    return n;
}

size_t RxQueue::drop(size_t n) {
    n = std::min(n, count());
    // Dropping nothing from a full queue must not reach the lines below, or clearing full_ would
    // make it look empty.
    if (n == 0) return 0;
    read_ = wrap(read_ + n);
    full_ = false;
    return n;
}
