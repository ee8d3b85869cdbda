#pragma once
#include "klayout.h"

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
// the end). Items size by their own width and height (pixels, percent of the
// content box, content) within their min / max limits, and by their flex grow
// weight; an item flagged "in new track" starts a new track. Items are not
// stretched on the cross axis. The content box is the parent's contentsRect
// (its padding and border).
class KFlexLayout : public KLayout {
    Q_OBJECT
public:
    explicit KFlexLayout(QWidget* parent);

    void set_flow(int flow);
    int flow() const { return flow_; }
    void set_align(int main_align, int cross_align, int track_align);
    int main_align() const { return main_; }
    int cross_align() const { return cross_; }
    int track_align() const { return track_; }

    QSize content_size(int width, int height) const override;
    bool grows_along(Qt::Orientation axis) const override;
    void setGeometry(const QRect& rect) override;

private:
    int flow_ = KFLEX_ROW;
    int main_ = KFLEX_START, cross_ = KFLEX_START, track_ = KFLEX_START;
};
