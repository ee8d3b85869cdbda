#include "flex_layout.h"

#include <QWidget>
#include <algorithm>
#include <climits>
#include <vector>

#include "kobject.h"

namespace {
struct Item {
    KObject* obj;
    int main, cross;  // sizes along the flow and across it
    int grow;
    int min_main;
};

struct Track {
    size_t begin = 0, end = 0;
    int fix = 0;    // fixed items and all gaps
    int main = 0;   // length the track takes on the main axis
    int cross = 0;  // its thickness
    int grow_weight = 0;
};

// Start offset and extra gap for `count` items of total `content` in `space`.
void place_content(int align, int space, int content, int count, int& start, int& gap) {
    if (count <= 1 && (align == KFLEX_SPACE_BETWEEN || align == KFLEX_SPACE_AROUND || align == KFLEX_SPACE_EVENLY)) {
        align = KFLEX_CENTER;
    }
    gap = 0;
    switch (align) {
        case KFLEX_CENTER:
            start += (space - content) / 2;
            break;
        case KFLEX_END:
            start += space - content;
            break;
        case KFLEX_SPACE_BETWEEN:
            gap = (space - content) / (count - 1);
            break;
        case KFLEX_SPACE_AROUND:
            gap = (space - content) / count;
            start += gap / 2;
            break;
        case KFLEX_SPACE_EVENLY:
            gap = (space - content) / (count + 1);
            start += gap;
            break;
        default:
            break;
    }
}

// Splits the items into tracks; wrapping only when the main length is known.
std::vector<Track> make_tracks(const std::vector<Item>& items, bool wrap, int max_main, int gap) {
    std::vector<Track> tracks;
    size_t i = 0;
    while (i < items.size()) {
        Track t;
        t.begin = i;
        for (; i < items.size(); ++i) {
            const Item& it = items[i];
            if (it.grow) {
                t.grow_weight += it.grow;
                t.fix += gap;
            } else {
                if (wrap && i > t.begin && t.fix + it.main > max_main) break;
                t.fix += it.main + gap;
            }
            t.cross = std::max(t.cross, it.cross);
        }
        t.end = i;
        if (t.fix > 0) t.fix -= gap;
        t.main = t.grow_weight ? max_main : t.fix;
        tracks.push_back(t);
    }
    return tracks;
}

// Shares the free main length among the track's grow items by weight; items
// held at their minimum drop out and the rest is shared again.
void grow_items(std::vector<Item>& items, const Track& t) {
    std::vector<bool> clamped(t.end - t.begin, false);
    for (bool again = true; again;) {
        again = false;
        int weight = 0, free = t.main - t.fix;
        for (size_t i = t.begin; i < t.end; ++i) {
            if (!items[i].grow) continue;
            if (clamped[i - t.begin]) {
                free -= items[i].main;
            } else {
                weight += items[i].grow;
            }
        }
        for (size_t i = t.begin; i < t.end; ++i) {
            Item& it = items[i];
            if (!it.grow || clamped[i - t.begin]) continue;
            const int size = free / weight * it.grow;
            it.main = std::max(size, it.min_main);
            if (it.main != size) {
                clamped[i - t.begin] = true;
                again = true;
            }
            weight -= it.grow;
            free -= it.main;
        }
    }
}

bool is_row(int flow) { return !(flow & KFLEX_COLUMN); }

// The laid-out children of w in child order (reversed on request) with their
// sizes for a content box cw x ch (-1 = unknown: grow items at their minimum).
std::vector<Item> collect_items(const QWidget* w, int flow, int cw, int ch) {
    std::vector<Item> items;
    const bool row = is_row(flow);
    const int main_len = row ? cw : ch;
    for (QObject* c : w->children()) {
        auto* k = qobject_cast<KObject*>(c);
        if (!k || k->isHidden() || k->ignores_layout()) continue;
        const int kw = k->resolve_width(cw), kh = k->resolve_height(ch, kw);
        const int min_main = lv_resolve_pct(row ? k->min_width_spec() : k->min_height_spec(), std::max(main_len, 0));
        Item it{k, row ? kw : kh, row ? kh : kw, k->flex_grow(), min_main};
        if (it.grow && main_len < 0) {
            it.grow = 0;
            it.main = min_main;
        }
        items.push_back(it);
    }
    if (flow & KFLEX_REVERSE) std::reverse(items.begin(), items.end());
    return items;
}

bool parent_content_sized(const QWidget* w, Qt::Orientation axis) {
    const auto* k = qobject_cast<const KObject*>(w);
    return k && (axis == Qt::Horizontal ? k->width_spec() : k->height_spec()) == LV_SIZE_CONTENT &&
           !(k->flex_grow() && k->is_layout_positioned());
}
}  // namespace

KFlexLayout::KFlexLayout(QWidget* parent) : QLayout(parent) {
    setContentsMargins(0, 0, 0, 0);
    setSizeConstraint(QLayout::SetNoConstraint);
}

void KFlexLayout::set_flow(int flow) {
    flow_ = flow;
    invalidate();
}

void KFlexLayout::set_align(int main_align, int cross_align, int track_align) {
    main_ = main_align;
    cross_ = cross_align;
    track_ = track_align;
    invalidate();
}

void KFlexLayout::set_gaps(int row_gap, int column_gap) {
    if (row_gap == row_gap_ && column_gap == column_gap_) return;
    row_gap_ = row_gap;
    column_gap_ = column_gap;
    invalidate();
}

QSize KFlexLayout::content_size(int cw, int ch) const {
    const bool row = is_row(flow_);
    const std::vector<Item> items = collect_items(parentWidget(), flow_, cw, ch);
    const int max_main = row ? cw : ch;
    const int item_gap = row ? column_gap_ : row_gap_, track_gap = row ? row_gap_ : column_gap_;
    const auto tracks = make_tracks(items, (flow_ & KFLEX_WRAP) && max_main >= 0, max_main, item_gap);
    int main = 0, cross = 0;
    for (const Track& t : tracks) {
        main = std::max(main, t.main);
        cross += t.cross + track_gap;
    }
    if (!tracks.empty()) cross -= track_gap;
    return row ? QSize(main, cross) : QSize(cross, main);
}

void KFlexLayout::setGeometry(const QRect& r) {
    QLayout::setGeometry(r);
    const QWidget* w = parentWidget();
    const bool row = is_row(flow_);
    const Qt::Orientation main_axis = row ? Qt::Horizontal : Qt::Vertical;
    const Qt::Orientation cross_axis = row ? Qt::Vertical : Qt::Horizontal;
    const int cw = parent_content_sized(w, Qt::Horizontal) ? -1 : r.width();
    const int ch = parent_content_sized(w, Qt::Vertical) ? -1 : r.height();
    std::vector<Item> items = collect_items(w, flow_, cw, ch);
    const int max_main = row ? r.width() : r.height(), max_cross = row ? r.height() : r.width();
    const int item_gap = row ? column_gap_ : row_gap_, track_gap = row ? row_gap_ : column_gap_;
    const bool wrap = (flow_ & KFLEX_WRAP) && !parent_content_sized(w, main_axis);
    const auto tracks = make_tracks(items, wrap, max_main, item_gap);

    int cross_pos = 0, track_extra = 0;
    if (track_ != KFLEX_START && !parent_content_sized(w, cross_axis)) {
        int total = 0;
        for (const Track& t : tracks) total += t.cross + track_gap;
        if (!tracks.empty()) total -= track_gap;
        place_content(track_, max_cross, total, static_cast<int>(tracks.size()), cross_pos, track_extra);
    }
    const auto* owner = qobject_cast<const KObject*>(w);
    const QPoint scroll = owner ? owner->scroll_offset() : QPoint();
    for (const Track& t : tracks) {
        grow_items(items, t);
        int main_pos = 0, place_gap = 0;
        place_content(main_, max_main, t.main, static_cast<int>(t.end - t.begin), main_pos, place_gap);
        for (size_t i = t.begin; i < t.end; ++i) {
            const Item& it = items[i];
            int offset = 0;
            if (cross_ == KFLEX_CENTER) offset = (((t.cross + 1) & ~1) - it.cross) / 2;
            if (cross_ == KFLEX_END) offset = t.cross - it.cross;
            const QPoint at = row ? QPoint(main_pos, cross_pos + offset) : QPoint(cross_pos + offset, main_pos);
            const QSize size = row ? QSize(it.main, it.cross) : QSize(it.cross, it.main);
            it.obj->setGeometry(QRect(r.topLeft() + at - scroll, size));
            main_pos += it.main + item_gap + place_gap;
        }
        cross_pos += t.cross + track_extra + track_gap;
    }
}

QSize KFlexLayout::sizeHint() const { return content_size(-1, -1); }
QSize KFlexLayout::minimumSize() const { return QSize(0, 0); }
Qt::Orientations KFlexLayout::expandingDirections() const { return {}; }

void KFlexLayout::addItem(QLayoutItem* item) { delete item; }
QLayoutItem* KFlexLayout::itemAt(int) const { return nullptr; }
QLayoutItem* KFlexLayout::takeAt(int) { return nullptr; }
int KFlexLayout::count() const { return 0; }
