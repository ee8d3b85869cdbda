// Geometry of the routing matrix: line positions and touch bands.
#include <gtest/gtest.h>

#include "ui/widgets/wdg_route_matrix_grid.h"

namespace {

RouteMatrixBox box() { return {480, 320, 6, 6, 6, 6, 0, 40, 14, 15}; }

TEST(MatrixGrid, GridEdgesFollowLabelsAndPadding) {
    RouteMatrixGrid g = route_matrix_grid(box(), 8, 16);
    EXPECT_EQ(g.left, 6 + 40 + 8);
    EXPECT_EQ(g.top, 6 + 15 + 6);
    EXPECT_EQ(g.right, 480 - 1 - 6 - 7);
    EXPECT_EQ(g.bottom, 320 - 1 - 7 - 6);
}

TEST(MatrixGrid, LinesSpreadEvenlyAndEndExactlyAtTheEdges) {
    RouteMatrixGrid g = route_matrix_grid(box(), 8, 16);
    EXPECT_EQ(g.row_y[0], g.top);
    EXPECT_EQ(g.row_y[7], g.bottom);
    EXPECT_EQ(g.col_x[0], g.left);
    EXPECT_EQ(g.col_x[15], g.right);
    // Each line is computed from the top edge, not by adding a rounded step, so errors do not
    // build up. With 279 pixels over 7 gaps, rows 1 and 2 lie 39 and 79 below the top and row 7
    // exactly 279.
    for (int r = 1; r < 8; ++r) EXPECT_EQ(g.row_y[r], g.top + static_cast<int>(r * (g.bottom - g.top) / 7.0));
    // Three rows over 31 pixels truncate: 0, 15, 31.
    RouteMatrixBox b = box();
    // Adds up what surrounds the grid, so that bottom minus top comes out as 31.
    b.height = b.pad_top + b.line_height + 6 + 31 + 1 + 7 + b.pad_bottom;
    RouteMatrixGrid small = route_matrix_grid(b, 3, 2);
    EXPECT_EQ(small.row_y[1] - small.row_y[0], 15);
    EXPECT_EQ(small.row_y[2] - small.row_y[0], 31);
}

TEST(MatrixGrid, BandIsHalfASpacingEitherSideFirstMatchWins) {
    const int lines[] = {100, 140, 180};
    struct Case {
        int p, line;
    };
    const Case cases[] = {
        {100, 0}, {79, -1}, {80, 0},  {119, 0},  {120, 0},  // exactly between: the first one
        {121, 1}, {165, 2}, {200, 2}, {201, -1},
    };
    for (const Case& c : cases) EXPECT_EQ(route_matrix_band(lines, 3, c.p), c.line) << "p " << c.p;
    // A single line has no neighbour to take a spacing from; its band still reaches 24 pixels but
    // not 25.
    const int one[] = {50};
    EXPECT_EQ(route_matrix_band(one, 1, 74), 0);
    EXPECT_EQ(route_matrix_band(one, 1, 75), -1);
}

}  // namespace
