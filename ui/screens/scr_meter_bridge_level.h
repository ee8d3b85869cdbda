#pragma once

// Meter readings of the bridge, from the store.

// Lit segments (0..12) of a signed dB reading.
int scr_meter_segments(int db);

// The level in dB (-128..127) the bridge shows for a channel: the meter byte,
// plus the fader gain for AUX and main (main L/R after their balance), the
// louder half for DIGI.
int scr_meter_bridge_level(int kind, int channel);
