#include "meter_zones.h"

#include <algorithm>

// Gradient bands never grow taller than this, however long the zones.
static constexpr int BAND_LIMIT = 24;

MeterThresholds meter_thresholds(int min, int max) {
    const int span = max - min;
    return {min + span * 7 / 12, min + span * 11 / 12};
}

// A band of 2 * half rows centred on the boundary row: half above, half from it down.
static MeterBand band_around(int boundary, int half) { return {boundary - half, boundary + half - 1}; }

bool meter_zones(int height, int min, int max, MeterThresholds t, MeterZones* zones) {
    const int span = max - min;
    MeterZones z{};
    z.green = height * (t.yellow - min) / span;
    z.yellow = (t.red - t.yellow) * height / span;
    z.red = height - z.green - z.yellow;
    if (z.green <= 0 || z.yellow <= 0 || z.red <= 0) return false;
    z.red_to_yellow = band_around(z.red, std::min({z.red, z.yellow, BAND_LIMIT}) / 2);
    z.yellow_to_green = band_around(z.red + z.yellow, std::min({z.yellow, z.green, BAND_LIMIT}) / 2);
    *zones = z;
    return true;
}

int meter_lit_row(int height, int min, int max, int level) { return height - (level - min) * height / (max - min); }
