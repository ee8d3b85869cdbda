#include "scr_meter_fall.h"

#include <algorithm>

#include "scr_meter_bridge_level.h"
#include "ui/widgets/wdg_meter.h"

namespace {
constexpr int METER_FALL = 10;  // most a meter drops in one tick
}

void scr_meter_show(WdgMeter* meter, int db) {
    const int target = scr_meter_segments(db) * 10;
    wdg_meter_set_level(meter, std::max(wdg_meter_get_level(meter) - METER_FALL, target));
}
