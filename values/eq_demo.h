#pragma once
#include <cstdint>

// Demonstration bands of the EQ graph: n bands from 50 Hz up to just below
// 20 kHz, evenly spaced on a log axis, with gains of -12.0 .. +12.0 dB.

double eq_demo_band_freq(int i, int n);

// Gain in dB for a pseudo-random number r.
double eq_demo_band_gain(uint32_t r);
