#pragma once
#include <QLayout>

class KObject;
class QWidget;

// Base of the kit's layouts (flex, grid): they place the visible KObject
// children of their widget that do not ignore the layout, and measure them
// for sizing the widget to its content. The children are the items: the
// QLayout item list stays empty.
class KLayout : public QLayout {
    Q_OBJECT
public:
    explicit KLayout(QWidget* parent);

    // Size the children need for a content box (-1 on an axis the parent sizes
    // to content: percentages count as 0, stretched items at their minimum).
    virtual QSize content_size(int width, int height) const = 0;
    // Whether a flex grow weight stretches the items along this axis.
    virtual bool grows_along(Qt::Orientation axis) const;
    // Row and column gaps, from the owner's pad_row and pad_column.
    void set_gaps(int row_gap, int column_gap);

    QSize sizeHint() const override;
    QSize minimumSize() const override;
    Qt::Orientations expandingDirections() const override;
    void addItem(QLayoutItem* item) override;
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;
    int count() const override;

protected:
    int row_gap_ = 0, column_gap_ = 0;
};

// The children a kit layout of w places, in child order.
QList<KObject*> klayout_items(const QWidget* w);
// Whether w is a KObject sized by its content on that axis (a kit layout
// then measures its items without knowing that length).
bool klayout_content_sized(const QWidget* w, Qt::Orientation axis);
// A parent content length for the items: -1 when w sizes to content there.
int klayout_length(const QWidget* w, Qt::Orientation axis, int length);

// Placement of `count` items of total length `content` in `space`, numbered as
// the flex alignments: start, end, centre, space evenly, around, between.
// Moves start to the first item and returns the extra gap between items.
// Space alignments of a single item centre it.
int klayout_place(int align, int space, int content, int count, int& start);
