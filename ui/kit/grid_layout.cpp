/*
 * Computes the pixel rectangles of a widget's children from two track templates and the cell each
 * child names. Measuring happens per axis in tracks(), which columns() and rows() wrap;
 * content_size() takes the far end of the last track from it, and setGeometry() turns the tracks
 * into child rectangles. No measured track is stored, so both passes work from the current
 * templates, gaps and children. Templates and track alignments are the state kept here, and
 * changing either invalidates the layout.
 */
#include "grid_layout.h"

#include <QWidget>
#include <algorithm>

#include "kobject.h"

namespace {
// The end marker is not stored, so size() is the track count. A null pointer gives an empty
// template; any other array must contain KGRID_TEMPLATE_LAST or the loop runs off its end.
std::vector<int> copy_template(const int* t) {
    std::vector<int> v;
    for (; t && *t != KGRID_TEMPLATE_LAST; ++t) v.push_back(*t);
    return v;
}

// The cell of an item on one axis, moved into the template's tracks.
std::pair<int, int> cell_span(const KObject* k, Qt::Orientation axis, int count) {
    const KGridCell& c = k->grid_cell();
    // The inner max keeps the upper bound from falling below the lower one, which std::clamp
    // requires. With 3 tracks, column 5 and span 2 become position 2 and span 1. With no tracks
    // the result is {0, 1}, which must not be used as an index.
    const int pos = std::clamp(axis == Qt::Horizontal ? c.col : c.row, 0, std::max(0, count - 1));
    const int span = std::clamp(axis == Qt::Horizontal ? c.col_span : c.row_span, 1, std::max(1, count - pos));
    return {pos, span};
}

int cell_align(const KObject* k, Qt::Orientation axis) {
    return axis == Qt::Horizontal ? k->grid_cell().col_align : k->grid_cell().row_align;
}

// Track alignments in the flex numbering klayout_place takes.
int flex_numbering(int grid_align) {
    // The two numberings differ: centre is 1 for grids but 2 here. Start and stretch both fall to
    // 0, so stretch as a track alignment packs the tracks at the start.
    switch (grid_align) {
        case KGRID_CENTER:
            return 2;
        case KGRID_END:
            return 1;
        case KGRID_SPACE_EVENLY:
            return 3;
        case KGRID_SPACE_AROUND:
            return 4;
        case KGRID_SPACE_BETWEEN:
            return 5;
        default:
            return 0;
    }
}

// An item's own size on one axis in a content box cw x ch.
int item_length(const KObject* k, Qt::Orientation axis, int cw, int ch) {
    // The width is resolved for both axes because resolve_height() takes it as an input.
    const int w = k->resolve_width(cw);
    return axis == Qt::Horizontal ? w : k->resolve_height(ch, w);
}
}  // namespace

KGridLayout::KGridLayout(QWidget* parent) : KLayout(parent) {}

void KGridLayout::set_template(const int* columns, const int* rows) {
    // The arrays are copied, so the caller need not keep them after the call.
    columns_ = copy_template(columns);
    rows_ = copy_template(rows);
    invalidate();
}

void KGridLayout::set_track_align(int column_align, int row_align) {
    column_align_ = column_align;
    row_align_ = row_align;
    invalidate();
}

KGridLayout::Tracks KGridLayout::columns(int width, int height) const { return tracks(Qt::Horizontal, width, height); }
KGridLayout::Tracks KGridLayout::rows(int width, int height) const { return tracks(Qt::Vertical, width, height); }

// Pixel and content tracks first; fr tracks share what they and the gaps
// leave (nothing when the length is unknown: they size to content then).
KGridLayout::Tracks KGridLayout::tracks(Qt::Orientation axis, int cw, int ch) const {
    const bool horizontal = axis == Qt::Horizontal;
    const std::vector<int>& t = horizontal ? columns_ : rows_;
    const int count = int(t.size()), length = horizontal ? cw : ch, gap = horizontal ? column_gap_ : row_gap_;
    const auto items = klayout_items(parentWidget());
    Tracks r{std::vector<int>(size_t(count), 0), std::vector<int>(size_t(count), 0)};
    int fixed = 0, fr_sum = 0;
    for (int i = 0; i < count; ++i) {
        if (t[size_t(i)] == KGRID_CONTENT || (kgrid_is_fr(t[size_t(i)]) && length < 0)) {
            for (const KObject* k : items) {
                // Only items that fill exactly this one track count, compared after clamping;
                // wider spans add nothing, and a track without such items stays at 0.
                if (cell_span(k, axis, count) == std::pair(i, 1))
                    r.len[size_t(i)] = std::max(r.len[size_t(i)], item_length(k, axis, cw, ch));
            }
        } else if (kgrid_is_fr(t[size_t(i)])) {
            // Subtracting KGRID_FR(0) recovers the weight, so KGRID_FR(2) adds 2. The continue
            // keeps the track out of the fixed sum until the free length is known.
            fr_sum += t[size_t(i)] - KGRID_FR(0);
            continue;
        } else {
            r.len[size_t(i)] = t[size_t(i)];
        }
        fixed += r.len[size_t(i)];
    }
    // For length 300, gap 10 and tracks 100, 1fr, 2fr: fixed is 100, the gaps take 20, free is
    // 180, and the fr tracks get 60 and 120. Overfull tracks leave 0, not a negative share.
    const int free = std::max(0, length - fixed - gap * std::max(0, count - 1));
    int total = fixed;
    for (int i = 0; i < count; ++i) {
        // With an unknown length the fr tracks were already measured as content above. The fr_sum
        // test also prevents a division by zero when all weights are 0.
        if (!kgrid_is_fr(t[size_t(i)]) || length < 0 || fr_sum == 0) continue;
        r.len[size_t(i)] = free * (t[size_t(i)] - KGRID_FR(0)) / fr_sum;
        total += r.len[size_t(i)];
    }
    total += gap * std::max(0, count - 1);
    // Both stay 0 for an unknown length, so the tracks then start at 0 with only the plain gaps
    // between them.
    int pos = 0, extra = 0;
    if (length >= 0)
        extra = klayout_place(flex_numbering(horizontal ? column_align_ : row_align_), length, total, count, pos);
    for (int i = 0; i < count; ++i) {
        r.pos[size_t(i)] = pos;
        pos += r.len[size_t(i)] + gap + extra;
    }
    return r;
}

QSize KGridLayout::content_size(int cw, int ch) const {
    auto extent = [](const Tracks& t) { return t.pos.empty() ? 0 : t.pos.back() + t.len.back(); };
    // Column widths do not depend on the height, so -1 is enough there; row heights need the width
    // as well.
    return {extent(columns(cw, -1)), extent(rows(cw, ch))};
}

void KGridLayout::setGeometry(const QRect& r) {
    // Qt's base call records the rectangle, even when an empty template ends the pass just below.
    QLayout::setGeometry(r);
    const QWidget* w = parentWidget();
    // Beyond this point each axis has a track, which place() relies on when it indexes by the
    // clamped cell.
    if (columns_.empty() || rows_.empty()) return;
    const int cw = klayout_length(w, Qt::Horizontal, r.width()), ch = klayout_length(w, Qt::Vertical, r.height());
    const Tracks cols = columns(cw, ch), rws = rows(cw, ch);
    const auto* owner = qobject_cast<const KObject*>(w);
    const QPoint scroll = owner ? owner->scroll_offset() : QPoint();
    // Start and length of an item along one axis inside its cell.
    auto place = [&](KObject* k, Qt::Orientation axis, const Tracks& t) {
        const auto [pos, span] = cell_span(k, axis, int(t.pos.size()));
        const int start = t.pos[size_t(pos)];
        // Measured from the first track's start to the last one's end, so inner gaps belong to the
        // cell: tracks of 50 and 70 with a gap of 10 make 130.
        const int cell = t.pos[size_t(pos + span - 1)] + t.len[size_t(pos + span - 1)] - start;
        const int align = cell_align(k, axis);
        if (align == KGRID_STRETCH) {
            const int parent = axis == Qt::Horizontal ? cw : ch;
            return std::pair(start,
                             axis == Qt::Horizontal ? k->clamp_width(cell, parent) : k->clamp_height(cell, parent));
        }
        const int len = item_length(k, axis, cw, ch);
        // In a cell of 100 an item of 40 is moved by 30 when centred and by 60 at the end. A
        // larger item gets a negative offset and sticks out before the cell.
        const int offset = align == KGRID_CENTER ? (cell - len) / 2 : align == KGRID_END ? cell - len : 0;
        return std::pair(start + offset, len);
    };
    for (KObject* k : klayout_items(w)) {
        const auto [x, width] = place(k, Qt::Horizontal, cols);
        const auto [y, height] = place(k, Qt::Vertical, rws);
        k->setGeometry(QRect(r.topLeft() + QPoint(x, y) - scroll, QSize(width, height)));
    }
}
