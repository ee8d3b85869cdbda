/*
 * Draws a grid of tracks against sources and lets the user route with a tap. A press finds the row
 * and column through hit and lights them; the release looks them up again and stores the column in
 * mapping through wdg_route_matrix_set, and paint puts a dot at the stored crossing. Line
 * positions are not kept: grid() works them out afresh wherever they are needed, so a change of
 * size, font or labels needs no more than a repaint.
 */
#include "ui/widgets/wdg_route_matrix.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

#include "ui/kit/lv_color.h"
#include "ui/kit/ui_font.h"
#include "ui/kit/wdg_style.h"
#include "ui/widgets/wdg_grid_line.h"

namespace {

// Line spacing divides by the count less one, so two lines are the least.
constexpr int MIN_LINES = 2;
constexpr int MAX_LINES = 31;
constexpr WdgDash DASH{4, 6};

// Solid at the first and last line, dashed between.
WdgDash dash_of(int line, int count) { return line != 0 && line != count - 1 ? DASH : WdgDash{}; }

}  // namespace

WdgRouteMatrix::WdgRouteMatrix(QWidget* parent) : KObject(parent) {
    wdg_container_look(this);
    set_size(480, 320);
    set_scrollable(false);
    set_scroll_chain(false);
    style()
        .set_pad_all(6)
        .set_radius(4)
        .set_bg_opa(0)
        .set_bg_color(0x0000)
        .set_border_width(0)
        .set_text_font(12)
        .set_text_color(0xFFFF)
        .set_line_color(0xCE59);
    indicator_.set_radius(KRADIUS_CIRCLE)
        .set_bg_color(0xF800)
        .set_bg_opa(255)
        .set_border_width(1)
        .set_border_color(0x24BE)
        .set_border_opa(178);
    reset_labels_and_mapping();
}

KStyle& WdgRouteMatrix::indicator_style() {
    // update() leaves the repaint to the event loop, so changes the caller makes right away are
    // drawn. A reference kept and edited later brings no repaint of its own.
    update();
    return indicator_;
}

// Fills all slots, not just the rows and columns in use. With more rows than columns the identity
// points past the last column: of 16 rows and 8 columns, rows 8 to 15 start without a dot.
void WdgRouteMatrix::reset_labels_and_mapping() {
    for (int i = 0; i < ROUTE_MATRIX_MAX; ++i) {
        row_labels[i] = QString::asprintf("REC%d", i + 1);
        column_labels[i] = QString::number(i + 1);
        mapping[i] = i;
    }
}

RouteMatrixGrid WdgRouteMatrix::grid() const {
    KStyle s = resolved_style();
    QFontMetrics fm(ui_font(s.text_font));
    int label_w = 0;
    for (int r = 0; r < rows; ++r) label_w = std::max(label_w, fm.horizontalAdvance(row_labels[r]));
    // Just the last column's label counts at the right, because half of it hangs over the last
    // line.
    RouteMatrixBox box{width(),        height(),    s.pad_left,
                       s.pad_top,      s.pad_right, s.pad_bottom,
                       s.border_width, label_w,     fm.horizontalAdvance(column_labels[columns - 1]),
                       fm.height()};
    return route_matrix_grid(box, rows, columns);
}

void WdgRouteMatrix::hit(QPoint pt, int* row, int* column) const {
    RouteMatrixGrid g = grid();
    *row = route_matrix_band(g.row_y.data(), rows, pt.y());
    *column = route_matrix_band(g.col_x.data(), columns, pt.x());
}

void WdgRouteMatrix::mousePressEvent(QMouseEvent* e) {
    KObject::mousePressEvent(e);
    if (e->button() != Qt::LeftButton) return;
    hit(e->position().toPoint(), &highlighted_row, &highlighted_column);
    update();
}

// Any click routes, a long one as well.
void WdgRouteMatrix::mouseReleaseEvent(QMouseEvent* e) {
    KObject::mouseReleaseEvent(e);
    if (e->button() != Qt::LeftButton) return;
    QPoint pt = e->position().toPoint();
    // Qt sends the release to the pressed widget even outside it, where the band of an outer line
    // may still reach; such a release routes nothing.
    if (rect().contains(pt)) {
        int r, c;
        hit(pt, &r, &c);
        // A point off the bands gives -1. Both must be valid, since (-1, -1) would make
        // wdg_route_matrix_set restore the identity.
        if (r >= 0 && c >= 0) wdg_route_matrix_set(this, r, c);
    }
    highlighted_row = highlighted_column = -1;
    update();
}

void WdgRouteMatrix::paint(QPainter& p) const {
    KObject::paint(p);
    KStyle s = resolved_style();
    QFont font = ui_font(s.text_font);
    QFontMetrics fm(font);
    QColor line = lv_color(s.line_color);
    QColor lit = lv_color(selected_line_color);
    RouteMatrixGrid g = grid();
    p.save();
    p.setFont(font);
    p.setPen(lv_color_opa(s.text_color, s.text_opa));
    int x_first = g.col_x[0], x_last = g.col_x[columns - 1];
    int y_first = g.row_y[0], y_last = g.row_y[rows - 1];
    for (int r = 0; r < rows; ++r) {
        int y = g.row_y[r];
        wdg_grid_line(p, true, y, x_first, x_last, r == highlighted_row ? lit : line, dash_of(r, rows));
        QRect box(0, y - fm.height() / 2, g.left - ROUTE_MATRIX_LABEL_GAP_X, fm.height());
        p.drawText(box, Qt::AlignRight | Qt::AlignVCenter | Qt::TextSingleLine, row_labels[r]);
    }
    for (int c = 0; c < columns; ++c) {
        int x = g.col_x[c];
        int bottom = c == columns - 1 ? y_last + 1 : y_last;
        wdg_grid_line(p, false, x, y_first, bottom, c == highlighted_column ? lit : line, dash_of(c, columns));
        int w = fm.horizontalAdvance(column_labels[c]);
        QRect box(x - w / 2, g.top - ROUTE_MATRIX_LABEL_GAP_Y - fm.height(), w, fm.height());
        p.drawText(box, Qt::AlignCenter | Qt::TextSingleLine, column_labels[c]);
    }
    int d = fm.height();
    // Dots come after the lines so that they lie on top; a row mapped past the last column has
    // none.
    for (int r = 0; r < rows; ++r) {
        if (mapping[r] >= columns) continue;
        QRectF dot(g.col_x[mapping[r]] - d / 2.0, g.row_y[r] - d / 2.0, d, d);
        KObject::kobject_paint(p, dot, indicator_);
    }
    p.restore();
}

WdgRouteMatrix* wdg_route_matrix_create(QWidget* parent) { return new WdgRouteMatrix(parent); }

bool wdg_route_matrix_set_size(WdgRouteMatrix* m, int rows, int columns) {
    // A refused size changes nothing; an accepted one drops labels and routes even if it equals
    // the old one.
    if (rows < MIN_LINES || rows > MAX_LINES || columns < MIN_LINES || columns > MAX_LINES) return false;
    m->rows = rows;
    m->columns = columns;
    m->reset_labels_and_mapping();
    m->update();
    return true;
}

void wdg_route_matrix_set_source_label(WdgRouteMatrix* m, int column, const char* text) {
    if (column < 0 || column >= m->columns) return;
    // A null text leaves the label blank. A new text on the last column can also move the column
    // lines, as grid() reserves half its width at the right.
    m->column_labels[column] = QString::fromUtf8(text ? text : "").left(ROUTE_MATRIX_LABEL_MAX);
    m->update();
}

void wdg_route_matrix_set(WdgRouteMatrix* m, int row, int column) {
    if (row == -1 && column == -1) {
        for (int i = 0; i < ROUTE_MATRIX_MAX; ++i) m->mapping[i] = i;
    } else if (row >= 0 && row < m->rows && column >= 0 && column < m->columns) {
        m->mapping[row] = column;
    } else {
        return;
    }
    m->update();
}

// The 0 for a bad row looks the same as column 0, so check the row first where that matters.
int wdg_route_matrix_get(const WdgRouteMatrix* m, int row) { return row >= 0 && row < m->rows ? m->mapping[row] : 0; }

void wdg_route_matrix_get_size(const WdgRouteMatrix* m, int* rows, int* columns) {
    if (rows) *rows = m->rows;
    if (columns) *columns = m->columns;
}
