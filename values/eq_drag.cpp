/*
 * Translates a handle's place on the plot into parameter values, and parameter values into a short
 * label. The handle kind decides which limits apply and whether gain and Q matter.
 */
#include "eq_drag.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "eq_response.h"

EqDragValue eq_drag_value(int kind, double column_freq, int height, int h, double gain_min, double gain_max) {
    switch (kind) {
        case EQ_KIND_HP:
            // The lower limit is the off frequency itself, so dragging the high-pass far enough
            // left switches it off; the low-pass does the same at its upper limit.
            return {std::clamp(column_freq, EQ_HP_OFF_FREQ, 20000.0), 0.0};
        case EQ_KIND_LP:
            return {std::clamp(column_freq, 19.7, EQ_LP_OFF_FREQ), 0.0};
        default:
            // On a -12 .. +12 axis, a height of 90 in a plot of 180 gives 0 dB.
            return {std::clamp(column_freq, 19.7, 20000.0), gain_min + (gain_max - gain_min) * height / h};
    }
}

void eq_info_text(int kind, double freq, double gain, double q, char* text, int size) {
    int n;
    if (freq < 20.0)
        n = std::snprintf(text, size, "OFF");
    else if (freq < 100.0)
        n = std::snprintf(text, size, "F:%.1f", freq);
    else if (freq < 1000.0)
        n = std::snprintf(text, size, "F:%d", int(std::lround(freq)));
    else if (freq < 10000.0)
        n = std::snprintf(text, size, "F:%.2gk", freq / 1000.0);
    else
        n = std::snprintf(text, size, "F:%.1fk", freq / 1000.0);
    // The lines are appended at the end of the first text, and only if that text fitted; otherwise
    // n would point past the buffer.
    if (kind == EQ_KIND_BAND && n >= 0 && n < size) std::snprintf(text + n, size - n, "\nG:%.1f\nQ:%.2g", gain, q);
}
