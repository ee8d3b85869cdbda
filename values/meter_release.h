#pragma once

// The meters' release, once per meter tick: the shown level (0..120) jumps up
// to a new reading of 0..12 segments at once and falls by at most 10.
int meter_release(int shown, int segments);
