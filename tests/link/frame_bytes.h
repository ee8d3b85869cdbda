#pragma once
#include <cstdint>
#include <vector>

#include "link/frame.h"

using Bytes = std::vector<uint8_t>;

// A whole frame of the given type and payload, built through a buffer of its own size.
inline Bytes frame_of(uint8_t type, const Bytes& payload) {
    Bytes frame(payload.size() + 5);
    link_frame_build(frame.data(), static_cast<int>(frame.size()), type, payload.data(),
                     static_cast<int>(payload.size()));
    return frame;
}
