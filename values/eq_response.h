#pragma once
#include <cstdint>

// Magnitude responses of the EQ's digital filter sections at 48 kHz: the
// peaking bands (audio EQ cookbook) and the high-pass / low-pass cascades of
// the filter codes (first-order sections and second-order sections of a Q).

constexpr double EQ_SAMPLE_RATE = 48000.0;
constexpr double EQ_TWO_PI = 6.2831854820251465;  // 2 pi in single precision, as the DSP uses it
constexpr int EQ_MAX_SECTIONS = 4;

// A high-pass at or below this and a low-pass at or above the other are off.
constexpr double EQ_HP_OFF_FREQ = 19.6;
constexpr double EQ_LP_OFF_FREQ = 20001.0;

enum EqKind { EQ_KIND_HP = 0, EQ_KIND_LP = 1, EQ_KIND_BAND = 2 };

// A section normalised by a0: H(z) = (b0 + b1 z^-1 + b2 z^-2) / (1 + a1 z^-1 + a2 z^-2).
struct EqBiquad {
    double b0, b1, b2, a1, a2;
};

// One plot column: its frequency and the sine and cosine of its angular frequency.
struct EqColumn {
    double freq, sin_w, cos_w;
};

EqColumn eq_column(double freq);

EqBiquad eq_peak_section(double freq, double gain_db, double q);
EqBiquad eq_pass_section(int kind, double freq, double q);
EqBiquad eq_first_order_section(int kind, double freq);

// The sections of a handle (kind, frequency, band gain and Q, filter code of
// the high-pass or low-pass row); 0 when the handle is off or the code unknown.
int eq_handle_sections(int kind, double freq, double gain_db, double q, int code, EqBiquad out[EQ_MAX_SECTIONS]);

// Gain of the cascade in dB at one column.
double eq_sections_db(const EqBiquad* sections, int count, const EqColumn& column);

// Gain per column in hundredths of a dB, limited to the 16-bit range (never below -32767).
void eq_response(const EqBiquad* sections, int count, const EqColumn* columns, int column_count, int16_t* out);
