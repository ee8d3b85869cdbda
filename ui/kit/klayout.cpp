/*
 * Gives the kit's layouts their common ground: which children they place, how an unknown length is
 * passed on as -1, and how free space is shared out. Qt gets no minimum and no constraint from
 * here, as objects resolve their sizes themselves.
 */
#include "klayout.h"

#include <QWidget>

#include "kobject.h"

KLayout::KLayout(QWidget* parent) : QLayout(parent) {
    setContentsMargins(0, 0, 0, 0);
    setSizeConstraint(QLayout::SetNoConstraint);
}

bool KLayout::grows_along(Qt::Orientation) const { return false; }

void KLayout::set_gaps(int row_gap, int column_gap) {
    if (row_gap == row_gap_ && column_gap == column_gap_) return;
    row_gap_ = row_gap;
    column_gap_ = column_gap;
    invalidate();
}

QSize KLayout::sizeHint() const { return content_size(-1, -1); }
QSize KLayout::minimumSize() const { return QSize(0, 0); }
Qt::Orientations KLayout::expandingDirections() const { return {}; }

// QLayout::addItem() takes ownership of the item, so it is freed here rather than kept.
void KLayout::addItem(QLayoutItem* item) { delete item; }
QLayoutItem* KLayout::itemAt(int) const { return nullptr; }
QLayoutItem* KLayout::takeAt(int) { return nullptr; }
int KLayout::count() const { return 0; }

QList<KObject*> klayout_items(const QWidget* w) {
    QList<KObject*> items;
    for (QObject* c : w->children()) {
        auto* k = qobject_cast<KObject*>(c);
        if (k && !k->isHidden() && !k->ignores_layout()) items.append(k);
    }
    return items;
}

bool klayout_content_sized(const QWidget* w, Qt::Orientation axis) {
    const auto* k = qobject_cast<const KObject*>(w);
    return k && k->content_sized(axis);
}

int klayout_length(const QWidget* w, Qt::Orientation axis, int length) {
    return klayout_content_sized(w, axis) ? -1 : length;
}

int klayout_place(int align, int space, int content, int count, int& start) {
    enum { Start, End, Center, Evenly, Around, Between };
    // Also keeps the divisions below from a divisor of 0.
    if (count <= 1 && align >= Evenly) align = Center;
    // With space 100, content 60 and 3 items, 40 is free: Between returns 20, Evenly moves start
    // by 10 and returns 10, Around moves it by 6 and returns 13. Overflowing content makes this
    // negative.
    const int free = space - content;
    switch (align) {
        case Center:
            start += free / 2;
            return 0;
        case End:
            start += free;
            return 0;
        case Between:
            return free / (count - 1);
        case Around:
            start += free / count / 2;
            return free / count;
        case Evenly:
            start += free / (count + 1);
            return free / (count + 1);
        default:
            return 0;
    }
}
