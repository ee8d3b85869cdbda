#include "meter_release.h"

#include <algorithm>

static constexpr int RELEASE_STEP = 10;
static constexpr int SEGMENT_LEVEL = 10;

// Taking the larger value gives instant rise and limited fall: 100 with 3 segments gives 90.
int meter_release(int shown, int segments) { return std::max(shown - RELEASE_STEP, segments * SEGMENT_LEVEL); }
