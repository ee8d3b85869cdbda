/*
 * Parses numbers strictly: the whole text must be used and lie in range, so "" and "12x" fail.
 */
#include "sim/sim_numbers.h"

#include <cerrno>
#include <cstdlib>

bool sim_parse_integer(const char* text, long min, long max, long& out) {
    char* end = nullptr;
    errno = 0;
    // Base 0 reads "0x10" as 16 and "010" as 8. out is overwritten even on failure.
    out = std::strtol(text, &end, 0);
    return errno == 0 && end != text && *end == '\0' && out >= min && out <= max;
}

bool sim_parse_chance(const char* text, double& out) {
    char* end = nullptr;
    out = std::strtod(text, &end);
    // NaN fails both comparisons.
    return end != text && *end == '\0' && out >= 0 && out <= 1;
}
