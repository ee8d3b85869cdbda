#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

// Hex trace of link traffic: the prefix ("S: " or "R: "), each byte as two
// upper-case hex digits without separators, then " ts: <tick>\n".
// Password values are masked (secret_mask); the traffic itself is unchanged.
std::string link_trace_line(const char* prefix, const uint8_t* bytes, size_t n, uint32_t tick);

// Prints the trace line with the current tick to standard output.
void link_trace(const char* prefix, const uint8_t* bytes, size_t n);
