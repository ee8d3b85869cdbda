#pragma once
#include <vector>

#include "klayout.h"
#include "lv_size.h"

// Grid tracks: pixels, "content" (the largest item placed in that one
// track), or fr units of the length left after the other tracks and gaps.
// Templates end with KGRID_TEMPLATE_LAST, as the toolkit's arrays do.
constexpr int KGRID_CONTENT = LV_COORD_MAX - 101;
constexpr int KGRID_FR(int x) { return LV_COORD_MAX - 100 + x; }
constexpr int KGRID_TEMPLATE_LAST = LV_COORD_MAX;
constexpr bool kgrid_is_fr(int v) { return v > KGRID_CONTENT && v < KGRID_TEMPLATE_LAST; }

// Cell and track alignments, numbered as the toolkit numbers them. Stretch
// sizes an item to its cell (within its min / max limits).
constexpr int KGRID_START = 0;
constexpr int KGRID_CENTER = 1;
constexpr int KGRID_END = 2;
constexpr int KGRID_STRETCH = 3;
constexpr int KGRID_SPACE_EVENLY = 4;
constexpr int KGRID_SPACE_AROUND = 5;
constexpr int KGRID_SPACE_BETWEEN = 6;

// Grid layout of a widget's KObject children, each in the cell its
// grid_cell() names (a cell beyond the template is moved into it). Gaps are
// the owner's pad_column and pad_row. On an axis the owner sizes to content,
// fr tracks size to content too. Tracks are placed in the content box by the
// track alignments (start, centre, end, space evenly / around / between).
class KGridLayout : public KLayout {
    Q_OBJECT
public:
    explicit KGridLayout(QWidget* parent);

    void set_template(const int* columns, const int* rows);
    void set_track_align(int column_align, int row_align);

    // Start and length of every track for a content box (-1 = sized to content).
    struct Tracks {
        std::vector<int> pos, len;
    };
    Tracks columns(int width, int height) const;
    Tracks rows(int width, int height) const;

    QSize content_size(int width, int height) const override;
    void setGeometry(const QRect& rect) override;

private:
    Tracks tracks(Qt::Orientation axis, int width, int height) const;

    std::vector<int> columns_, rows_;
    int column_align_ = KGRID_START, row_align_ = KGRID_START;
};
