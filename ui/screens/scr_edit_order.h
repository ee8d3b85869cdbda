#pragma once

// The order of the editor's channel stepper: inputs 1-24, DIGI, FX 1-2,
// AUX 1-8, DCA 1-4, main L, main R (DIGI's right half is not stepped to).
constexpr int SCR_STEP_COUNT = 41;
// The position after (step +1) or before (step -1) position, wrapping at the
// ends; position 0 for a position not in the order.
int scr_step_position(int position, int step);
