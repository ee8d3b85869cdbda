/*
 * Draws the labels of both graph axes from positions relative to the plot.
 */
#include "wdg_axis_labels.h"

#include <QString>

void wdg_paint_axis_labels(QPainter& p, const WdgAxisLabels& a) {
    p.setPen(Qt::white);
    for (size_t i = 0; i < a.y_axis.size(); ++i) {
        // Positions grow upwards but y grows downwards: bottom 200 and position 50 give 150.
        const int y = a.plot_bottom - a.y_axis[i].pos;
        const int top = i == 0 ? y - a.label_h : y - a.label_h / 2;  // the bottom label sits above its line
        p.drawText(QRect(a.margin_left, top, a.label_w, a.label_h), Qt::AlignRight | Qt::AlignVCenter,
                   QString::fromUtf8(a.y_axis[i].label));
    }
    for (const EqAxisEntry& e : a.x_axis) {
        const int x = a.plot_x + e.pos;
        // Twice label_w wide and centred on x, so the text centres under its line.
        p.drawText(QRect(x - a.label_w, a.plot_bottom + 1, 2 * a.label_w, a.label_h), Qt::AlignHCenter | Qt::AlignTop,
                   QString::fromUtf8(e.label));
    }
}
