/*
 * Compares computed filter responses with known figures for the filter shapes. A handle's kind,
 * frequency, gain, Q and filter code become biquad sections, which are then evaluated at a
 * column's frequency, in dB through handle_db or as 16-bit hundredths through eq_response. A
 * section count of 0 means that the handle has no effect, and its curve is flat at 0 dB.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "values/eq_response.h"

namespace {

// The count from eq_handle_sections has to be passed on, because it tells how much of s was
// filled.
double handle_db(int kind, double freq, int code, double at, double gain = 0, double q = 0) {
    EqBiquad s[EQ_MAX_SECTIONS];
    int n = eq_handle_sections(kind, freq, gain, q, code, s);
    return eq_sections_db(s, n, eq_column(at));
}

}  // namespace

TEST(EqResponse, FiltersAtTheirCornerAndAnOctaveAway) {
    struct Case {
        const char* what;
        int kind, code;
        double freq, at, db, tolerance;
    };
    // A second-order section passes its Q at the corner, which gives -3.01 dB for 0.707
    // (Butterworth), -4.77 for 0.577 (Bessel) and -6.02 for 0.5 (Linkwitz-Riley). One octave out,
    // a Butterworth of order n is down 10 * log10(1 + 2^(2n)) dB: 12.3 for order 2, 48.2 for order
    // 8.
    const Case cases[] = {
        {"butterworth 12 hp corner", EQ_KIND_HP, 8, 100, 100, -3.01, 0.05},
        {"butterworth 12 hp octave below", EQ_KIND_HP, 8, 100, 50, -12.3, 0.3},
        {"butterworth 12 hp passband", EQ_KIND_HP, 8, 100, 10000, 0.0, 0.01},
        {"butterworth 12 lp corner", EQ_KIND_LP, 9, 1000, 1000, -3.01, 0.05},
        {"butterworth 12 lp octave above", EQ_KIND_LP, 9, 1000, 2000, -12.3, 0.4},
        {"butterworth 18 hp corner", EQ_KIND_HP, 14, 200, 200, -3.01, 0.05},
        {"butterworth 24 hp corner", EQ_KIND_HP, 20, 100, 100, -3.01, 0.05},
        {"butterworth 24 hp octave below", EQ_KIND_HP, 20, 100, 50, -24.1, 0.3},
        {"butterworth 30 lp corner", EQ_KIND_LP, 47, 1000, 1000, -3.01, 0.05},
        {"butterworth 36 hp corner", EQ_KIND_HP, 52, 100, 100, -3.01, 0.05},
        {"butterworth 42 lp corner", EQ_KIND_LP, 59, 1000, 1000, -3.01, 0.05},
        {"butterworth 48 hp octave below", EQ_KIND_HP, 26, 400, 200, -48.2, 0.5},
        {"bessel 12 hp corner", EQ_KIND_HP, 10, 100, 100, -4.77, 0.05},
        {"bessel 48 hp corner", EQ_KIND_HP, 28, 100, 100, -19.1, 0.1},
        {"linkwitz-riley 12 hp corner", EQ_KIND_HP, 12, 100, 100, -6.02, 0.05},
        {"linkwitz-riley 24 hp corner", EQ_KIND_HP, 24, 100, 100, -6.02, 0.05},
        {"linkwitz-riley 24 lp corner", EQ_KIND_LP, 25, 1000, 1000, -6.02, 0.05},
        {"linkwitz-riley 48 lp corner", EQ_KIND_LP, 31, 1000, 1000, -6.02, 0.05},
    };
    for (const Case& c : cases) EXPECT_NEAR(handle_db(c.kind, c.freq, c.code, c.at), c.db, c.tolerance) << c.what;
}

TEST(EqResponse, OffPositionsAndUnknownCodesHaveNoSections) {
    EqBiquad s[EQ_MAX_SECTIONS];
    // 19.6 and 20001 are the off positions, just outside the working range of 19.7 to 20000.
    EXPECT_EQ(eq_handle_sections(EQ_KIND_HP, 19.6, 0, 0, 8, s), 0);
    EXPECT_EQ(eq_handle_sections(EQ_KIND_HP, 19.7, 0, 0, 8, s), 1);
    EXPECT_EQ(eq_handle_sections(EQ_KIND_LP, 20001, 0, 0, 9, s), 0);
    EXPECT_EQ(eq_handle_sections(EQ_KIND_LP, 20000, 0, 0, 9, s), 1);
    EXPECT_EQ(eq_handle_sections(EQ_KIND_HP, 100, 0, 0, 9, s), 0);     // a low-pass code
    EXPECT_EQ(eq_handle_sections(EQ_KIND_LP, 100, 0, 0, 99, s), 0);    // not a filter code
    EXPECT_EQ(eq_handle_sections(EQ_KIND_BAND, 1000, 6, 0, 0, s), 0);  // no Q, no band
    EXPECT_EQ(eq_handle_sections(EQ_KIND_HP, 100, 0, 0, 30, s), 4);
}

TEST(EqResponse, PeakingBandReachesItsGainAtItsFrequency) {
    struct Case {
        double freq, gain, q;
    };
    for (const Case& c : {Case{1000, 12, 1}, Case{100, -9, 4}, Case{8000, 3.5, 0.5}}) {
        EXPECT_NEAR(handle_db(EQ_KIND_BAND, c.freq, 0, c.freq, c.gain, c.q), c.gain, 1e-6) << c.freq;
        // Four octaves below its centre the band must have faded to a tenth of its gain, so 12 dB
        // at 1000 Hz leaves at most 1.2 dB at 62.5 Hz. fabs keeps the tolerance positive for a
        // cut.
        EXPECT_NEAR(handle_db(EQ_KIND_BAND, c.freq, 0, c.freq / 16, c.gain, c.q), 0.0, std::fabs(c.gain) * 0.1);
    }
}

TEST(EqResponse, ResponseInHundredthsLimitedToSixteenBits) {
    std::vector<EqColumn> cols = {eq_column(14), eq_column(1000), eq_column(20000)};
    EqBiquad s[EQ_MAX_SECTIONS];
    int16_t out[3];

    // The sections are built while the arguments are evaluated, so s is filled before eq_response
    // reads it. 14 Hz is over ten octaves below the corner, which at 48 dB per octave goes past
    // the -327.67 dB limit.
    eq_response(s, eq_handle_sections(EQ_KIND_HP, 20000, 0, 0, 26, s), cols.data(), 3, out);
    EXPECT_EQ(out[0], -32767);  // far below what 16 bits hold
    EXPECT_NEAR(out[2], -301, 2);

    eq_response(s, eq_handle_sections(EQ_KIND_BAND, 1000, 12, 1, 0, s), cols.data(), 3, out);
    EXPECT_EQ(out[1], 1200);

    // s still holds the band here; the count of 0 alone makes the curve flat.
    eq_response(s, 0, cols.data(), 3, out);
    EXPECT_EQ(out[0], 0);
    EXPECT_EQ(out[2], 0);
}
