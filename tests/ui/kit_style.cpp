/*
 * Checks how style records combine into the look a KObject ends up with: the container look, box
 * and flex helpers laid over it, state records, values taken from parents, and the content box
 * that results. The tests write through style() or the wdg_ helpers and mostly read back through
 * resolved_style(), so they see the merged values rather than one record. The order of calls
 * matters, because a later call replaces the fields it sets and leaves the others. Tests that
 * compare geometry run kobject_update_layout() before they read it.
 */
#include <gtest/gtest.h>

#include "ui/kit/flex_layout.h"
#include "ui/kit/kobject.h"
#include "ui/kit/wdg_style.h"

namespace {

TEST(KitStyle, ContainerLookValues) {
    KObject obj;
    wdg_container_look(&obj);
    const KStyle s = obj.resolved_style();
    EXPECT_EQ(s.radius, 10);
    EXPECT_EQ(s.bg_opa, 255);
    EXPECT_EQ(s.bg_color, 0xFFFF);
    EXPECT_EQ(s.border_color, 0xE71C);
    EXPECT_EQ(s.border_width, 2);
    EXPECT_EQ(s.text_color, 0x2104);
    EXPECT_EQ(s.pad_left, 20);
    EXPECT_EQ(s.pad_right, 20);
    EXPECT_EQ(s.pad_top, 20);
    EXPECT_EQ(s.pad_bottom, 20);
    EXPECT_EQ(s.pad_row, 11);
    EXPECT_EQ(s.pad_column, 11);
    EXPECT_EQ(s.line_color, 0x9CF3);
    EXPECT_EQ(s.line_width, 1);
    const KStyle bar = obj.resolved_style(KPart::Scrollbar);
    EXPECT_EQ(bar.bg_color, 0x9CF3);
    EXPECT_EQ(bar.radius, KRADIUS_CIRCLE);
    EXPECT_EQ(bar.pad_right, 6);
    EXPECT_EQ(bar.width, 4);
    EXPECT_EQ(bar.bg_opa, 102);
    // Read from the state's own record, since the object is not scrolled here and the resolved bar
    // above still has its resting opacity of 102, which is 40 percent of 255.
    EXPECT_EQ(obj.local_style(KState::Scrolled, KPart::Scrollbar).bg_opa, 255);
}

// Own styles set after the look replace its values; the rest stays.
TEST(KitStyle, BoxAfterContainerLookKeepsWhatItLeaves) {
    KObject obj;
    wdg_container_look(&obj);
    obj.style().set_pad_all(7).set_radius(3);
    // A -1 leaves a field as it was, so padding stays 7 and radius 3, while opacity, colour and
    // border width are replaced. The border colour is not an argument and still comes from the
    // container look.
    wdg_style_box(&obj, 50, 30, -1, 128, 0x1234, -1, 0);
    const KStyle s = obj.resolved_style();
    EXPECT_EQ(s.pad_left, 7);
    EXPECT_EQ(s.pad_bottom, 7);
    EXPECT_EQ(s.radius, 3);
    EXPECT_EQ(s.bg_opa, 128);
    EXPECT_EQ(s.bg_color, 0x1234);
    EXPECT_EQ(s.border_width, 0);
    EXPECT_EQ(s.border_color, 0xE71C);
    EXPECT_EQ(s.text_color, 0x2104);
    EXPECT_EQ(obj.width_spec(), 50);
    EXPECT_EQ(obj.height_spec(), 30);

    wdg_style_box(&obj, 0x2064, 0xFFFF, 0, 0, 0, 0, 2);  // 0xFFFF is -1 as a 16-bit coordinate
    EXPECT_EQ(obj.resolved_style().pad_top, 0);
    EXPECT_EQ(obj.resolved_style().radius, 0);
    EXPECT_EQ(obj.width_spec(), LV_PCT(100));
    EXPECT_EQ(obj.height_spec(), 30);
    // No argument carries a grow factor; it is 1 after the call that made the width 100 percent.
    EXPECT_EQ(obj.flex_grow(), 1);
}

TEST(KitStyle, FlexGapMinusOneKeepsTheGaps) {
    KObject obj;
    wdg_container_look(&obj);
    wdg_style_flex(&obj, KFLEX_COLUMN, KFLEX_CENTER, KFLEX_END, KFLEX_SPACE_BETWEEN, -1);
    EXPECT_EQ(obj.resolved_style().pad_row, 11);
    EXPECT_EQ(obj.resolved_style().pad_column, 11);
    ASSERT_NE(obj.flex(), nullptr);
    EXPECT_EQ(obj.flex()->flow(), KFLEX_COLUMN);
    EXPECT_EQ(obj.flex()->main_align(), KFLEX_CENTER);
    EXPECT_EQ(obj.flex()->cross_align(), KFLEX_END);
    EXPECT_EQ(obj.flex()->track_align(), KFLEX_SPACE_BETWEEN);

    // The kept gap separates the children.
    obj.set_size(100, 200);
    auto* a = new KObject(&obj);
    auto* b = new KObject(&obj);
    a->set_size(10, 10);
    b->set_size(10, 10);
    wdg_style_flex(&obj, KFLEX_COLUMN, KFLEX_START, KFLEX_START, KFLEX_START, -1);
    kobject_update_layout(&obj);
    // The distance is the first child's height plus the gap: 10 + 11 = 21 with the look's gap
    // kept, and 13 once the gap is set to 3 below.
    EXPECT_EQ(b->y() - a->y(), 10 + 11);

    wdg_style_flex(&obj, KFLEX_COLUMN, KFLEX_START, KFLEX_START, KFLEX_START, 3);
    kobject_update_layout(&obj);
    EXPECT_EQ(b->y() - a->y(), 10 + 3);
}

// Pressed wins over checked, which wins over default; unset fields fall back.
TEST(KitStyle, StateRecordsMerge) {
    KObject obj;
    obj.style().set_bg_color(0x1111).set_border_color(0x2222).set_radius(4);
    obj.style(KState::Checked).set_bg_color(0x3333).set_border_color(0x4444);
    // The object is never pressed in this test, so 0x5555 must not turn up in a result.
    obj.style(KState::Pressed).set_bg_color(0x5555);
    EXPECT_EQ(obj.resolved_style().bg_color, 0x1111);
    obj.set_checked(true);
    EXPECT_EQ(obj.resolved_style().bg_color, 0x3333);
    EXPECT_EQ(obj.resolved_style().border_color, 0x4444);
    EXPECT_EQ(obj.resolved_style().radius, 4);
    EXPECT_FALSE(obj.resolved_style().has(KStyle::BgGrad));
}

// Text styles come from the nearest parent that sets them, in its state.
TEST(KitStyle, TextStylesInherit) {
    KObject outer;
    outer.style().set_text_font(20).set_text_color(0x1111);
    auto* button = new KObject(&outer);
    button->style(KState::Checked).set_text_color(0xFFFF);
    auto* label = new KLabel(button, "x");
    label->style().set_text_align(KTextAlign::Center);
    EXPECT_EQ(label->resolved_style().text_color, 0x1111);
    EXPECT_EQ(label->resolved_style().text_font, 20);
    // Only the button changes state, yet the label's colour follows, because the button's checked
    // record now sets a colour and is nearer than outer's.
    button->set_checked(true);
    EXPECT_EQ(label->resolved_style().text_color, 0xFFFF);
    EXPECT_EQ(label->resolved_style().text_align, KTextAlign::Center);
    // Inheritance runs downwards only: the label's alignment does not reach its parent.
    EXPECT_EQ(button->resolved_style().text_align, KTextAlign::Auto);
    // Box fields are not inherited.
    outer.style().set_bg_color(0x0F0F);
    EXPECT_FALSE(label->resolved_style().has(KStyle::BgColor));
}

// Padding and border make the content box (the widget's contents margins).
TEST(KitStyle, PaddingAndBorderMakeTheContentBox) {
    KObject obj;
    obj.set_size(100, 50);
    obj.style().set_pad_left(3).set_pad_right(4).set_pad_top(5).set_pad_bottom(6).set_border_width(2);
    kobject_update_layout(&obj);
    // Each inset is border plus padding: left 2 + 3 = 5, top 2 + 5 = 7, right 2 + 4 = 6, bottom 2
    // + 6 = 8, which leaves 89 x 35.
    EXPECT_EQ(obj.contentsRect(), QRect(5, 7, 100 - 5 - 6, 50 - 7 - 8));
}

}  // namespace
