// Scroll arithmetic of the text list: paging, showing a row, drag threshold
// and the settle after a drag.
#include <gtest/gtest.h>

#include "ui/widgets/wdg_text_list_scroll.h"

namespace {

constexpr int RH = 20;    // row height
constexpr int VIS = 100;  // five rows fit

TEST(ListScroll, EndOffsetKeepsTheLastRowAtTheBottom) {
    EXPECT_EQ(list_end_offset(3, RH, VIS), 0);
    EXPECT_EQ(list_end_offset(5, RH, VIS), 0);
    EXPECT_EQ(list_end_offset(12, RH, VIS), -140);
}

TEST(ListScroll, WindowStartsAtTheRowUnderTheTop) {
    EXPECT_EQ(list_window(0, RH).first, 0);
    EXPECT_EQ(list_window(15, RH).phase, 15);  // pulled past the top
    ListWindow w = list_window(-45, RH);
    EXPECT_EQ(w.first, 2);
    EXPECT_EQ(w.phase, -5);
}

TEST(ListScroll, RowAtPointIgnoresPointsAboveAndBelowTheRows) {
    struct Case {
        int y, offset, count, row;
    };
    const Case cases[] = {
        {0, 0, 3, 0},    {19, 0, 3, 0}, {20, 0, 3, 1}, {59, 0, 3, 2}, {60, 0, 3, -1},  // below the last row
        {5, 10, 3, -1},   // above the first row while pulled down
        {5, -45, 12, 2},  // scrolled
    };
    for (const Case& c : cases)
        EXPECT_EQ(list_row_at(c.y, c.offset, RH, c.count), c.row) << "y " << c.y << " offset " << c.offset;
}

TEST(ListScroll, PagingStopsAtBothEnds) {
    EXPECT_EQ(list_page_down(0, 12, RH, VIS), -100);
    EXPECT_EQ(list_page_down(-100, 12, RH, VIS), -140);
    EXPECT_EQ(list_page_down(0, 3, RH, VIS), 0);  // shorter than the view
    EXPECT_EQ(list_page_up(-140, VIS), -40);
    EXPECT_EQ(list_page_up(-40, VIS), 0);
}

TEST(ListScroll, ShowRowScrollsOnlyWhenTheRowIsNotFullyInside) {
    EXPECT_EQ(list_show_row(0, 4, 12, RH, VIS), 0);      // inside
    EXPECT_EQ(list_show_row(0, 6, 12, RH, VIS), -120);   // to the top
    EXPECT_EQ(list_show_row(0, 11, 12, RH, VIS), -140);  // last row ends at the bottom
    EXPECT_EQ(list_show_row(-50, 2, 12, RH, VIS), -40);  // partly above the top
}

TEST(ListScroll, DragStartsPastTheThresholdWithoutAJump) {
    ListDrag d;
    EXPECT_EQ(list_drag(d, 10, 10), 0);
    EXPECT_FALSE(d.dragging);
    EXPECT_EQ(list_drag(d, -10, 10), 0);
    EXPECT_FALSE(d.dragging);
    EXPECT_EQ(list_drag(d, -12, 10), -2);
    EXPECT_TRUE(d.dragging);
    // Moving back over the press point keeps the bias of the first direction.
    EXPECT_EQ(list_drag(d, 0, 10), 10);
    EXPECT_EQ(list_drag(d, 15, 10), 25);
}

// Runs a settle in animation steps until it ends; returns the final offset.
int settle(ListSettle& s, int offset, uint32_t* duration = nullptr) {
    uint32_t t = 0;
    while (s.kind != ListSettle::NONE && t <= 5000) {
        t += LIST_STEP_MS;
        offset = list_settle_step(s, offset, t);
    }
    if (duration) *duration = t;
    return offset;
}

TEST(ListScroll, SpringBackFromEitherEndIn200Ms) {
    struct Case {
        int offset, count, target;
    };
    const Case cases[] = {
        {30, 12, 0},       // pulled past the top
        {-60, 3, 0},       // list shorter than the view
        {-170, 12, -140},  // pulled past the end
    };
    for (const Case& c : cases) {
        ListSettle s = list_settle_start(c.offset, -9, c.count, RH, VIS);
        ASSERT_EQ(s.kind, ListSettle::SPRING);
        int mid = list_settle_step(s, c.offset, LIST_SPRING_MS / 2);
        EXPECT_EQ(mid, (c.offset + c.target) / 2);
        uint32_t took = 0;
        EXPECT_EQ(settle(s, mid, &took), c.target);
        EXPECT_LE(took, LIST_SPRING_MS + LIST_STEP_MS);
    }
}

TEST(ListScroll, ThrowSlowsDownAndStopsAtTheEnds) {
    ListSettle s = list_settle_start(-20, -4, 100, RH, VIS);
    ASSERT_EQ(s.kind, ListSettle::THROW);
    int first = list_settle_step(s, -20, LIST_STEP_MS);
    int second = list_settle_step(s, first, 2 * LIST_STEP_MS);
    EXPECT_LT(first, -20);
    EXPECT_LE(second - first, 0);
    EXPECT_GE(second - first, first + 20);  // no faster than the first step
    uint32_t took = 0;
    int end = settle(s, second, &took);
    EXPECT_LT(end, second);
    EXPECT_GT(end, list_end_offset(100, RH, VIS));
    EXPECT_GE(took, LIST_THROW_MS);

    ListSettle down = list_settle_start(-130, -30, 12, RH, VIS);
    EXPECT_EQ(settle(down, -130), -140);
    ListSettle up = list_settle_start(-10, 30, 12, RH, VIS);
    EXPECT_EQ(settle(up, -10), 0);
}

TEST(ListScroll, ReleaseWithoutVelocityInsideTheListStaysPut) {
    ListSettle s = list_settle_start(-50, 0, 12, RH, VIS);
    EXPECT_EQ(s.kind, ListSettle::NONE);
    EXPECT_EQ(list_settle_step(s, -50, LIST_STEP_MS), -50);
}

}  // namespace
