#pragma once
// Geometry of the routing matrix: where its track and source lines lie and
// which line a touch point belongs to. Free of Qt so it can be tested alone.
#include <array>

inline constexpr int ROUTE_MATRIX_MAX = 32;  // label and mapping slots
inline constexpr int ROUTE_MATRIX_LABEL_GAP_X = 8;
inline constexpr int ROUTE_MATRIX_LABEL_GAP_Y = 6;

struct RouteMatrixBox {
    int width, height;
    int pad_left, pad_top, pad_right, pad_bottom, border;
    int row_label_width;   // widest row label
    int last_label_width;  // label of the last column
    int line_height;
};

struct RouteMatrixGrid {
    int left = 0, top = 0, right = 0, bottom = 0;
    std::array<int, ROUTE_MATRIX_MAX> row_y{};
    std::array<int, ROUTE_MATRIX_MAX> col_x{};
};

RouteMatrixGrid route_matrix_grid(const RouteMatrixBox& box, int rows, int columns);

// Index of the first line whose band (half a spacing either side) holds p,
// or -1. A single line has a band 48 pixels wide.
int route_matrix_band(const int* lines, int n, int p);
