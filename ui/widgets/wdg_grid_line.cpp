/*
 * Draws a one-pixel grid line as filled rectangles, one per dash, or a single one when it is
 * solid.
 */
#include "wdg_grid_line.h"

#include <QPainter>
#include <algorithm>

void wdg_grid_line(QPainter& p, bool horizontal, int fixed, int from, int to, const QColor& c, WdgDash dash) {
    const bool dashed = dash.on > 0;
    const int step = dashed ? dash.on + dash.off : to - from + 1;
    const int run = dashed ? dash.on : step;
    for (int a = from; a <= to; a += step) {
        // The last dash is cut at to: 0 to 8 with on 4 and off 2 fills 0..3 and 6..8.
        const int len = std::min(run, to - a + 1);
        p.fillRect(horizontal ? QRect(a, fixed, len, 1) : QRect(fixed, a, 1, len), c);
    }
}
