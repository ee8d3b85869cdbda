#pragma once

class WdgMeter;

// A meter tick: the meter rises at once to the segments of db and falls at the
// release rate. Offline the stored readings are stale: it falls to nothing.
// True while the meter still shows a level.
bool scr_meter_show(WdgMeter* meter, int db, bool online);
