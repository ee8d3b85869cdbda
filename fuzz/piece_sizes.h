#pragma once
#include <cstddef>
#include <cstdint>

// Sizes 1..max of the pieces a stream arrives in, from a seed the input gives.
class PieceSizes {
public:
    PieceSizes(uint32_t seed, size_t max) : state_(seed * 2654435761u | 1u), max_(max) {}

    size_t next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return 1 + state_ % max_;
    }

private:
    uint32_t state_;
    size_t max_;
};
