#pragma once
#include <cstdint>

// True once the millisecond tick now has reached time, also across the wrap of the counter.
inline bool sim_reached(uint32_t now, uint32_t time) { return int32_t(now - time) >= 0; }
