#include <gtest/gtest.h>

#include <vector>

#include "values/eq_curve.h"

namespace {

struct Expect {
    int line_lo, line_hi, fill_lo, fill_hi;
};

void check(const std::vector<int>& heights, int zero, const std::vector<Expect>& expect) {
    std::vector<EqCurveColumn> out(heights.size());
    eq_curve_columns(heights.data(), int(heights.size()), zero, out.data());
    for (size_t j = 0; j < heights.size(); ++j) {
        EXPECT_EQ(out[j].line_lo, expect[j].line_lo) << "column " << j;
        EXPECT_EQ(out[j].line_hi, expect[j].line_hi) << "column " << j;
        EXPECT_EQ(out[j].fill_lo, expect[j].fill_lo) << "column " << j;
        EXPECT_EQ(out[j].fill_hi, expect[j].fill_hi) << "column " << j;
    }
}

}  // namespace

TEST(EqCurve, SmallStepsAreSinglePixels) {
    check({5, 6, 6, 5}, 5, {{5, 5, 5, 5}, {6, 6, 5, 6}, {6, 6, 5, 6}, {5, 5, 5, 5}});
}

TEST(EqCurve, StepsSplitBetweenTheTwoColumns) {
    // A rise of 10: pixels 11..15 in the first column, 16..20 in the second.
    check({10, 20, 20}, 0, {{10, 15, 0, 10}, {16, 20, 0, 20}, {20, 20, 0, 20}});
    // A fall of 7: 19..17 stay left, 16..13 go right; a rise of 3 back up: 14 right of 13.
    check({20, 13, 16}, 15, {{17, 20, 15, 20}, {13, 16, 13, 15}, {15, 16, 15, 16}});
}

TEST(EqCurve, CutsFillDownFromTheZeroRow) { check({2, 2}, 8, {{2, 2, 2, 8}, {2, 2, 2, 8}}); }
