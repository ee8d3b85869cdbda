/*
 * Formats a block of traffic as one masked hex line with a tick and prints it.
 */
#include "link/link_trace.h"

#include <cstdio>
#include <map>
#include <vector>

#include "link/app_clock.h"

std::string link_trace_line(const char* prefix, const uint8_t* bytes, size_t n, uint32_t tick, SecretMask& mask) {
    std::vector<uint8_t> shown(bytes, bytes + n);
    mask.mask(shown.data(), n);
    static const char digits[] = "0123456789ABCDEF";
    std::string line(prefix);
    line.reserve(line.size() + 2 * n + 20);
    for (uint8_t b : shown) {
        line += digits[b >> 4];
        line += digits[b & 15];
    }
    // The text, at most ten digits, the newline and the terminator need 17 of the 24 bytes.
    char stamp[24];
    std::snprintf(stamp, sizeof stamp, " ts: %u\n", tick);
    return line + stamp;
}

void link_trace(const char* prefix, const uint8_t* bytes, size_t n) {
    // The masks must outlive the call: one may hold the start of a frame whose rest comes in a
    // later block.
    static std::map<std::string, SecretMask> directions;
    const std::string line = link_trace_line(prefix, bytes, n, app_tick_ms(), directions[prefix]);
    std::fputs(line.c_str(), stdout);
}
