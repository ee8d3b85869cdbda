/*
 * Turns the prepared state of an EQ graph into pixels; it reads a const WdgEqGraphData and
 * computes no filter response itself. Curve heights and y-axis positions count upward from the
 * bottom row of the plot, so the helpers subtract them from plot_bottom to get painter rows. The
 * flat zero curve, the sum and the selected handle's response all go through paint_curve.
 * paint_curve, paint_handles and paint_info each save and restore the painter, so their clip,
 * brush and hints do not reach the next layer.
 */
#include "wdg_eq_graph_paint.h"

#include <QPainter>
#include <QString>
#include <cmath>
#include <vector>

#include "ui/kit/lv_color.h"
#include "values/eq_curve.h"
#include "values/eq_drag.h"
#include "wdg_axis_labels.h"
#include "wdg_eq_graph.h"
#include "wdg_grid_line.h"

namespace {

constexpr uint16_t GRID_EDGE = 0x738E;
constexpr uint16_t GRID_INNER = 0x4A49;
constexpr uint16_t ZERO_LINE = 0x3186;
constexpr uint16_t HANDLE_CURVE = 0x4A49;
constexpr uint8_t HANDLE_CURVE_OPA = 127;
constexpr uint16_t HP_COLOR = 0xF800;
constexpr uint16_t LP_COLOR = 0x001F;
constexpr uint16_t BAND_COLOR = 0xFB37;
constexpr uint16_t SELECTED_COLOR = 0x07E0;
constexpr uint8_t HANDLE_OPA = 153;
constexpr uint16_t INFO_COLOR = 0xFB37;
constexpr uint8_t INFO_OPA = 76;
constexpr int INFO_WIDTH = 65;
constexpr WdgDash DASH{4, 5};

// Heights 0 to plot.h are both visible rows, hence the extra one: y = 10 and h = 100 give rows 10
// to 110, and plot_bottom is 110. Without it the clip would cut off height 0.
QRect plot_area(const WdgEqGraphData& d) { return QRect(d.plot.x, d.plot.y, d.plot.w, d.plot.h + 1); }
int plot_bottom(const WdgEqGraphData& d) { return d.plot.y + d.plot.h; }

void paint_grid(QPainter& p, const WdgEqGraphData& d, bool dashed) {
    const int nx = int(d.x_axis.size()), ny = int(d.y_axis.size());
    for (int i = 0; i < nx; ++i) {
        // The first and last axis entries frame the plot: they stay solid even in the dashed grid
        // and take the edge colour.
        bool edge = i == 0 || i == nx - 1;
        wdg_grid_line(p, false, d.plot.x + d.x_axis[i].pos, d.plot.y, plot_bottom(d),
                      lv_color(edge ? GRID_EDGE : GRID_INNER), dashed && !edge ? DASH : WdgDash{});
    }
    for (int i = 0; i < ny; ++i) {
        bool edge = i == 0 || i == ny - 1;
        int reach = edge ? 1 : 0;
        wdg_grid_line(p, true, plot_bottom(d) - d.y_axis[i].pos, d.plot.x - reach, d.plot.x + d.plot.w + reach,
                      lv_color(edge ? GRID_EDGE : GRID_INNER), dashed && !edge ? DASH : WdgDash{});
    }
}

// Fill from the 0 dB row to the curve, blended as the 16-bit draw buffer
// blends (32 steps), and the line over it; clipped to the plot.
void paint_curve(QPainter& p, const WdgEqGraphData& d, const std::vector<int>& heights, uint16_t color, uint8_t opa,
                 bool line) {
    std::vector<EqCurveColumn> cols(heights.size());
    eq_curve_columns(heights.data(), int(heights.size()), d.zero_row, cols.data());
    const QColor solid = lv_color(color);
    // Rounds the opacity to 32 steps and scales it back to 255: 102 gives step 13 and then 103,
    // while 255 gives step 32 and stays 255.
    const QColor fill = lv_color_opa(color, uint8_t(((opa + 4) >> 3) * 255 / 32));
    p.save();
    p.setClipRect(plot_area(d), Qt::IntersectClip);
    const int bottom = plot_bottom(d);
    for (size_t j = 0; j < cols.size(); ++j) {
        const int x = d.plot.x + int(j);
        const EqCurveColumn& c = cols[j];
        // The spans include both ends, hence the + 1: fill_lo = 40 and fill_hi = 42 fill three
        // rows.
        p.fillRect(QRect(x, bottom - c.fill_hi, 1, c.fill_hi - c.fill_lo + 1), fill);
        if (line) p.fillRect(QRect(x, bottom - c.line_hi, 1, c.line_hi - c.line_lo + 1), solid);
    }
    p.restore();
}

std::vector<int> response_heights(const WdgEqGraphData& d, const WdgEqHandle& h) {
    // Columns start on the 0 dB row, so a handle whose response is still empty or too short draws
    // flat there instead of being read past its end.
    std::vector<int> heights(d.columns.size(), d.zero_row);
    for (size_t j = 0; j < heights.size() && j < h.response.size(); ++j)
        heights[j] = int(std::lround(eq_gain_height(h.response[j] / 100.0, d.gain_min, d.gain_max, d.plot.h)));
    return heights;
}

void paint_labels(QPainter& p, const WdgEqGraphData& d) {
    wdg_paint_axis_labels(p, {d.x_axis, d.y_axis, d.margins.left, d.plot.x, plot_bottom(d), d.label_w, d.label_h});
}

QRect handle_box(const WdgEqGraphData& d, const WdgEqHandle& h) {
    // The side 2 * r + 1 is odd, which leaves one exact centre pixel: label_h = 16 gives r = 8 and
    // a box of 17.
    const int r = d.label_h / 2;
    const QPoint c = wdg_eq_handle_center(d, h);
    return QRect(c.x() - r, c.y() - r, 2 * r + 1, 2 * r + 1);
}

void paint_handles(QPainter& p, const WdgEqGraphData& d) {
    p.save();
    p.setClipRect(plot_area(d), Qt::IntersectClip);
    p.setRenderHint(QPainter::Antialiasing);
    // Bands are numbered from 1 in the order wdg_eq_graph_handles returns them; the filters do not
    // advance the count.
    int band = 0;
    for (const WdgEqHandle* h : wdg_eq_graph_handles(d)) {
        QColor c;
        QString text;
        if (h->kind == EQ_KIND_HP)
            c = lv_color(HP_COLOR), text = QStringLiteral("H");
        else if (h->kind == EQ_KIND_LP)
            c = lv_color(LP_COLOR), text = QStringLiteral("L");
        else
            c = lv_color_opa(BAND_COLOR, HANDLE_OPA), text = QString::number(++band);
        // Replaces only the colour, so a selected handle keeps its letter or number.
        if (h == d.selected) c = lv_color_opa(SELECTED_COLOR, HANDLE_OPA);
        const QRect box = handle_box(d, *h);
        p.setPen(Qt::NoPen);
        p.setBrush(c);
        p.drawEllipse(box);
        p.setPen(Qt::white);
        p.drawText(box, Qt::AlignCenter, text);
    }
    p.restore();
}

void paint_info(QPainter& p, const WdgEqGraphData& d) {
    // The caller must have checked that a handle is selected.
    const WdgEqHandle& h = *d.selected;
    const QRect hb = handle_box(d, h);
    const int half = d.label_h / 2;
    QRect box(hb.right() + 1 + half, hb.top() + half, INFO_WIDTH, 3 * d.label_h + 1);
    // Flips the box to the left of the handle when it would pass the right side of the plot. With
    // label_h = 16 and the handle centred at x = 200, the handle covers 192 to 208 and the box 217
    // to 281; the shift of 99 moves it to 118 to 182, clear of the handle.
    if (box.right() > d.plot.x + d.plot.w) box.translate(-(hb.width() + d.label_h + INFO_WIDTH + 1), 0);
    if (box.bottom() > plot_bottom(d)) box.translate(0, -box.height());
    char text[40];
    eq_info_text(h.kind, h.freq, h.gain, h.q, text, sizeof text);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(lv_color_opa(INFO_COLOR, INFO_OPA));
    p.drawRoundedRect(box, 3, 3);
    p.setPen(Qt::white);
    const int valign = h.kind == EQ_KIND_BAND ? Qt::AlignTop : Qt::AlignVCenter;
    p.drawText(box.adjusted(4, 0, 0, 0), Qt::AlignLeft | valign, QString::fromUtf8(text));
    p.restore();
}

}  // namespace

void wdg_eq_graph_paint(QPainter& p, const WdgEqGraphData& d, const QFont& font) {
    p.save();
    p.setFont(font);
    // plain_grid is tested first, so it gives a solid grid even in a compact graph; a compact
    // graph without it gets just a flat curve on the 0 dB row.
    if (d.plain_grid)
        paint_grid(p, d, false);
    else if (!d.compact)
        paint_grid(p, d, true);
    else
        paint_curve(p, d, std::vector<int>(d.columns.size(), d.zero_row), ZERO_LINE, 255, d.draw_line);
    paint_curve(p, d, d.sum, d.curve_color, d.fill_opa, d.draw_line);
    if (d.selected) paint_curve(p, d, response_heights(d, *d.selected), HANDLE_CURVE, HANDLE_CURVE_OPA, d.draw_line);
    if (!d.compact) {
        paint_labels(p, d);
        paint_handles(p, d);
        if (d.selected) paint_info(p, d);
    }
    p.restore();
}
