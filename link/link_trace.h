#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

#include "link/secret_mask.h"

// Hex trace of link traffic: the prefix ("S: " or "R: "), each byte as two
// upper-case hex digits without separators, then " ts: <tick>\n".
// Secret values are masked by the direction's mask; the traffic itself is unchanged.
std::string link_trace_line(const char* prefix, const uint8_t* bytes, size_t n, uint32_t tick, SecretMask& mask);

// Prints the trace line with the current tick to standard output. Each prefix
// names one direction of traffic and keeps its own mask, so a frame cut across
// blocks is masked as a whole. UI thread only.
void link_trace(const char* prefix, const uint8_t* bytes, size_t n);
