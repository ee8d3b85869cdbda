#pragma once
#include <cstdint>
#include <utility>
#include <vector>

#include "link/frame_bytes.h"

// (id, value) entries of slot and surface frames, and their big-endian payload bytes.
using Entries = std::vector<std::pair<uint16_t, uint16_t>>;

inline Bytes entries_payload(const Entries& entries) {
    Bytes p;
    for (auto [id, value] : entries)
        p.insert(p.end(), {uint8_t(id >> 8), uint8_t(id), uint8_t(value >> 8), uint8_t(value)});
    return p;
}
