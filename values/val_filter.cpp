/*
 * Translates filter shape codes to a kind and a slope and back through one table, and steps a code
 * along either of the two. Stepping decodes the code, changes one coordinate and looks the new
 * code up in the same row, so a high-pass code cannot become a low-pass one.
 */
#include "val_filter.h"

#include "val_types.h"

const ValFilterSlope VAL_FILTER_CODES[2][VAL_FILTER_SLOPES] = {
    {
        {true, {8, 10, 12}},
        {false, {14, 16, 18}},
        {true, {20, 22, 24}},
        {false, {46, 48, 50}},
        {false, {52, 54, 56}},
        {false, {58, 60, 62}},
        {false, {26, 28, 30}},
    },
    {
        {true, {9, 11, 13}},
        {false, {15, 17, 19}},
        {true, {21, 23, 25}},
        {false, {47, 49, 51}},
        {false, {53, 55, 57}},
        {false, {59, 61, 63}},
        {false, {27, 29, 31}},
    },
};

namespace {

constexpr int MODE_KIND = 0;
constexpr int MODE_SLOPE = 1;

// A move past either end lands on the opposite end, whatever the overshoot: kind 2 with delta 1
// gives 0. The wider sum keeps a huge delta from overflowing.
int next_kind(int kind, int delta) {
    long long k = (long long)kind + delta;
    if (k < 0) return VAL_FILTER_KINDS - 1;
    if (k >= VAL_FILTER_KINDS) return 0;
    return int(k);
}

// The next selectable slope in the direction, wrapping round; the slope itself when none is.
int next_slope(const ValFilterSlope* row, int slope, int delta) {
    int dir = delta > 0 ? 1 : -1;
    for (int n = 1; n <= VAL_FILTER_SLOPES; ++n) {
        // The remainder of a negative number is negative in C++, so the row length is added before
        // the second remainder: slope 0 going down gives -1, then 6.
        int s = ((slope + dir * n) % VAL_FILTER_SLOPES + VAL_FILTER_SLOPES) % VAL_FILTER_SLOPES;
        if (row[s].selectable) return s;
    }
    return slope;
}

}  // namespace

bool val_decode_filter(int code, int row, int* kind, int* slope) {
    if (row < 0 || row > 1) return false;
    for (int s = 0; s < VAL_FILTER_SLOPES; ++s) {
        for (int k = 0; k < VAL_FILTER_KINDS; ++k) {
            if (VAL_FILTER_CODES[row][s].codes[k] != code) continue;
            if (kind) *kind = k;
            if (slope) *slope = s;
            return true;
        }
    }
    return false;
}

uint16_t val_step_filter(int type, uint16_t code, int delta, int mode) {
    int row = type == VAL_TYPE_LPF_SHAPE ? 1 : 0;
    int kind = 0;
    int slope = 0;
    // A code from the other row counts as unknown too: 9 under the high-pass type gives 8.
    if (!val_decode_filter(code, row, &kind, &slope)) return VAL_FILTER_CODES[row][0].codes[0];
    if (mode == MODE_SLOPE)
        slope = next_slope(VAL_FILTER_CODES[row], slope, delta);
    else if (mode == MODE_KIND)
        kind = next_kind(kind, delta);
    return VAL_FILTER_CODES[row][slope].codes[kind];
}
