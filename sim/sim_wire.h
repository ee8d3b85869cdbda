#pragma once
#include <cstddef>
#include <cstdint>
#include <deque>
#include <vector>

// One direction of a serial line at a bit rate: bytes put in come out no
// sooner than the line could carry them, 10 bits a byte (start, 8 data, stop).
// Rate 0 passes everything at once. Times are millisecond ticks.
class SimWire {
public:
    static constexpr uint32_t BITS_PER_BYTE = 10;

    // A new rate counts from now for the bytes still waiting.
    void set_rate(uint32_t bits_per_second, uint32_t now);
    uint32_t rate() const { return rate_; }

    // Bytes that do not fit behind the backlog are lost, as on an overrun.
    void put(const uint8_t* bytes, size_t n, uint32_t now);
    // Appends the bytes that have crossed the line by now.
    void take(uint32_t now, std::vector<uint8_t>& out);
    size_t waiting() const { return queue_.size(); }

private:
    uint32_t rate_ = 0;
    std::deque<uint8_t> queue_;
    uint32_t burst_start_ = 0;  // the line has been busy without a pause since then
    uint64_t burst_bytes_ = 0;  // bytes it carried since then
};
