// Text list widget: inserting, selecting by tap, dragging with the settle,
// paging and clearing.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "link/app_clock.h"
#include "tests/ui/event_loop.h"
#include "tests/ui/util_pointer.h"
#include "ui/kit/kanim.h"
#include "ui/widgets/wdg_text_list.h"

namespace {

// Milliseconds for the installed clock. Nothing sets it back between tests, so they may rely on
// differences but not on its absolute value.
uint32_t fake_now = 0;
uint32_t fake_tick() { return fake_now; }

struct Selection {
    int row;
    void* user;
};
// Global because on_select is a plain function without access to the fixture. SetUp empties it,
// otherwise calls from an earlier test would be counted.
std::vector<Selection> selections;

void on_select(WdgList*, int row, WdgListItem* item) { selections.push_back({row, item ? item->user : nullptr}); }

constexpr int RH = 30;
constexpr int PAD = 10;

// The content area is exactly five rows high, 5 * 30 = 150 pixels inside the padding. At offset 0,
// row i therefore starts at y = PAD + i * RH. The offset turns negative as the list scrolls
// towards its end and positive while it is pulled past the top.
class ListView : public ::testing::Test {
protected:
    void SetUp() override {
        app_clock_install(&fake_tick);
        selections.clear();
        list = wdg_list_create(nullptr);
        list->style().set_pad_all(PAD).set_border_width(0);
        list->set_size(200, 2 * PAD + 5 * RH);  // five rows in view
        kobject_update_layout(list);
        wdg_list_set_row_height(list, RH);
        wdg_list_set_select_cb(list, &on_select);
        QObject::connect(list, &KObject::valueChanged, [this] { ++changes; });
    }
    void TearDown() override {
        // The list goes first, so that it is destroyed while the fake clock is still installed.
        delete list;
        app_clock_install(nullptr);
    }
    // Appends n rows. The user pointers cycle through four addresses, so row i carries &users[i %
    // 4].
    void fill(int n) {
        for (int i = 0; i < n; ++i) wdg_list_insert(list, -1, ("item " + std::to_string(i)).c_str(), &users[i % 4]);
    }
    // Presses at y, moves by dy in steps of step pixels every ms_per_step on
    // the fake clock, waits still_ms, and releases.
    void drag(int y, int dy, int step, uint32_t ms_per_step = 10, uint32_t still_ms = 0) {
        pointer_press(list, {50, y});
        int moved = 0;
        while (moved != dy) {
            // The last step is cut short to land exactly on dy: 50 in steps of 20 goes to 20, 40,
            // 50. Without that the loop could step over dy and never end.
            moved += dy > 0 ? std::min(step, dy - moved) : std::max(-step, dy - moved);
            fake_now += ms_per_step;
            pointer_move(list, {50, y + moved});
        }
        // Time passes without a move event, which is how a finger at rest looks to the list. With
        // the default 0 the release carries the time of the last move.
        fake_now += still_ms;
        pointer_release(list, {50, y + dy});
    }
    // Runs the settle to its end on the fake clock.
    void settle() {
        // The limit of 100 steps turns a settle that never ends into a failed check instead of a
        // hang.
        for (int i = 0; i < 100 && list->settling(); ++i) {
            fake_now += LIST_STEP_MS;
            kanim_run();
        }
        EXPECT_FALSE(list->settling());
    }

    WdgList* list = nullptr;
    int users[4] = {};
    int changes = 0;
};

TEST_F(ListView, InsertPlacesRowsAndCutsLongTexts) {
    EXPECT_EQ(wdg_list_insert(list, -1, "b", nullptr), 0);
    EXPECT_EQ(wdg_list_insert(list, 0, "a", nullptr), 0);
    EXPECT_EQ(wdg_list_insert(list, 9, "d", nullptr), 2);  // past the end: appended
    // The rows are a, b, d at this point, so c takes index 2 and pushes d to 3.
    EXPECT_EQ(wdg_list_insert(list, 2, "c", nullptr), 2);
    ASSERT_EQ(wdg_list_count(list), 4);
    std::string order;
    for (int i = 0; i < 4; ++i) order += wdg_list_item(list, i)->text;
    EXPECT_EQ(order, "abcd");
    EXPECT_EQ(wdg_list_item(list, 4), nullptr);
    EXPECT_EQ(wdg_list_item(list, -1), nullptr);
    EXPECT_STREQ(wdg_list_item(list, 0)->suffix, "");

    std::string long_text(80, 'x');
    wdg_list_insert(list, -1, long_text.c_str(), nullptr);
    EXPECT_EQ(std::strlen(wdg_list_item(list, 4)->text), 63u);
    // A cut never splits a character: 31 two-byte characters and "a" are 63
    // bytes; one more character would straddle the limit.
    std::string wide = "a";
    for (int i = 0; i < 40; ++i) wide += "\xC3\xA9";
    wdg_list_insert(list, -1, wide.c_str(), nullptr);
    EXPECT_EQ(std::strlen(wdg_list_item(list, 5)->text), 63u);
    // Without the leading "a" there are only two-byte characters: 31 of them make 62 bytes, and a
    // 32nd would need 64, one more than fits.
    wdg_list_insert(list, -1, wide.c_str() + 1, nullptr);
    EXPECT_EQ(std::strlen(wdg_list_item(list, 6)->text), 62u);
}

TEST_F(ListView, TapSelectsTheRowUnderTheFinger) {
    fill(3);
    pointer_tap(list, {50, PAD + RH + 5});
    EXPECT_EQ(wdg_list_selected(list), 1);
    EXPECT_EQ(changes, 1);
    ASSERT_EQ(selections.size(), 1u);
    EXPECT_EQ(selections[0].row, 1);
    EXPECT_EQ(selections[0].user, &users[1]);
}

TEST_F(ListView, TapBelowTheLastRowSelectsNothing) {
    fill(3);
    // Three rows end at y = 10 + 90 = 100, so this point is 2 pixels below them but still inside
    // the list.
    pointer_tap(list, {50, PAD + 3 * RH + 2});
    EXPECT_EQ(wdg_list_selected(list), -1);
    EXPECT_EQ(changes, 0);
    EXPECT_TRUE(selections.empty());
}

TEST_F(ListView, DragWithinTheThresholdIsStillATap) {
    fill(8);
    // Moving by exactly the threshold does not yet start a drag.
    drag(PAD + 5, KObject::kScrollThreshold, 3);
    EXPECT_EQ(list->offset, 0);
    ASSERT_EQ(selections.size(), 1u);
    EXPECT_EQ(selections[0].row, 0);  // the row under the release
}

TEST_F(ListView, DragScrollsLessTheThresholdAndSelectsNothing) {
    fill(20);
    pointer_press(list, {50, 150});
    pointer_move(list, {50, 130});
    pointer_move(list, {50, 100});
    // The finger went 50 pixels up, and the threshold is taken off so that the rows do not jump
    // when the drag starts.
    EXPECT_EQ(list->offset, -(50 - KObject::kScrollThreshold));
    pointer_release(list, {50, 100});
    EXPECT_TRUE(selections.empty());
    EXPECT_EQ(wdg_list_selected(list), -1);
    EXPECT_TRUE(list->settling());  // thrown on
}

TEST_F(ListView, PulledPastTheTopSpringsBack) {
    fill(20);
    drag(PAD + 5, 60, 20);
    EXPECT_EQ(list->offset, 60 - KObject::kScrollThreshold);
    settle();
    EXPECT_EQ(list->offset, 0);
}

TEST_F(ListView, PulledPastTheEndSpringsBackToTheLastRow) {
    fill(20);
    // Starts at the very end: 20 rows are 600 pixels in a 150-pixel view, so the offset is -450
    // and any further pull goes past the last row.
    list->offset = list_end_offset(20, RH, list->visible_height());
    drag(140, -60, 20);
    settle();
    EXPECT_EQ(list->offset, list_end_offset(20, RH, list->visible_height()));
}

TEST_F(ListView, ThrowKeepsScrollingAfterTheFingerLeaves) {
    fill(200);
    drag(150, -80, 20);
    int at_release = list->offset;
    settle();
    EXPECT_LT(list->offset, at_release);
    EXPECT_GE(list->offset, list_end_offset(200, RH, list->visible_height()));
}

// The throw follows the finger's speed over time: the same stroke thrown with
// fine or coarse events goes equally far, and a stroke that stopped before
// the finger lifted does not throw at all.
TEST_F(ListView, ThrowFollowsFingerSpeedNotEventRate) {
    struct Case {
        int step;
        uint32_t ms_per_step, still_ms;
        bool throws;
    };
    // The first two cases both move at 1 pixel per ms, once in fine and once in coarse events. The
    // last two stop before the release, and a pause of 40 ms is already enough to prevent the
    // throw.
    const Case cases[] = {{2, 2, 0, true}, {20, 20, 0, true}, {20, 20, 300, false}, {2, 2, 40, false}};
    std::vector<int> thrown;
    for (const Case& c : cases) {
        wdg_list_clear(list);
        fill(300);
        // 300 rows end at 150 - 9000 = -8850, so -3000 leaves room on both sides and an end does
        // not cut the throw short, which would spoil the comparison of distances.
        list->scroll_to_offset(-3000);
        drag(150, -100, c.step, c.ms_per_step, c.still_ms);
        const int at_release = list->offset;
        settle();
        EXPECT_EQ(list->offset != at_release, c.throws)
            << c.step << " px every " << c.ms_per_step << " ms, still " << c.still_ms << " ms";
        if (c.throws) thrown.push_back(at_release - list->offset);
    }
    ASSERT_EQ(thrown.size(), 2u);
    EXPECT_NEAR(thrown[0], thrown[1], thrown[1] / 10);
}

TEST_F(ListView, ShortListDraggedUpReturnsToTheTop) {
    fill(2);
    // Two rows are 60 pixels, less than the view, so the end offset is 0 as well and the list has
    // nowhere else to rest.
    drag(100, -50, 10);
    settle();
    EXPECT_EQ(list->offset, 0);
}

TEST_F(ListView, PressCatchesARunningThrow) {
    fill(200);
    drag(150, -80, 20);
    fake_now += LIST_STEP_MS;
    kanim_run();
    ASSERT_TRUE(list->settling());
    pointer_press(list, {50, 100});
    // The press alone stops the throw, before any move or release.
    EXPECT_FALSE(list->settling());
    int caught = list->offset;
    run_for(2 * LIST_STEP_MS + 10);  // the timer is stopped too
    EXPECT_EQ(list->offset, caught);
    pointer_release(list, {50, 100});
}

TEST_F(ListView, PagingAndShowingRows) {
    fill(12);  // 360 pixels of rows in a 150-pixel view
    wdg_list_page_down(list);
    EXPECT_EQ(list->offset, -150);
    wdg_list_page_down(list);
    // A full page would reach -300, but the last row stops at the bottom: 150 - 360 = -210. Paging
    // up then adds 150 and gives -60.
    EXPECT_EQ(list->offset, -210);
    wdg_list_page_up(list);
    EXPECT_EQ(list->offset, -60);
    // At offset -60 the view covers 60 to 210 of the content, and row 3 covers 90 to 120.
    wdg_list_show_row(list, 3);  // fully inside: stays
    EXPECT_EQ(list->offset, -60);
    wdg_list_show_row(list, 11);
    EXPECT_EQ(list->offset, -210);  // last row ends at the bottom
    wdg_list_show_row(list, 0);
    EXPECT_EQ(list->offset, 0);
    // Row 12 is one past the last, so the call changes nothing.
    wdg_list_show_row(list, 12);
    EXPECT_EQ(list->offset, 0);
}

TEST_F(ListView, PageDownOnAShortListStaysAtTheTop) {
    fill(3);
    wdg_list_page_down(list);
    EXPECT_EQ(list->offset, 0);
}

TEST_F(ListView, SelectIgnoresRowsOutOfRangeAndCallsNothing) {
    fill(3);
    wdg_list_select(list, 3);
    wdg_list_select(list, -1);
    EXPECT_EQ(changes, 0);
    wdg_list_select(list, 2);
    EXPECT_EQ(wdg_list_selected(list), 2);
    EXPECT_EQ(changes, 1);
    // Selecting from code emits valueChanged but does not call the select callback, unlike a tap.
    EXPECT_TRUE(selections.empty());
}

TEST_F(ListView, ClearSendsOneChangeAndResets) {
    fill(12);
    wdg_list_select(list, 4);
    wdg_list_page_down(list);
    // The selection above has already been counted; from here only the change sent by the clear
    // should be.
    changes = 0;
    wdg_list_clear(list);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(wdg_list_count(list), 0);
    EXPECT_EQ(wdg_list_selected(list), -1);
    EXPECT_EQ(list->offset, 0);
    drag(100, -40, 10);  // nothing to scroll on an empty list
    EXPECT_EQ(list->offset, 0);
}

}  // namespace
