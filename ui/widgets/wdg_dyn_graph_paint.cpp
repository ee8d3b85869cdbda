/*
 * Draws the layers of a dynamics graph from back to front out of a ready-made data struct,
 * changing nothing in it. The order matters: the trace covers the grid, and the black-filled
 * handles cover the trace. Positions must already have been worked out by the plot's layout.
 */
#include "wdg_dyn_graph_paint.h"

#include <QPainter>
#include <QPainterPath>

#include "ui/kit/lv_color.h"
#include "wdg_axis_labels.h"
#include "wdg_dyn_graph_plot.h"

namespace {

constexpr uint16_t GRID_EDGE = 0x630C;
constexpr uint16_t GRID_INNER = 0x4208;
constexpr uint8_t FILL_OPA_ACTIVE = 153;
constexpr uint8_t FILL_OPA_PASSIVE = 76;
constexpr uint16_t HANDLE_ACTIVE = 0xFCC0;
constexpr uint16_t HANDLE_PASSIVE = 0x9CF3;

// The row of the lowest value. It is still part of the plot, which is why lines and fills below
// span one pixel more than plot.w or plot.h: y 10 and h 100 cover rows 10 to 110.
int plot_bottom(const WdgDynPlotData& d) { return d.plot.y + d.plot.h; }

void paint_labels(QPainter& p, const WdgDynPlotData& d) {
    wdg_paint_axis_labels(p, {d.x_axis, d.y_axis, d.margins.left, d.plot.x, plot_bottom(d), d.label_w, d.label_h});
}

void paint_grid(QPainter& p, const WdgDynPlotData& d) {
    const int nx = int(d.x_axis.size()), ny = int(d.y_axis.size());
    for (int i = 0; i < nx; ++i) {
        const QColor c = lv_color(i == 0 || i == nx - 1 ? GRID_EDGE : GRID_INNER);
        p.fillRect(QRect(d.plot.x + d.x_axis[i].pos, d.plot.y, 1, d.plot.h + 1), c);
    }
    for (int i = 0; i < ny; ++i) {
        const QColor c = lv_color(i == 0 || i == ny - 1 ? GRID_EDGE : GRID_INNER);
        // Level positions count upwards from the bottom row while screen rows count down, hence
        // the subtraction.
        p.fillRect(QRect(d.plot.x, plot_bottom(d) - d.y_axis[i].pos, d.plot.w + 1, 1), c);
    }
}

// The area below the trace down to the plot's bottom line, and the trace line
// (which, like the handles, may reach half a label height past the plot).
void paint_trace(QPainter& p, const WdgDynPlotData& d) {
    if (d.trace.size() < 2) return;
    const int half = d.label_h / 2;
    p.save();
    // With a label height of 14 the clip reaches 7 pixels past the plot on each side. In compact
    // mode the height is 0 and the clip is exactly the plot with its closing row and column.
    p.setClipRect(QRect(d.plot.x - half, d.plot.y - half, d.plot.w + 2 * half + 1, d.plot.h + 2 * half + 1),
                  Qt::IntersectClip);
    p.setRenderHint(QPainter::Antialiasing);
    // One below the bottom row, so that the fill includes that row.
    const double floor = plot_bottom(d) + 1;
    QPainterPath area(QPointF(d.trace.front().x(), floor));
    for (const QPointF& pt : d.trace) area.lineTo(pt);
    area.lineTo(d.trace.back().x(), floor);
    area.closeSubpath();
    // 153 of 255 is 60 percent opacity and 76 is about 30, so a passive graph looks dimmer; it
    // also loses its outline.
    p.fillPath(area, lv_color_opa(d.trace_color, d.interactive ? FILL_OPA_ACTIVE : FILL_OPA_PASSIVE));
    if (d.interactive) {
        p.setPen(QPen(lv_color(d.trace_color), 1.0));
        p.drawPolyline(d.trace.data(), int(d.trace.size()));
    }
    p.restore();
}

void paint_marks(QPainter& p, const WdgDynPlotData& d) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const double r = d.label_h / 2.0;
    for (const WdgDynMark& m : d.marks) {
        const QRectF box(m.at.x() - r, m.at.y() - r, 2 * r, 2 * r);
        p.setPen(QPen(lv_color(d.interactive ? HANDLE_ACTIVE : HANDLE_PASSIVE), 1.0));
        p.setBrush(Qt::black);
        // The pen is one pixel wide and centred on the path, so half a pixel of inset keeps the
        // ring inside the box.
        p.drawEllipse(box.adjusted(0.5, 0.5, -0.5, -0.5));
        p.setPen(Qt::white);
        p.drawText(box, Qt::AlignCenter, QString(QChar::fromLatin1(m.letter)));
    }
    p.restore();
}

}  // namespace

void wdg_dyn_graph_paint(QPainter& p, const WdgDynPlotData& d, const QFont& font) {
    p.save();
    p.setFont(font);
    if (!d.compact) paint_labels(p, d);
    paint_grid(p, d);
    paint_trace(p, d);
    if (!d.compact) paint_marks(p, d);
    p.restore();
}
