#pragma once
#include <cstdint>
#include <vector>

#include "fuzz_check.h"
#include "link/frame.h"

// A frame around bytes = type, payload (cut to what a frame holds), with its
// length and CRC right, in a buffer of its own size; empty without bytes.
inline std::vector<uint8_t> fuzz_frame(const std::vector<uint8_t>& bytes) {
    if (bytes.empty()) return {};
    const int payload = int(bytes.size()) - 1 < FRAME_MAX_PAYLOAD ? int(bytes.size()) - 1 : FRAME_MAX_PAYLOAD;
    std::vector<uint8_t> frame(size_t(payload) + 5);
    const int len = link_frame_build(frame.data(), int(frame.size()), bytes[0], bytes.data() + 1, payload);
    fuzz_require(len == int(frame.size()), "harness frame not built");
    return frame;
}
