/*
 * Checks the geometry of the EQ plot with worked sizes: the rectangle left beside the labels, the
 * axis lines, the column frequencies and the heights of the summed curve. The 112 rows found for
 * the rectangle are reused for the gain axis and the sums, and 0 dB falls on row 56 in all three.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "values/eq_axis.h"
#include "values/eq_layout.h"
#include "values/eq_response.h"

TEST(EqLayout, PlotRectangleLeavesRoomForTheLabels) {
    EqPlotRect r = eq_plot_rect(304, 140, 24, 16, 4, EqMargins{});
    EXPECT_EQ(r.x, 30);
    EXPECT_EQ(r.y, 10);
    EXPECT_EQ(r.w, 264);
    EXPECT_EQ(r.h, 112);
    EXPECT_EQ(eq_zero_row(-12, 12, r.h), 56);

    EqPlotRect compact = eq_plot_rect(140, 60, 0, 0, 0, EqMargins{});
    EXPECT_EQ(compact.x, 2);
    EXPECT_EQ(compact.w, 136);
    EXPECT_EQ(compact.h, 56);

    // The label space alone is wider than this area, so the size stops at 1 instead of going
    // negative.
    EqPlotRect tiny = eq_plot_rect(10, 10, 24, 16, 4, EqMargins{});
    EXPECT_EQ(tiny.w, 1);
    EXPECT_EQ(tiny.h, 1);
}

TEST(EqLayout, AxisLinesFrameThePlot) {
    std::vector<EqAxisEntry> x(EQ_X_AXIS, EQ_X_AXIS + EQ_X_AXIS_COUNT);
    eq_axis_place(x.data(), EQ_X_AXIS_COUNT, EQ_LN_F_MIN, EQ_LN_F_MAX, 264, true);
    // The outer lines sit at -1 and 264, just outside columns 0 to 263, so they cover no part of
    // the curve.
    EXPECT_EQ(x.front().pos, -1);
    EXPECT_EQ(x.back().pos, 264);
    EXPECT_EQ(x[18].pos, int(264 * (std::log(1000.0) - EQ_LN_F_MIN) / (EQ_LN_F_MAX - EQ_LN_F_MIN)));
    for (int i = 1; i < EQ_X_AXIS_COUNT; ++i) EXPECT_GT(x[i].pos, x[i - 1].pos);

    std::vector<EqAxisEntry> y(EQ_Y_AXIS, EQ_Y_AXIS + EQ_Y_AXIS_COUNT);
    eq_axis_place(y.data(), EQ_Y_AXIS_COUNT, -12, 12, 112, false);
    EXPECT_EQ(y.front().pos, -1);
    EXPECT_EQ(y[4].pos, 56);
    EXPECT_EQ(y.back().pos, 112);
}

TEST(EqLayout, ColumnsRunLogarithmicallyFrom14Hz) {
    std::vector<EqColumn> cols = eq_column_table(200);
    ASSERT_EQ(cols.size(), 200u);
    EXPECT_DOUBLE_EQ(cols[0].freq, 14.0);
    // Halfway along a logarithmic axis is the geometric mean of its ends, about 579.7 Hz; 24000 Hz
    // itself would be column 200, one past the last.
    EXPECT_NEAR(cols[100].freq, std::sqrt(14.0 * 24000.0), 1e-6);
    EXPECT_LT(cols[199].freq, 24000.0);
    double w = EQ_TWO_PI * cols[150].freq / EQ_SAMPLE_RATE;
    EXPECT_DOUBLE_EQ(cols[150].sin_w, std::sin(w));
    EXPECT_DOUBLE_EQ(cols[150].cos_w, std::cos(w));
}

TEST(EqLayout, SumHeightsAddTheResponses) {
    const int16_t hp[4] = {-1200, -300, 0, 0};
    const int16_t band[4] = {0, 600, 1200, -32767};
    const int16_t* both[] = {hp, band};
    int heights[4];
    // Responses are in hundredths of a dB: -300 + 600 is 3 dB, and (3 + 12) / 24 * 112 = 70.
    eq_sum_heights(both, 2, 4, 112, -12, 12, heights);
    EXPECT_EQ(heights[0], 0);
    EXPECT_EQ(heights[1], 70);  // +3 dB
    EXPECT_EQ(heights[2], 112);
    EXPECT_EQ(heights[3], -1473);  // left to the plot's clipping

    eq_sum_heights(both, 0, 4, 112, -12, 12, heights);
    for (int h : heights) EXPECT_EQ(h, 56);  // no handles: flat at 0 dB
}
