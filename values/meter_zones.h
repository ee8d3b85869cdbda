#pragma once

// The level meter's geometry: zone thresholds of a range, the heights of the
// green, yellow and red zones of a meter, the gradient bands between them and
// the first lit row of a level.

struct MeterThresholds {
    int yellow;
    int red;
};
// Yellow from 7/12 and red from 11/12 of the range; min < max.
MeterThresholds meter_thresholds(int min, int max);

// Rows counted from the top; a band covers rows first..last, both included,
// and is empty when last < first.
struct MeterBand {
    int first;
    int last;
};

struct MeterZones {
    int red;     // rows 0 .. red - 1
    int yellow;  // the next `yellow` rows
    int green;   // the remaining rows
    MeterBand red_to_yellow;
    MeterBand yellow_to_green;
};

// False when a zone would be empty: the meter then draws nothing.
bool meter_zones(int height, int min, int max, MeterThresholds t, MeterZones* zones);

// The first lit row: `height` for an empty meter, 0 for a full one; min <= level <= max.
int meter_lit_row(int height, int min, int max, int level);
