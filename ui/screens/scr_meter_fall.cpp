/*
 * Converts dB to segments and lets meter_release set the next level from the one now shown.
 */
#include "scr_meter_fall.h"

#include "scr_meter_bridge_level.h"
#include "ui/widgets/wdg_meter.h"
#include "values/meter_release.h"

bool scr_meter_show(WdgMeter* meter, int db, bool online) {
    const int segments = online ? scr_meter_segments(db) : 0;
    wdg_meter_set_level(meter, meter_release(wdg_meter_get_level(meter), segments));
    return wdg_meter_get_level(meter) > 0;
}
