#pragma once

class WdgMeter;

// A meter tick: the meter shows the segments of db, falling at most 10 per tick.
void scr_meter_show(WdgMeter* meter, int db);
