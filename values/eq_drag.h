#pragma once

// What a finger on the EQ plot means for a handle, and the handle's info text.

struct EqDragValue {
    double freq, gain;
};

// Frequency and gain for a handle of `kind` dragged to a column of frequency
// column_freq, `height` pixels above the bottom of a plot of h pixels. Bands
// follow the gain axis and stay within 19.7 .. 20000 Hz; the filters keep 0 dB
// and reach their off positions: 19.6 Hz for the high-pass, 20001 Hz for the low-pass.
EqDragValue eq_drag_value(int kind, double column_freq, int height, int h, double gain_min, double gain_max);

// "OFF" below 20 Hz, else "F:" with the frequency (and for bands "G:" and "Q:" lines).
void eq_info_text(int kind, double freq, double gain, double q, char* text, int size);
