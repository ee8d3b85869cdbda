/*
 * Turns paddings, label sizes and line counts into line positions, and a touch coordinate back
 * into a line index.
 */
#include "ui/widgets/wdg_route_matrix_grid.h"

#include <cstdlib>

// n positions from a to b, the last one exactly at b.
static void spread(int* out, int n, int a, int b) {
    // Fractions are cut off: 4 lines from 0 to 10 lie at 0, 3, 6 and 10.
    for (int i = 0; i < n; ++i) out[i] = a + static_cast<int>(i * static_cast<double>(b - a) / (n - 1));
    out[n - 1] = b;
}

RouteMatrixGrid route_matrix_grid(const RouteMatrixBox& box, int rows, int columns) {
    RouteMatrixGrid g;
    g.left = box.pad_left + box.border + box.row_label_width + ROUTE_MATRIX_LABEL_GAP_X;
    g.top = box.pad_top + box.border + box.line_height + ROUTE_MATRIX_LABEL_GAP_Y;
    g.right = box.width - box.border - 1 - box.pad_right - box.last_label_width / 2;
    g.bottom = box.height - box.border - 1 - box.line_height / 2 - box.pad_bottom;
    spread(g.row_y.data(), rows, g.top, g.bottom);
    spread(g.col_x.data(), columns, g.left, g.right);
    return g;
}

int route_matrix_band(const int* lines, int n, int p) {
    // 8 lines from 40 to 320 are 40 apart, so half is 20; a point midway goes to the lower index.
    double half = n > 1 ? (lines[n - 1] - lines[0]) / (2.0 * (n - 1)) : 24.0;
    for (int i = 0; i < n; ++i)
        if (std::abs(p - lines[i]) <= half) return i;
    return -1;
}
