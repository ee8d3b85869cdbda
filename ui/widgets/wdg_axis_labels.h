#pragma once
#include <QPainter>
#include <vector>

#include "values/eq_axis.h"

// The axis labels of the EQ and dynamics graphs: the level labels right-aligned
// in the left margin, each centred on its line (the bottom one above its line),
// the x labels centred under their lines. Positions count from the plot's
// left edge (x) and bottom edge (y).
struct WdgAxisLabels {
    const std::vector<EqAxisEntry>& x_axis;
    const std::vector<EqAxisEntry>& y_axis;
    int margin_left;
    int plot_x;
    int plot_bottom;
    int label_w;
    int label_h;
};
void wdg_paint_axis_labels(QPainter& p, const WdgAxisLabels& a);
