#include <gtest/gtest.h>
#include <QCoreApplication>

#include <vector>

#include "ui/kit/flex_layout.h"
#include "ui/kit/kobject.h"
#include "ui/kit/wdg_style.h"

namespace {

// A 200 x 100 container with padding 10: the content box is 180 x 80 at (10, 10).
class KitFlex : public testing::Test {
protected:
    void SetUp() override {
        root.set_size(200, 100);
        root.style().set_pad_all(10);
    }
    KObject* add(int w, int h, QWidget* parent = nullptr) {
        auto* k = new KObject(parent ? parent : &root);
        k->set_size(w, h);
        kids.push_back(k);
        return k;
    }
    void layout() { kobject_update_layout(&root); }
    std::vector<int> xs() const { return coords(&QRect::x); }
    std::vector<int> ys() const { return coords(&QRect::y); }
    std::vector<int> coords(int (QRect::*get)() const) const {
        std::vector<int> v;
        for (KObject* k : kids) v.push_back((k->geometry().*get)());
        return v;
    }

    KObject root;
    std::vector<KObject*> kids;
};

struct MainCase {
    int align;
    std::vector<int> pos;  // of three 40-px items with gap 10 in 180 px
};

// Main-axis placement of three 40 x 20 items, 10 apart, in both directions.
TEST_F(KitFlex, MainAxisAlignments) {
    const MainCase cases[] = {
        {KFLEX_START, {10, 60, 110}},        {KFLEX_END, {50, 100, 150}},         {KFLEX_CENTER, {30, 80, 130}},
        {KFLEX_SPACE_EVENLY, {20, 80, 140}}, {KFLEX_SPACE_AROUND, {16, 79, 142}}, {KFLEX_SPACE_BETWEEN, {10, 80, 150}},
    };
    for (int i = 0; i < 3; ++i) add(40, 20);
    for (const MainCase& c : cases) {
        root.set_size(200, 100);
        root.set_flex(KFLEX_ROW, c.align, KFLEX_START, KFLEX_START, 10);
        layout();
        EXPECT_EQ(xs(), c.pos) << "row, align " << c.align;
        EXPECT_EQ(ys(), std::vector<int>(3, 10));

        root.set_size(100, 200);
        for (KObject* k : kids) k->set_size(20, 40);
        root.set_flex(KFLEX_COLUMN, c.align, KFLEX_START, KFLEX_START, 10);
        layout();
        EXPECT_EQ(ys(), c.pos) << "column, align " << c.align;
        EXPECT_EQ(xs(), std::vector<int>(3, 10));
        for (KObject* k : kids) k->set_size(40, 20);
    }
}

// A single item never spreads: the space modes centre it.
TEST_F(KitFlex, SingleItemSpaceModesCentre) {
    KObject* k = add(40, 20);
    for (int align : {KFLEX_SPACE_EVENLY, KFLEX_SPACE_AROUND, KFLEX_SPACE_BETWEEN}) {
        root.set_flex(KFLEX_ROW, align, KFLEX_START, KFLEX_START, 0);
        layout();
        EXPECT_EQ(k->x(), 80) << align;
    }
}

// Cross placement inside the track (as thick as the tallest item), and the
// track placed in the content box.
TEST_F(KitFlex, CrossAndTrackAlignments) {
    KObject* low = add(40, 20);
    KObject* tall = add(40, 31);
    struct Case {
        int cross, track, low_y, tall_y;
    };
    const Case cases[] = {
        {KFLEX_START, KFLEX_START, 10, 10},
        {KFLEX_CENTER, KFLEX_START, 16, 10},  // the 31-px track rounds up to 32 for
                                              // centring
        {KFLEX_END, KFLEX_START, 21, 10},
        {KFLEX_START, KFLEX_CENTER, 34, 34},
        {KFLEX_CENTER, KFLEX_CENTER, 40, 34},
        {KFLEX_END, KFLEX_END, 70, 59},
    };
    for (const Case& c : cases) {
        root.set_flex(KFLEX_ROW, KFLEX_START, c.cross, c.track, 0);
        layout();
        EXPECT_EQ(low->y(), c.low_y) << c.cross << "/" << c.track;
        EXPECT_EQ(tall->y(), c.tall_y) << c.cross << "/" << c.track;
    }
}

TEST_F(KitFlex, RowWrapStartsNewTracksWithRowGap) {
    for (int i = 0; i < 5; ++i) add(70, 20);
    root.set_flex(KFLEX_ROW_WRAP, KFLEX_START, KFLEX_START, KFLEX_START, 10);
    root.style().set_pad_row(5);
    layout();
    EXPECT_EQ(xs(), (std::vector<int>{10, 90, 10, 90, 10}));
    EXPECT_EQ(ys(), (std::vector<int>{10, 10, 35, 35, 60}));
}

// An item flagged "in new track" starts a track of its own, with or without
// wrapping; the next items follow it in that track.
TEST_F(KitFlex, ItemInNewTrackStartsATrack) {
    struct Case {
        int flow, flagged;
        std::vector<int> x, y;
    };
    const Case cases[] = {
        {KFLEX_ROW_WRAP, 1, {10, 10, 60, 110, 10}, {10, 35, 35, 35, 60}},  // wraps again after it
        {KFLEX_ROW_WRAP, 0, {10, 60, 110, 10, 60}, {10, 10, 10, 35, 35}},  // the first: no empty track
        {KFLEX_ROW, 3, {10, 60, 110, 10, 60}, {10, 10, 10, 35, 35}},       // no wrapping: the flag still breaks
        {KFLEX_ROW, 4, {10, 60, 110, 160, 10}, {10, 10, 10, 10, 35}},      // unwrapped row runs past the box
    };
    for (int i = 0; i < 5; ++i) add(40, 20);
    root.style().set_pad_row(5);
    for (const Case& c : cases) {
        for (int i = 0; i < 5; ++i) kids[size_t(i)]->set_flex_in_new_track(i == c.flagged);
        root.set_flex(c.flow, KFLEX_START, KFLEX_START, KFLEX_START, 10);
        root.style().set_pad_row(5);
        layout();
        EXPECT_EQ(xs(), c.x) << "flow " << c.flow << " flagged " << c.flagged;
        EXPECT_EQ(ys(), c.y) << "flow " << c.flow << " flagged " << c.flagged;
    }
}

TEST_F(KitFlex, ColumnWrapAndReverse) {
    root.set_size(200, 60);  // content height 40: two 20-px items per column
    for (int i = 0; i < 3; ++i) add(30, 20);
    root.set_flex(KFLEX_COLUMN_WRAP, KFLEX_START, KFLEX_START, KFLEX_START, 0);
    layout();
    EXPECT_EQ(xs(), (std::vector<int>{10, 10, 40}));
    EXPECT_EQ(ys(), (std::vector<int>{10, 30, 10}));
    root.set_flex(KFLEX_ROW | KFLEX_REVERSE, KFLEX_START, KFLEX_START, KFLEX_START, 0);
    layout();
    EXPECT_EQ(xs(), (std::vector<int>{70, 40, 10}));
}

// Free space after fixed items and all gaps is shared by weight; integer
// shares go to the items in order, the last one takes the rest.
TEST_F(KitFlex, GrowWeightsShareTheFreeSpace) {
    KObject* fixed = add(40, 20);
    KObject* one = add(0, 20);
    KObject* two = add(0, 20);
    one->set_flex_grow(1);
    two->set_width(-2);
    root.set_flex(KFLEX_ROW, KFLEX_CENTER, KFLEX_START, KFLEX_START, 10);
    layout();
    EXPECT_EQ(xs(), (std::vector<int>{10, 60, 110}));
    EXPECT_EQ(fixed->width(), 40);
    EXPECT_EQ(one->width(), 40);
    EXPECT_EQ(two->width(), 80);

    fixed->set_flex_grow(1);  // 180 - 20 gaps over three weights 1 + 1 + 2
    layout();
    EXPECT_EQ(fixed->width(), 40);
    EXPECT_EQ(one->width(), 40);
    EXPECT_EQ(two->width(), 80);

    one->set_min_width(100);  // held at its minimum, the others share the rest
    layout();
    EXPECT_EQ(one->width(), 100);
    EXPECT_EQ(fixed->width() + two->width(), 60);
    EXPECT_EQ(two->width(), 40);
}

// Minimum and maximum widths bound fixed, percent and grown items alike; the
// minimum wins over the maximum, and grown items held at a limit leave the
// rest to the others. 180 px of content, gap 4.
TEST_F(KitFlex, MinAndMaxWidthBoundEveryItem) {
    struct Item {
        int w, grow, min, max;
    };
    struct Case {
        const char* what;
        std::vector<Item> items;
        std::vector<int> widths, x;
    };
    const int none = LV_COORD_MAX;
    const Case cases[] = {
        {"fixed above its max", {{100, 0, 0, 60}, {20, 0, 0, none}}, {60, 20}, {10, 74}},
        {"min beats max", {{20, 0, 80, 60}}, {80}, {10}},
        {"percent max", {{150, 0, 0, LV_PCT(25)}}, {45}, {10}},
        {"grown items at their max pack at the start",
         {{0, 1, 0, 40}, {0, 1, 0, 40}, {0, 1, 0, 40}, {0, 1, 0, 40}},
         {40, 40, 40, 40},
         {10, 54, 98, 142}},
        {"one grower held, the other takes the rest", {{0, 1, 0, 30}, {0, 1, 0, none}}, {30, 146}, {10, 44}},
        {"weights share what the held one leaves",
         {{0, 2, 0, 20}, {0, 1, 0, none}, {0, 1, 0, none}},
         {20, 76, 76},
         {10, 34, 114}},
        {"grower held at its min", {{0, 1, 120, none}, {0, 1, 0, none}}, {120, 56}, {10, 134}},
    };
    root.set_flex(KFLEX_ROW, KFLEX_START, KFLEX_START, KFLEX_START, 4);
    for (const Case& c : cases) {
        for (KObject* k : kids) delete k;
        kids.clear();
        for (const Item& it : c.items) {
            KObject* k = add(it.w, 20);
            k->set_flex_grow(it.grow);
            k->set_min_width(it.min);
            k->set_max_width(it.max);
        }
        layout();
        std::vector<int> widths;
        for (KObject* k : kids) widths.push_back(k->width());
        EXPECT_EQ(widths, c.widths) << c.what;
        EXPECT_EQ(xs(), c.x) << c.what;
    }
}

// Heights are bounded the same way: a content-sized column held at its
// maximum, and grown items in a column flow.
TEST_F(KitFlex, MaxHeightBoundsContentAndGrownItems) {
    root.set_size(200, 200);  // content 180 x 180
    root.set_flex(KFLEX_ROW, KFLEX_START, KFLEX_START, KFLEX_START, 0);
    KObject* box = add(LV_SIZE_CONTENT, LV_SIZE_CONTENT);
    box->set_flex(KFLEX_COLUMN, KFLEX_START, KFLEX_START, KFLEX_START, 0);
    for (int i = 0; i < 4; ++i) add(30, 30, box);
    box->set_max_height(90);
    KObject* column = add(50, LV_PCT(100));
    column->set_flex(KFLEX_COLUMN, KFLEX_START, KFLEX_START, KFLEX_START, 0);
    KObject* held = add(50, 0, column);
    held->set_flex_grow(1);
    held->set_max_height(LV_PCT(20));
    KObject* rest = add(50, 0, column);
    rest->set_flex_grow(1);
    layout();
    EXPECT_EQ(box->height(), 90);
    EXPECT_EQ(box->width(), 30);
    EXPECT_EQ(held->height(), 36);
    EXPECT_EQ(rest->geometry(), QRect(0, 36, 50, 144));
}

// A grow weight given as the width still acts along a column's main axis.
TEST_F(KitFlex, NegativeWidthInColumnGrowsHeight) {
    KObject* head = add(LV_PCT(100), 30);
    KObject* body = new KObject(&root);
    root.set_flex(KFLEX_COLUMN, KFLEX_START, KFLEX_START, KFLEX_START, 0);
    wdg_style_box(body, -1, 20, 0, 255, 0, 0, 0);
    layout();
    EXPECT_EQ(head->geometry(), QRect(10, 10, 180, 30));
    EXPECT_EQ(body->geometry(), QRect(10, 40, KObject::kDefaultSize, 50));
}

TEST_F(KitFlex, PercentOfContentBoxAndContentSize) {
    KObject* half = add(LV_PCT(50), LV_PCT(100));
    KObject* box = add(LV_SIZE_CONTENT, LV_SIZE_CONTENT);
    box->style().set_pad_all(5).set_border_width(1);
    add(30, 15, box);
    add(10, 25, box)->set_pos(40, 0);  // extends the content to x 50
    root.set_flex(KFLEX_ROW, KFLEX_START, KFLEX_START, KFLEX_START, 0);
    layout();
    EXPECT_EQ(half->geometry(), QRect(10, 10, 90, 80));
    EXPECT_EQ(box->geometry(), QRect(100, 10, 62, 37));
}

// A flex container sized to content: the children's sum plus gaps and padding.
TEST_F(KitFlex, ContentSizedFlexContainer) {
    KObject* row = add(LV_SIZE_CONTENT, LV_SIZE_CONTENT);
    row->style().set_pad_all(2);
    row->set_flex(KFLEX_ROW, KFLEX_START, KFLEX_CENTER, KFLEX_START, 4);
    for (int h : {10, 14, 12}) add(20, h, row);
    KObject* pct = add(LV_PCT(50), 8, row);  // no size from a content-sized parent
    layout();
    EXPECT_EQ(row->size(), QSize(2 + 20 * 3 + 4 * 3 + 0 + 2, 2 + 14 + 2));
    EXPECT_EQ(pct->width(), 0);
    EXPECT_EQ(kids[1]->geometry(), QRect(2, 4, 20, 10));
    kids[2]->hide();  // the container follows on the next pass of the event loop
    QCoreApplication::processEvents();
    EXPECT_EQ(row->size(), QSize(2 + 20 * 2 + 4 * 2 + 2, 2 + 12 + 2));
}

TEST_F(KitFlex, IgnoredAndHiddenChildrenAreSkipped) {
    KObject* a = add(40, 20);
    KObject* floating = add(30, 10);
    KObject* hidden = add(40, 20);
    KObject* b = add(40, 20);
    floating->set_ignore_layout(true);
    floating->set_align(KAlign::BottomRight, -2, -3);
    hidden->hide();
    root.set_flex(KFLEX_ROW, KFLEX_START, KFLEX_START, KFLEX_START, 10);
    layout();
    EXPECT_EQ(a->x(), 10);
    EXPECT_EQ(b->x(), 60);
    EXPECT_EQ(floating->geometry(), QRect(10 + 180 - 30 - 2, 10 + 80 - 10 - 3, 30, 10));
    hidden->show();
    layout();
    EXPECT_EQ(b->x(), 110);
}

// Without flex, objects sit at their position relative to the content box.
TEST_F(KitFlex, AlignmentWithoutLayout) {
    struct Case {
        KAlign align;
        QPoint at;
    };
    const Case cases[] = {
        {KAlign::Default, {15, 12}},    {KAlign::TopMid, {85, 12}},    {KAlign::TopRight, {155, 12}},
        {KAlign::LeftMid, {15, 42}},    {KAlign::Center, {85, 42}},    {KAlign::RightMid, {155, 42}},
        {KAlign::BottomLeft, {15, 72}}, {KAlign::BottomMid, {85, 72}}, {KAlign::BottomRight, {155, 72}},
    };
    KObject* k = add(40, 20);
    for (const Case& c : cases) {
        k->set_align(c.align, 5, 2);
        layout();
        EXPECT_EQ(k->pos(), c.at) << static_cast<int>(c.align);
    }
}

// Styles and sizes set on the object apply on the next pass of the event loop.
TEST_F(KitFlex, ChangesApplyWithoutExplicitLayoutPass) {
    KObject* a = add(40, 20);
    root.set_flex(KFLEX_ROW, KFLEX_END, KFLEX_START, KFLEX_START, 0);
    root.show();
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_EQ(a->geometry(), QRect(150, 10, 40, 20));
    root.style().set_pad_right(30);
    a->set_width(60);
    for (int i = 0; i < 4; ++i) QCoreApplication::processEvents();
    EXPECT_EQ(a->geometry(), QRect(110, 10, 60, 20));
}

}  // namespace
