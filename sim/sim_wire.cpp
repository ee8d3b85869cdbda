/*
 * Paces queued bytes by comparing what the rate allows since the burst began with what was already
 * handed out.
 */
#include "sim/sim_wire.h"

#include <algorithm>

namespace {

constexpr size_t MAX_BACKLOG = 64 * 1024;

}  // namespace

void SimWire::set_rate(uint32_t bits_per_second, uint32_t now) {
    rate_ = bits_per_second;
    burst_start_ = now;
    burst_bytes_ = 0;
}

void SimWire::put(const uint8_t* bytes, size_t n, uint32_t now) {
    if (queue_.empty()) {  // an idle line starts a new burst
        burst_start_ = now;
        burst_bytes_ = 0;
    }
    queue_.insert(queue_.end(), bytes, bytes + std::min(n, MAX_BACKLOG - queue_.size()));
}

void SimWire::take(uint32_t now, std::vector<uint8_t>& out) {
    size_t n = queue_.size();
    if (rate_ != 0) {
        // At 115200 bit/s, 10 ms give 10 * 115200 / 10000 = 115 bytes. The unsigned tick
        // difference survives a counter wrap.
        const uint64_t carried = uint64_t(now - burst_start_) * rate_ / (1000 * BITS_PER_BYTE);
        n = size_t(std::min<uint64_t>(n, carried - std::min(carried, burst_bytes_)));
    }
    out.insert(out.end(), queue_.begin(), queue_.begin() + long(n));
    queue_.erase(queue_.begin(), queue_.begin() + long(n));
    burst_bytes_ += n;
}
