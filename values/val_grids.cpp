/*
 * Holds the ascending lists of display values that controls step along, and finds the entry
 * nearest to a given value. Regular grids are computed at compile time and the irregular ones are
 * written out. val_grid_of_type picks the list, or a window of a shared list, for a type, and
 * val_nearest_index searches that window, so an index has meaning only together with its type. The
 * arrays have static storage, so the pointers handed out stay valid.
 */
#include "val_grids.h"

#include "val_types.h"

namespace {

constexpr int GAIN_GRID_COUNT = 241;
constexpr int THRESHOLD_GRID_COUNT = 161;
constexpr int SEND_GRID_COUNT = 49;
constexpr int INT_GRID_COUNT = 61;  // input gain 0..60

// Nearest single-precision value of tenths / 10.
constexpr float from_tenths(long long tenths) { return float(double(tenths) / 10.0); }

// Adding one half and truncating rounds correctly only for values that are not negative.
constexpr long long round_positive(double x) { return (long long)(x + 0.5); }

template <int N>
constexpr std::array<float, N> linear_grid(int first_tenths, int step_tenths) {
    std::array<float, N> g{};
    // Each entry is computed afresh from integer tenths, so no rounding error builds up along the
    // grid.
    for (int i = 0; i < N; ++i) g[i] = from_tenths(first_tenths + i * step_tenths);
    return g;
}

constexpr std::array<float, VAL_FREQ_GRID_COUNT> build_freq_grid() {
    std::array<float, VAL_FREQ_GRID_COUNT> g{};
    g[0] = 19.6f;
    g[1] = 19.7f;
    double f = 20.0;
    // The 234 values fill entries 2 to 235, between the two fixed entries at each end. f itself is
    // never rounded, only the stored copy, so the ratio stays exact: k = 54 gives 98.7 and k = 55
    // gives 102.
    for (int k = 0; k < 234; ++k, f *= 1.03)
        g[2 + k] = f < 100.0 ? from_tenths(round_positive(f * 10.0)) : float(round_positive(f));
    g[236] = 20000.0f;
    g[237] = 20600.0f;
    return g;
}

// 1.0 .. 2.0 in steps of 0.1, then 2.5 .. 20.0 in steps of 0.5.
constexpr std::array<float, VAL_RATIO_GRID_COUNT> build_ratio_grid() {
    std::array<float, VAL_RATIO_GRID_COUNT> g{};
    // Both formulas are in tenths and meet at i = 10, which is 2.0; i = 11 gives 25, that is 2.5,
    // and the last index 46 gives 200, that is 20.0.
    for (int i = 0; i < VAL_RATIO_GRID_COUNT; ++i) g[i] = from_tenths(i <= 10 ? 10 + i : 20 + 5 * (i - 10));
    return g;
}

constexpr auto gain_grid = linear_grid<GAIN_GRID_COUNT>(-120, 1);
constexpr auto threshold_grid = linear_grid<THRESHOLD_GRID_COUNT>(-800, 5);
constexpr auto int_grid = linear_grid<INT_GRID_COUNT>(0, 10);
constexpr auto delay_grid = linear_grid<VAL_DELAY_GRID_COUNT>(0, 1);

}  // namespace

// The extern declarations in the header give these arrays external linkage; a constexpr object at
// namespace scope would otherwise be private to this source file.
constexpr std::array<float, VAL_FREQ_GRID_COUNT> VAL_FREQ_GRID = build_freq_grid();
constexpr std::array<float, VAL_RATIO_GRID_COUNT> VAL_RATIO_GRID = build_ratio_grid();

// Values must ascend for the nearest-entry search. Stored values keep only hundredths, so
// neighbours must also stay further apart than that: 0.636 is stored as 64, and 0.64 still finds
// 0.636 again.
constexpr std::array<float, VAL_Q_GRID_COUNT> VAL_Q_GRID = {
    0.6f,    0.636f,  0.674f,  0.714f,  0.757f,  0.802f,  0.851f,  0.902f, 0.956f,  1.0f,    1.074f,  1.138f,
    1.207f,  1.279f,  1.356f,  1.437f,  1.524f,  1.615f,  1.712f,  1.815f, 1.924f,  2.039f,  2.162f,  2.291f,
    2.429f,  2.575f,  2.729f,  2.893f,  3.067f,  3.251f,  3.446f,  3.652f, 3.872f,  4.104f,  4.351f,  4.611f,
    4.888f,  5.181f,  5.492f,  5.822f,  6.171f,  6.541f,  6.934f,  7.35f,  7.791f,  8.258f,  8.754f,  9.279f,
    9.836f,  10.427f, 11.052f, 11.715f, 12.418f, 13.163f, 13.953f, 14.79f, 15.678f, 16.618f, 17.615f, 18.672f,
    19.792f, 20.98f,  22.239f, 23.573f, 24.988f, 26.487f, 28.076f,
};

// The 0.0 entry must stay at index 48, because sends use the first 49 entries of this grid and end
// there.
constexpr std::array<float, VAL_FADER_GRID_COUNT> VAL_FADER_GRID = {
    -120.0f, -110.0f, -100.0f, -90.0f, -80.0f, -70.0f, -60.0f, -50.0f, -48.3f, -46.7f, -45.0f, -43.3f, -41.7f,
    -40.0f,  -38.6f,  -37.1f,  -35.7f, -34.3f, -32.9f, -31.4f, -30.0f, -28.3f, -26.7f, -25.0f, -23.3f, -21.7f,
    -20.0f,  -18.3f,  -16.7f,  -15.0f, -13.3f, -11.7f, -10.0f, -9.3f,  -8.6f,  -7.9f,  -7.1f,  -6.4f,  -5.7f,
    -5.0f,   -4.4f,   -3.9f,   -3.3f,  -2.8f,  -2.2f,  -1.7f,  -1.1f,  -0.6f,  0.0f,   0.7f,   1.4f,   2.1f,
    2.9f,    3.6f,    4.3f,    5.0f,   6.0f,   7.0f,   8.0f,   9.0f,   10.0f,
};

int val_grid_of_type(int type, const float** grid) {
    struct Entry {
        const float* values;
        int count;
    };
    Entry e{nullptr, 0};
    switch (type) {
        case VAL_TYPE_INT60:
            e = {int_grid.data(), INT_GRID_COUNT};
            break;
        case VAL_TYPE_COMP_THRESHOLD:
            e = {threshold_grid.data(), THRESHOLD_GRID_COUNT};
            break;
        case VAL_TYPE_COMP_RATIO:
            e = {VAL_RATIO_GRID.data(), VAL_RATIO_GRID_COUNT};
            break;
        case VAL_TYPE_FADER:
            e = {VAL_FADER_GRID.data(), VAL_FADER_GRID_COUNT};
            break;
        case VAL_TYPE_SEND:
            e = {VAL_FADER_GRID.data(), SEND_GRID_COUNT};
            break;
        case VAL_TYPE_HPF_FREQ:
            e = {VAL_FREQ_GRID.data(), 237};
            break;  // 19.6 .. 20000
        case VAL_TYPE_LPF_FREQ:
            // Starting one entry later drops 19.6, so index 0 means 19.7 here but 19.6 for the
            // high-pass type.
            e = {VAL_FREQ_GRID.data() + 1, 237};
            break;  // 19.7 .. 20600
        case VAL_TYPE_EQ_FREQ:
            e = {VAL_FREQ_GRID.data() + 1, 236};
            break;  // 19.7 .. 20000
        case VAL_TYPE_EQ_GAIN:
            e = {gain_grid.data(), GAIN_GRID_COUNT};
            break;
        case VAL_TYPE_EQ_Q:
            e = {VAL_Q_GRID.data(), VAL_Q_GRID_COUNT};
            break;
        default:
            break;
    }
    if (grid) *grid = e.values;
    return e.count;
}

bool val_steps_by_grid(int type) { return type != VAL_TYPE_INT60 && val_grid_of_type(type, nullptr) > 0; }

int val_nearest_index(int type, double d) {
    const float* g = nullptr;
    int n = val_grid_of_type(type, &g);
    if (n == 0) return -1;
    if (d <= g[0]) return 0;
    if (d >= g[n - 1]) return n - 1;
    for (int i = 1; i < n; ++i) {
        // The strict comparison sends ties up: a ratio of 2.25 lies equally far from 2.0 and 2.5
        // and gives the index of 2.5.
        if (g[i - 1] <= d && d <= g[i]) return (g[i] - d) > (d - g[i - 1]) ? i - 1 : i;
    }
    return 0;  // only a NaN falls through
}

// The input delay has its own accessor because val_grid_of_type offers no grid for it; count may
// be null.
const float* val_delay_grid(int* count) {
    if (count) *count = VAL_DELAY_GRID_COUNT;
    return delay_grid.data();
}
