#include "eq_demo.h"

#include <cmath>

double eq_demo_band_freq(int i, int n) {
    const double base = double(1.03f);  // the step of the device's frequency grid, in single precision
    return 50.0 * std::pow(base, i * 202.69664949333225 / n);
}

double eq_demo_band_gain(uint32_t r) { return (int(r % 241) - 120) / 10.0; }
