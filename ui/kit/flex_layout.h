#pragma once
#include <QLayout>

// Flex flows and alignments, numbered as the toolkit numbers them.
constexpr int KFLEX_ROW = 0;
constexpr int KFLEX_COLUMN = 1;
constexpr int KFLEX_WRAP = 4;
constexpr int KFLEX_REVERSE = 8;
constexpr int KFLEX_ROW_WRAP = KFLEX_ROW | KFLEX_WRAP;
constexpr int KFLEX_COLUMN_WRAP = KFLEX_COLUMN | KFLEX_WRAP;

constexpr int KFLEX_START = 0;
constexpr int KFLEX_END = 1;
constexpr int KFLEX_CENTER = 2;
constexpr int KFLEX_SPACE_EVENLY = 3;
constexpr int KFLEX_SPACE_AROUND = 4;
constexpr int KFLEX_SPACE_BETWEEN = 5;

// Flex layout of a widget's children in child order (raise() moves a child to
// the end). Every visible child widget takes part unless it is a KObject that
// ignores the layout. KObject children size by their own width and height
// (pixels, percent of the content box, content) and flex grow weight; other
// widgets by their size hint. Children are not stretched on the cross axis.
// The content box is the parent's contentsRect (its padding and border).
class KFlexLayout : public QLayout {
    Q_OBJECT
public:
    explicit KFlexLayout(QWidget* parent);

    void set_flow(int flow);
    int flow() const { return flow_; }
    void set_align(int main_align, int cross_align, int track_align);
    int main_align() const { return main_; }
    int cross_align() const { return cross_; }
    int track_align() const { return track_; }
    void set_gaps(int row_gap, int column_gap);

    // Size the children need for a content box (-1 on an axis the parent sizes
    // to content: no wrapping, percentages count as 0, grow items at their minimum).
    QSize content_size(int width, int height) const;

    void setGeometry(const QRect& rect) override;
    QSize sizeHint() const override;
    QSize minimumSize() const override;
    Qt::Orientations expandingDirections() const override;
    // The children are the items: an added item's widget is already a child.
    void addItem(QLayoutItem* item) override;
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;
    int count() const override;

private:
    int flow_ = KFLEX_ROW;
    int main_ = KFLEX_START, cross_ = KFLEX_START, track_ = KFLEX_START;
    int row_gap_ = 0, column_gap_ = 0;
};
