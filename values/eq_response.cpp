/*
 * Computes filter curves in two stages. A handle's settings first become up to four normalised
 * biquads, with filter codes turned into a list of section Qs on the way. The cascade is then
 * evaluated at precomputed sine and cosine values for each plot column and stored as limited
 * hundredths of a dB. A handle that is off or can't be decoded gives no sections, which the second
 * stage draws as a flat 0 dB.
 */
#include "eq_response.h"

#include <cmath>

#include "val_filter.h"

namespace {

// Zero can't clash with a real section, whose Q is a divisor and must be positive.
constexpr double FIRST_ORDER = 0.0;  // marks a first-order section in a Q list

// The Qs of the Butterworth and Bessel second-order sections of one row.
struct RowQs {
    // The odd orders (b18, b30, b42) list only their second-order sections; butterworth() adds the
    // first-order one.
    double b12, b18, b24[2], b30[2], b36[3], b42[3], b48[4], bessel;
};

constexpr RowQs HP_QS = {
    0.707106544800711,
    0.9999992045996837,
    {1.3065644940070889, 0.5411964065845227},
    {1.6180339888271817, 0.6180339887902606},
    {0.5176381882164414, 0.707106544800711, 1.931851489633714},
    {2.246979603823764, 0.8019377357999808, 0.5549581321144866},
    {0.5097956299341924, 0.6013447988467182, 0.8999759830684372, 2.5629186436560953},
    0.5773504926818718,
};

// These differ slightly from the high-pass row (0.70714 against 0.70711 for b12), so one shared
// row would alter the curves.
constexpr RowQs LP_QS = {
    0.7071446287005226,
    0.9997589510477013,
    {1.3067514717803075, 0.5411366136198881},
    {1.6180339888271817, 0.6180339887902606},
    {0.5175921050402528, 0.7071446287005226, 1.9314301856396467},
    {2.246979603823764, 0.8019377357999808, 0.5549581321144866},
    {0.509862408694738, 0.6013821034084735, 0.9000991248190391, 2.563485122055519},
    0.5774155654292669,
};

// add() relies on the list having room; the longest lists built below use exactly EQ_MAX_SECTIONS
// entries.
struct QList {
    int count = 0;
    double q[EQ_MAX_SECTIONS];
    QList& add(double v) {
        q[count++] = v;
        return *this;
    }
};

// Slope n stands for a filter of order n + 2, so an odd slope needs one first-order section: slope
// 3 is order 5, as 1 + 2 + 2.
QList butterworth(const RowQs& r, int slope) {
    QList l;
    switch (slope) {
        case 0:
            return l.add(r.b12);
        case 1:
            return l.add(FIRST_ORDER).add(r.b18);
        case 2:
            return l.add(r.b24[0]).add(r.b24[1]);
        case 3:
            return l.add(FIRST_ORDER).add(r.b30[0]).add(r.b30[1]);
        case 4:
            return l.add(r.b36[0]).add(r.b36[1]).add(r.b36[2]);
        case 5:
            return l.add(FIRST_ORDER).add(r.b42[0]).add(r.b42[1]).add(r.b42[2]);
        default:
            return l.add(r.b48[0]).add(r.b48[1]).add(r.b48[2]).add(r.b48[3]);
    }
}

// 1, F+1, 2, F+2 ... second-order sections of the one Bessel Q.
QList bessel(const RowQs& r, int slope) {
    QList l;
    // Slope 3 gives one first-order and two second-order sections, slope 6 four second-order ones.
    if (slope % 2 == 1) l.add(FIRST_ORDER);
    for (int i = 0; i < slope / 2 + 1; ++i) l.add(r.bessel);
    return l;
}

// Cascades two Butterworth filters whose orders add up to slope + 2. Even slopes use the same
// filter twice (slope 4 is two third-order ones), odd slopes use neighbouring orders (slope 3 is a
// second and a third).
QList linkwitz_riley(const RowQs& r, int slope) {
    QList l;
    switch (slope) {
        case 0:
            return l.add(FIRST_ORDER).add(FIRST_ORDER);
        case 1:
            return l.add(FIRST_ORDER).add(r.b12);
        case 2:
            return l.add(r.b12).add(r.b12);
        case 3:
            return l.add(FIRST_ORDER).add(r.b12).add(r.b18);
        case 4:
            return l.add(FIRST_ORDER).add(FIRST_ORDER).add(r.b18).add(r.b18);
        case 5:
            return l.add(FIRST_ORDER).add(r.b18).add(r.b24[0]).add(r.b24[1]);
        default:
            return l.add(r.b24[0]).add(r.b24[1]).add(r.b24[0]).add(r.b24[1]);
    }
}

QList filter_qs(int kind, int code) {
    int characteristic = 0, slope = 0;
    // An empty list makes an unknown code draw as no filter at all.
    if (!val_decode_filter(code, kind, &characteristic, &slope)) return {};
    const RowQs& r = kind == EQ_KIND_HP ? HP_QS : LP_QS;
    if (characteristic == 0) return butterworth(r, slope);
    if (characteristic == 1) return bessel(r, slope);
    return linkwitz_riley(r, slope);
}

// Radians per sample: 12000 Hz is a quarter turn, about 1.571.
double omega(double freq) { return EQ_TWO_PI * freq / EQ_SAMPLE_RATE; }

// eq_sections_db() takes the leading denominator term as 1, so every coefficient is divided by a0
// here.
EqBiquad normalise(double b0, double b1, double b2, double a0, double a1, double a2) {
    return {b0 / a0, b1 / a0, b2 / a0, a1 / a0, a2 / a0};
}

bool is_off(int kind, double freq) {
    return (kind == EQ_KIND_HP && freq <= EQ_HP_OFF_FREQ) || (kind == EQ_KIND_LP && freq >= EQ_LP_OFF_FREQ);
}

}  // namespace

EqColumn eq_column(double freq) {
    double w = omega(freq);
    return {freq, std::sin(w), std::cos(w)};
}

EqBiquad eq_peak_section(double freq, double gain_db, double q) {
    // Divided by 40 and not 20 because the amplitude acts twice, in numerator and denominator: +12
    // dB gives a = 1.995 and a centre gain of a * a = 3.98. At 0 dB a is 1, both polynomials are
    // equal and the section is flat.
    double a = std::pow(10.0, gain_db / 40.0);
    double w0 = omega(freq);
    double alpha = std::sin(w0) / (2.0 * q);
    double c = -2.0 * std::cos(w0);
    return normalise(1.0 + alpha * a, c, 1.0 - alpha * a, 1.0 + alpha / a, c, 1.0 - alpha / a);
}

EqBiquad eq_pass_section(int kind, double freq, double q) {
    double w0 = omega(freq);
    double cw = std::cos(w0);
    double alpha = std::sin(w0) / (2.0 * q);
    if (kind == EQ_KIND_HP) {
        double b = (1.0 + cw) / 2.0;
        // The numerator sums to zero, which blocks DC. The low-pass numerator below sums to the
        // same as its denominator, which gives unity gain at DC.
        return normalise(b, -(1.0 + cw), b, 1.0 + alpha, -2.0 * cw, 1.0 - alpha);
    }
    double b = (1.0 - cw) / 2.0;
    return normalise(b, 1.0 - cw, b, 1.0 + alpha, -2.0 * cw, 1.0 - alpha);
}

EqBiquad eq_first_order_section(int kind, double freq) {
    double w0 = omega(freq);
    // k is the pole of the bilinear first-order filter. b2 and a2 stay zero, so the section passes
    // through the same evaluation as the others.
    double k = std::cos(w0) / (1.0 + std::sin(w0));
    if (kind == EQ_KIND_HP) {
        double b0 = (1.0 + k) / 2.0;
        return {b0, -b0, 0.0, -k, 0.0};
    }
    double b0 = (1.0 - k) / 2.0;
    return {b0, b0, 0.0, -k, 0.0};
}

int eq_handle_sections(int kind, double freq, double gain_db, double q, int code, EqBiquad out[EQ_MAX_SECTIONS]) {
    if (kind == EQ_KIND_BAND) {
        // The negated test also refuses NaN; a zero Q would divide by zero in eq_peak_section().
        if (!(q > 0.0)) return 0;
        out[0] = eq_peak_section(freq, gain_db, q);
        return 1;
    }
    if (is_off(kind, freq)) return 0;
    QList qs = filter_qs(kind, code);
    for (int i = 0; i < qs.count; ++i)
        out[i] = qs.q[i] == FIRST_ORDER ? eq_first_order_section(kind, freq) : eq_pass_section(kind, freq, qs.q[i]);
    return qs.count;
}

double eq_sections_db(const EqBiquad* sections, int count, const EqColumn& column) {
    double s = column.sin_w, c = column.cos_w;
    // Double-angle identities give the z^-2 terms without a trigonometric call per column.
    double c2 = c * c - s * s, s2 = 2.0 * s * c;
    double power = 1.0;  // |H|^2 of the whole cascade: one logarithm per column
    for (int i = 0; i < count; ++i) {
        const EqBiquad& q = sections[i];
        // The imaginary parts are taken with their sign reversed, which makes no difference once
        // they are squared.
        double nr = q.b0 + q.b1 * c + q.b2 * c2, ni = q.b1 * s + q.b2 * s2;
        double dr = 1.0 + q.a1 * c + q.a2 * c2, di = q.a1 * s + q.a2 * s2;
        power *= (nr * nr + ni * ni) / (dr * dr + di * di);
    }
    // The factor is 10 because power is already a squared magnitude; an empty cascade leaves it at
    // 1, which is 0 dB.
    return 10.0 * std::log10(power);
}

void eq_response(const EqBiquad* sections, int count, const EqColumn* columns, int column_count, int16_t* out) {
    for (int j = 0; j < column_count; ++j) {
        double centi = 100.0 * eq_sections_db(sections, count, columns[j]);
        if (!(centi > -32767.0)) centi = -32767.0;  // also catches -inf and NaN
        if (centi > 32767.0) centi = 32767.0;
        // Limiting comes before rounding, so the result fits in 16 bits; -3.014 dB is stored as
        // -301.
        out[j] = int16_t(std::lround(centi));
    }
}
