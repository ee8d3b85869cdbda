/*
 * Cuts a text out of a received payload, ending at a zero byte, after max bytes or at the
 * payload's end.
 */
#include "sim/sim_handlers.h"

#include <algorithm>

std::string SimRx::text(int i, size_t max) const {
    if (i < 0 || i >= payload_len()) return {};
    const char* first = reinterpret_cast<const char*>(payload() + i);
    const char* last = first + std::min(size_t(payload_len() - i), max);
    return std::string(first, std::find(first, last, '\0'));
}
