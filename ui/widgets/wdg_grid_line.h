#pragma once
class QColor;
class QPainter;

// Dash pattern of a grid line in pixels; on <= 0 draws it solid.
struct WdgDash {
    int on = 0, off = 0;
};

// A one-pixel line along x (horizontal) or y from `from` to `to` inclusive at
// `fixed`, pixel exact, as the graphs and the routing matrix draw their grids.
void wdg_grid_line(QPainter& p, bool horizontal, int fixed, int from, int to, const QColor& c, WdgDash dash);
