#pragma once
#include <cstdint>
#include <vector>

#include "media/listing_frame.h"

// A listing frame around body (the bytes after its length), checksum added.
inline std::vector<uint8_t> fuzz_listing_frame(const std::vector<uint8_t>& body) {
    const size_t l = body.size() + 1;
    std::vector<uint8_t> frame = {LISTING_START, uint8_t(l >> 8), uint8_t(l)};
    frame.insert(frame.end(), body.begin(), body.end());
    uint8_t sum = 0;
    for (uint8_t b : frame) sum = uint8_t(sum + b);
    frame.push_back(sum);
    return frame;
}
