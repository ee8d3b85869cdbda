// Grid layout: pixel, content and fr tracks, gaps, cell alignment and span,
// track alignment, content-sized grids.
#include <gtest/gtest.h>

#include <vector>

#include "ui/kit/grid_layout.h"
#include "ui/kit/kobject.h"

namespace {

constexpr int LAST = KGRID_TEMPLATE_LAST;

// A 200 x 100 grid without padding, column gap 10, row gap 5.
class KitGrid : public testing::Test {
protected:
    void SetUp() override {
        root.set_size(200, 100);
        root.style().set_pad_column(10).set_pad_row(5);
    }
    KObject* add(int w, int h, KGridCell cell) {
        auto* k = new KObject(&root);
        k->set_size(w, h);
        k->set_grid_cell(cell.col_align, cell.col, cell.col_span, cell.row_align, cell.row, cell.row_span);
        return k;
    }
    std::vector<int> column_starts() const {
        return root.grid()->columns(root.contentsRect().width(), root.contentsRect().height()).pos;
    }
    KObject root;
};

// 50 px, 1 fr and 2 fr columns over 20 px and 1 fr rows: the fr tracks share
// 200 - 50 - 2 gaps = 130 (43 and 86) and 100 - 20 - 5 = 75; each item sits
// in its cell as its alignment says.
TEST_F(KitGrid, CellsAlignAndStretchInPixelAndFrTracks) {
    const int cols[] = {50, KGRID_FR(1), KGRID_FR(2), LAST}, rows[] = {20, KGRID_FR(1), LAST};
    root.set_grid(cols, rows);
    struct Case {
        QSize size;
        KGridCell cell;
        QRect placed;
    };
    const Case cases[] = {
        {{30, 10}, {KGRID_START, 0, 1, KGRID_START, 0, 1}, {0, 0, 30, 10}},
        {{20, 10}, {KGRID_CENTER, 1, 1, KGRID_CENTER, 0, 1}, {71, 5, 20, 10}},
        {{20, 10}, {KGRID_END, 2, 1, KGRID_END, 1, 1}, {179, 90, 20, 10}},
        {{5, 5}, {KGRID_STRETCH, 0, 2, KGRID_STRETCH, 1, 1}, {0, 25, 103, 75}},   // spans two columns
        {{5, 5}, {KGRID_STRETCH, 1, 2, KGRID_STRETCH, 0, 2}, {60, 0, 139, 100}},  // the whole right side
        {{20, 10}, {KGRID_START, 7, 1, KGRID_START, 0, 1}, {113, 0, 20, 10}},     // past the template: last column
    };
    std::vector<KObject*> items;
    for (const Case& c : cases) items.push_back(add(c.size.width(), c.size.height(), c.cell));
    kobject_update_layout(&root);
    EXPECT_EQ(column_starts(), (std::vector<int>{0, 60, 113}));
    for (size_t i = 0; i < items.size(); ++i) EXPECT_EQ(items[i]->geometry(), cases[i].placed) << "item " << i;
}

// Content tracks take their largest one-track item (spanning items do not
// count); a stretched item keeps to its maximum width.
TEST_F(KitGrid, ContentTracksAndLimits) {
    const int cols[] = {KGRID_CONTENT, KGRID_CONTENT, KGRID_FR(1), LAST}, rows[] = {KGRID_CONTENT, LAST};
    root.set_grid(cols, rows);
    add(30, 10, {KGRID_START, 0, 1, KGRID_START, 0, 1});
    add(45, 25, {KGRID_START, 0, 1, KGRID_START, 0, 1});
    add(20, 10, {KGRID_START, 1, 1, KGRID_START, 0, 1});
    add(180, 10, {KGRID_START, 0, 2, KGRID_START, 0, 1});
    KObject* held = add(5, 5, {KGRID_STRETCH, 2, 1, KGRID_STRETCH, 0, 1});
    held->set_max_width(50);
    kobject_update_layout(&root);
    const auto c = root.grid()->columns(200, 100), r = root.grid()->rows(200, 100);
    EXPECT_EQ(c.len, (std::vector<int>{45, 20, 115}));
    EXPECT_EQ(c.pos, (std::vector<int>{0, 55, 85}));
    EXPECT_EQ(r.len, (std::vector<int>{25}));
    EXPECT_EQ(held->geometry(), QRect(85, 0, 50, 25));
}

TEST_F(KitGrid, TrackAlignmentPlacesTheTracksInTheBox) {
    const int cols[] = {40, 40, LAST}, rows[] = {20, LAST};
    root.set_grid(cols, rows);
    struct Case {
        int align;
        std::vector<int> starts;
    };
    const Case cases[] = {
        {KGRID_START, {0, 50}},          {KGRID_CENTER, {55, 105}},       {KGRID_END, {110, 160}},
        {KGRID_SPACE_BETWEEN, {0, 160}}, {KGRID_SPACE_EVENLY, {36, 122}}, {KGRID_SPACE_AROUND, {27, 132}},
    };
    for (const Case& c : cases) {
        root.set_grid_align(c.align, KGRID_START);
        kobject_update_layout(&root);
        EXPECT_EQ(column_starts(), c.starts) << "align " << c.align;
    }
}

// Sized to content, the grid is as large as its tracks and gaps; fr tracks
// then size to their items.
TEST_F(KitGrid, ContentSizedGridMeasuresItsTracks) {
    const int cols[] = {40, KGRID_FR(1), LAST}, rows[] = {KGRID_FR(1), KGRID_FR(1), LAST};
    root.set_size(LV_SIZE_CONTENT, LV_SIZE_CONTENT);
    root.style().set_pad_all(3);
    root.set_grid(cols, rows);
    add(30, 12, {KGRID_START, 1, 1, KGRID_START, 0, 1});
    add(10, 20, {KGRID_START, 0, 1, KGRID_START, 1, 1});
    kobject_update_layout(&root);
    EXPECT_EQ(root.size(), QSize(3 + 40 + 10 + 30 + 3, 3 + 12 + 5 + 20 + 3));
}

}  // namespace
