/*
 * Places child widgets in rows or columns, with optional wrapping, growing items and alignment on
 * both axes. Children are first measured into a list of items, the list is split into tracks, and
 * free length is then shared among the growing items of each track. The size query stops after the
 * tracks, since it needs only their lengths, while setting the geometry goes on to place each
 * child. Both use the same helpers, and the helpers work with main and cross lengths, so that rows
 * and columns share the code.
 */
#include "flex_layout.h"

#include <QWidget>
#include <algorithm>
#include <vector>

#include "kobject.h"

namespace {
struct Item {
    KObject* obj;
    int main, cross;  // sizes along the flow and across it
    int grow;
    int min_main, max_main;
    bool new_track;
};

// Holds a half-open range of indices into the item list, so the list must not be reordered or
// resized once the tracks are made.
struct Track {
    size_t begin = 0, end = 0;
    int fix = 0;    // fixed items and all gaps
    int main = 0;   // length the track takes on the main axis
    int cross = 0;  // its thickness
    int grow_weight = 0;
};

// Splits the items into tracks: an item flagged "in new track" starts one,
// and with wrapping (when the main length is known) an item that would pass it.
std::vector<Track> make_tracks(const std::vector<Item>& items, bool wrap, int max_main, int gap) {
    std::vector<Track> tracks;
    size_t i = 0;
    while (i < items.size()) {
        Track t;
        t.begin = i;
        for (; i < items.size(); ++i) {
            const Item& it = items[i];
            // A break needs at least one item in the track already. That way each track takes an
            // item even when it is too long, and the outer loop is sure to advance.
            if (i > t.begin && it.new_track) break;
            if (it.grow) {
                t.grow_weight += it.grow;
                t.fix += gap;
            } else {
                // The sum already has a gap after each earlier item. With a gap of 10 and a limit
                // of 100, items of 40, 40 and 30 bring it to 50 and then 100, and the third would
                // end at 130, so it starts a new track. A growing item adds no length here and
                // never causes a wrap itself.
                if (wrap && i > t.begin && t.fix + it.main > max_main) break;
                t.fix += it.main + gap;
            }
            t.cross = std::max(t.cross, it.cross);
        }
        t.end = i;
        if (t.fix > 0) t.fix -= gap;
        // A track with growing items fills the whole main length; otherwise it is as long as its
        // items and the gaps between them.
        t.main = t.grow_weight ? max_main : t.fix;
        tracks.push_back(t);
    }
    return tracks;
}

// Shares the free main length among the track's grow items by weight; items
// held at their minimum or maximum drop out and the rest is shared again.
void grow_items(std::vector<Item>& items, const Track& t) {
    std::vector<bool> clamped(t.end - t.begin, false);
    // Repeats until no further item hits a limit. With 300 free and two equal items, the second
    // limited to 100, the first pass gives 150 and 100; the next keeps the 100 and gives the first
    // 200. Each repeat follows a newly held item, so the loop ends.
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
            // Weight and free length shrink as items are served, so what the integer division
            // drops goes to later items: 100 over three equal weights gives 33, 33 and 34.
            const int size = free / weight * it.grow;
            it.main = std::max(it.min_main, std::min(size, it.max_main));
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
    for (KObject* k : klayout_items(w)) {
        // The width comes first because the height may depend on it.
        const int kw = k->resolve_width(cw), kh = k->resolve_height(ch, kw);
        // Clamping 0 and the largest coordinate yields the item's own limits along the flow,
        // without reading them one by one.
        const int min_main = row ? k->clamp_width(0, main_len) : k->clamp_height(0, main_len);
        const int max_main = row ? k->clamp_width(LV_COORD_MAX, main_len) : k->clamp_height(LV_COORD_MAX, main_len);
        Item it{k, row ? kw : kh, row ? kh : kw, k->flex_grow(), min_main, max_main, k->flex_in_new_track()};
        // Without a known length there is nothing to share, so the item becomes a fixed one at its
        // minimum. This also keeps the unknown length -1 from being used as a track length.
        if (it.grow && main_len < 0) {
            it.grow = 0;
            it.main = min_main;
        }
        items.push_back(it);
    }
    // Reversed before the split into tracks, so with wrapping the last child opens the first
    // track, and a new-track flag acts at its place in the reversed order.
    if (flow & KFLEX_REVERSE) std::reverse(items.begin(), items.end());
    return items;
}

int tracks_cross(const std::vector<Track>& tracks, int gap) {
    int total = 0;
    for (const Track& t : tracks) total += t.cross + gap;
    // The last gap is taken off again, and an empty list must give 0 rather than a negative gap.
    return tracks.empty() ? 0 : total - gap;
}
}  // namespace

KFlexLayout::KFlexLayout(QWidget* parent) : KLayout(parent) {}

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

bool KFlexLayout::grows_along(Qt::Orientation axis) const { return is_row(flow_) == (axis == Qt::Horizontal); }

QSize KFlexLayout::content_size(int cw, int ch) const {
    const bool row = is_row(flow_);
    const std::vector<Item> items = collect_items(parentWidget(), flow_, cw, ch);
    const int max_main = row ? cw : ch;
    // The gaps swap roles with the direction: items in a row are separated by the column gap, and
    // the rows themselves by the row gap.
    const int item_gap = row ? column_gap_ : row_gap_, track_gap = row ? row_gap_ : column_gap_;
    const auto tracks = make_tracks(items, (flow_ & KFLEX_WRAP) && max_main >= 0, max_main, item_gap);
    int main = 0;
    for (const Track& t : tracks) main = std::max(main, t.main);
    const int cross = tracks_cross(tracks, track_gap);
    return row ? QSize(main, cross) : QSize(cross, main);
}

void KFlexLayout::setGeometry(const QRect& r) {
    QLayout::setGeometry(r);
    const QWidget* w = parentWidget();
    const bool row = is_row(flow_);
    const Qt::Orientation main_axis = row ? Qt::Horizontal : Qt::Vertical;
    const Qt::Orientation cross_axis = row ? Qt::Vertical : Qt::Horizontal;
    std::vector<Item> items = collect_items(w, flow_, klayout_length(w, Qt::Horizontal, r.width()),
                                            klayout_length(w, Qt::Vertical, r.height()));
    const int max_main = row ? r.width() : r.height(), max_cross = row ? r.height() : r.width();
    const int item_gap = row ? column_gap_ : row_gap_, track_gap = row ? row_gap_ : column_gap_;
    // If the widget takes its main length from its content, wrapping is off, as there is no
    // independent length to wrap at.
    const bool wrap = (flow_ & KFLEX_WRAP) && !klayout_content_sized(w, main_axis);
    const auto tracks = make_tracks(items, wrap, max_main, item_gap);

    int cross_pos = 0, track_extra = 0;
    if (track_ != KFLEX_START && !klayout_content_sized(w, cross_axis)) {
        // Fills in the start of the first track and returns additional space to put between
        // tracks. With start alignment or a content-sized cross axis both stay 0.
        track_extra = klayout_place(track_, max_cross, tracks_cross(tracks, track_gap), static_cast<int>(tracks.size()),
                                    cross_pos);
    }
    const auto* owner = qobject_cast<const KObject*>(w);
    const QPoint scroll = owner ? owner->scroll_offset() : QPoint();
    for (const Track& t : tracks) {
        // Sizes must be final before the placing loop below, which adds up the item lengths.
        grow_items(items, t);
        int main_pos = 0;
        const int place_gap = klayout_place(main_, max_main, t.main, static_cast<int>(t.end - t.begin), main_pos);
        for (size_t i = t.begin; i < t.end; ++i) {
            const Item& it = items[i];
            int offset = 0;
            // The track thickness is rounded up to an even number before centring: a 10 pixel item
            // in a track of 21 gets offset (22 - 10) / 2 = 6, not 5.
            if (cross_ == KFLEX_CENTER) offset = (((t.cross + 1) & ~1) - it.cross) / 2;
            if (cross_ == KFLEX_END) offset = t.cross - it.cross;
            const QPoint at = row ? QPoint(main_pos, cross_pos + offset) : QPoint(cross_pos + offset, main_pos);
            const QSize size = row ? QSize(it.main, it.cross) : QSize(it.cross, it.main);
            // Subtracting the scroll offset moves the children against the scroll direction; a
            // parent that is not a KObject counts as not scrolled.
            it.obj->setGeometry(QRect(r.topLeft() + at - scroll, size));
            main_pos += it.main + item_gap + place_gap;
        }
        cross_pos += t.cross + track_extra + track_gap;
    }
}
