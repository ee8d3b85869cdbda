#pragma once
#include <cstdint>

class WdgEqGraph;

// Moves the graph's handle that shows a channel's EQ code: filter shapes
// (38, 79, 187 high-pass; 40, 81, 189 low-pass), their frequencies (the codes
// after them) and the band slots by their value types. Other codes change nothing.
void scr_eq_follow(WdgEqGraph* eq, int code, uint16_t slot, uint16_t value);
