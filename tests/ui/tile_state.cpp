/*
 * Checks that a parameter tile passes its pressed and checked look on to its title and value box,
 * and that its texts, badge and tag show and hide as set. A press lights the children at once;
 * after a release or a lost press they fall back to the tile's own checked state. A state set in
 * code reaches them only with the next value change, which is also how a selection group moves the
 * look from tile to tile. The fixture gives each test a fresh parentless tile, while the
 * lost-press test builds its own page.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "kit_pointer.h"
#include "strip_fixture.h"
#include "ui/kit/flex_layout.h"
#include "ui/widgets/wdg_param_tile.h"
#include "ui/widgets/wdg_select_group.h"

namespace {

class TileTest : public testing::Test {
protected:
    void SetUp() override {
        tile.reset(wdg_param_tile_create(nullptr));
        strip_test::lay_out(tile.get(), 100, 60);
    }
    bool mirrored() const { return tile->title()->is_checked() && tile->value_box()->is_checked(); }
    // Not the opposite of mirrored(): with just one child checked both are false, so a half-lit
    // tile fails either check.
    bool plain() const { return !tile->title()->is_checked() && !tile->value_box()->is_checked(); }

    std::unique_ptr<WdgParamTile> tile;
};

TEST_F(TileTest, PressLightsTheChildrenAndReleaseOfAnUncheckedTileDimsThem) {
    strip_test::press(tile.get());
    // The children are checked while the tile is merely pressed, before anything has been
    // selected.
    EXPECT_TRUE(mirrored());
    EXPECT_EQ(tile->resolved_style().bg_color, 0xFCC0);
    EXPECT_EQ(tile->title()->resolved_style().text_color, 0x0000);
    EXPECT_EQ(tile->value_box()->resolved_style().bg_color, 0x146A);
    strip_test::release(tile.get());
    EXPECT_TRUE(plain());
    EXPECT_EQ(tile->title()->resolved_style().text_color, 0xFFFF);
    EXPECT_EQ(tile->value_box()->resolved_style().bg_color, 0x39E8);
}

// A press the tile loses (the page scrolls under the finger, or the tile
// hides) leaves the whole tile, title and value box included, plain.
TEST_F(TileTest, LostPressLeavesNoHalfSelection) {
    struct Case {
        const char* what;
        std::function<void(KitPointer&, WdgParamTile*)> lose;
    };
    const Case cases[] = {
        {"scrolled",
         [](KitPointer& f, WdgParamTile*) {
             // Two moves, 20 and then 10 pixels up from the press at y 30, so that the page takes
             // the gesture over as a scroll.
             f.move({50, 10});
             f.move({50, 0});
         }},
        {"hidden", [](KitPointer&, WdgParamTile* t) { t->hide(); }},
    };
    for (const Case& c : cases) {
        // A new page for each case, so no scroll offset or hidden tile carries over. It owns the
        // tile and the filler below it.
        KObject page;
        page.set_size(200, 100);
        page.set_flex(KFLEX_COLUMN, KFLEX_START, KFLEX_START, KFLEX_START, 0);
        auto* on_page = wdg_param_tile_create(&page);
        (new KObject(&page))->set_size(100, 200);  // the page overflows: it scrolls
        kobject_update_layout(&page);
        ASSERT_TRUE(kit_show(page));
        KitPointer finger(page);
        finger.press({50, 30});
        EXPECT_TRUE(on_page->title()->is_checked()) << c.what;
        c.lose(finger, on_page);
        // Checked before the finger lifts: the press has to end when it is lost, not at the
        // release.
        EXPECT_FALSE(on_page->is_pressed()) << c.what;
        // The release still arrives and must not count as a click that checks the tile.
        finger.release({50, 0});
        EXPECT_FALSE(on_page->title()->is_checked()) << c.what;
        EXPECT_FALSE(on_page->value_box()->is_checked()) << c.what;
        EXPECT_FALSE(on_page->is_checked()) << c.what;
    }
}

TEST_F(TileTest, CheckedInCodeFollowsOnlyAtTheNextValueChange) {
    tile->set_checked(true);
    // set_checked() alone leaves the children as they were; code that sets the state must also
    // call send_value_changed() or the tile looks stale.
    EXPECT_TRUE(plain());
    tile->send_value_changed();
    EXPECT_TRUE(mirrored());
    tile->set_checked(false);
    EXPECT_TRUE(mirrored());
    tile->send_value_changed();
    EXPECT_TRUE(plain());
}

TEST_F(TileTest, SelectionGroupMovesTheMirroredLookBetweenTiles) {
    std::unique_ptr<WdgParamTile> other(wdg_param_tile_create(nullptr));
    KObject* members[] = {tile.get(), other.get()};
    wdg_select_group* group = wdg_select_group_create(members, 2);

    strip_test::click(tile.get());
    EXPECT_TRUE(tile->is_checked());
    EXPECT_TRUE(mirrored());

    strip_test::click(other.get());
    EXPECT_TRUE(plain());
    EXPECT_TRUE(other->title()->is_checked());
    EXPECT_TRUE(other->value_box()->is_checked());

    // Selecting null clears the group, and the mirrored look goes with it.
    wdg_select_group_select(group, nullptr);
    EXPECT_FALSE(other->value_box()->is_checked());
    // The group is a plain pointer, freed by hand while both of its tiles still exist.
    wdg_select_group_destroy(group);
}

TEST_F(TileTest, EmptyValueHidesTheLabelNotTheBox) {
    wdg_param_tile_set_title(tile.get(), "GAIN");
    wdg_param_tile_set_value(tile.get(), "12.5dB");
    EXPECT_EQ(tile->title()->text(), "GAIN");
    EXPECT_EQ(tile->value()->text(), "12.5dB");
    EXPECT_FALSE(tile->value()->isHidden());
    wdg_param_tile_set_value(tile.get(), "");
    EXPECT_TRUE(tile->value()->isHidden());
    // The box stays in place without its text, so the tile keeps its shape.
    EXPECT_FALSE(tile->value_box()->isHidden());
    wdg_param_tile_set_value(tile.get(), "0.0dB");
    EXPECT_FALSE(tile->value()->isHidden());
}

TEST_F(TileTest, TitleOnTopValueBoxTakesTheRest) {
    wdg_param_tile_set_title(tile.get(), "DELAY");
    kobject_update_layout(tile.get());
    // The row and the value box are compared directly with the tile's contents, which is valid as
    // long as both are direct children of the tile.
    const QRect row = tile->title()->parentWidget()->geometry();
    const QRect box = tile->value_box()->geometry();
    const QRect inner = tile->contentsRect();
    EXPECT_EQ(row.top(), inner.top());
    EXPECT_EQ(box.bottom(), inner.bottom());
    // bottom() is inclusive, so a row ending at 19 must be followed by a box starting at 20: no
    // gap and no overlap.
    EXPECT_EQ(row.bottom() + 1, box.top());
    EXPECT_EQ(box.width(), inner.width());
    EXPECT_GT(box.height(), row.height());
}

TEST_F(TileTest, BadgeAndTagAreMadeOnceAndHideOnOffOrEmpty) {
    EXPECT_EQ(tile->badge(), nullptr);
    EXPECT_EQ(tile->tag(), nullptr);
    // Even switching the badge off creates it, hidden; later calls reuse that same label.
    wdg_param_tile_set_badge(tile.get(), false);
    KLabel* badge = tile->badge();
    ASSERT_NE(badge, nullptr);
    EXPECT_TRUE(badge->isHidden());
    wdg_param_tile_set_badge(tile.get(), true);
    EXPECT_EQ(tile->badge(), badge);
    EXPECT_FALSE(badge->isHidden());
    EXPECT_EQ(badge->text(), "P");

    wdg_param_tile_set_tag(tile.get(), "LINK");
    KLabel* tag = tile->tag();
    ASSERT_NE(tag, nullptr);
    EXPECT_FALSE(tag->isHidden());
    EXPECT_EQ(tag->text(), "LINK");
    // The cast gives both list elements one type, without which the loop would not compile. Null
    // and an empty string must both clear the tag.
    for (const char* off : {static_cast<const char*>(nullptr), ""}) {
        // Shows a text first, otherwise the second round would find the tag already hidden and
        // prove nothing.
        wdg_param_tile_set_tag(tile.get(), "PRE");
        wdg_param_tile_set_tag(tile.get(), off);
        EXPECT_EQ(tile->tag(), tag);
        EXPECT_TRUE(tag->isHidden());
        EXPECT_EQ(tag->text(), "");
    }
    // findChildren() searches the whole subtree, so a label made twice by a repeated setter would
    // raise this count.
    EXPECT_EQ(tile->findChildren<KLabel*>().size(), 4);  // title, value, badge, tag
}

}  // namespace
