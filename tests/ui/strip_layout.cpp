/*
 * Checks how a strip stacks its children and what its readout and buttons show. The order tests
 * lay the strip out and sort the children by their y position, so they see the real result and not
 * the order of creation. The level tests call the setters and read texts, checked states and
 * resolved colours; they need no layout.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "strip_fixture.h"
#include "ui/widgets/wdg_button.h"
#include "ui/widgets/wdg_fader.h"
#include "ui/widgets/wdg_strip.h"

namespace {

using Add = void (*)(WdgStrip*);

// Top-to-bottom order of the visible children.
std::vector<QWidget*> column_order(WdgStrip* s) {
    std::vector<QWidget*> all = {s->name(), s->enter(), s->off(), s->mute(), s->solo(), s->fader_area(), s->level()};
    // Optional children are null until added, so they are dropped before the sort, which reads y
    // from the pointers that remain.
    std::erase_if(all, [](QWidget* w) { return !w || w->isHidden(); });
    std::sort(all.begin(), all.end(), [](QWidget* a, QWidget* b) { return a->y() < b->y(); });
    return all;
}

TEST(StripLayout, OptionalChildrenTakeTheirPlaceWhateverTheOrderTheyAreAdded) {
    // The third sequence adds OFF and ENTER twice; a repeated add must not make a second button.
    const std::vector<std::vector<Add>> orders = {
        {wdg_strip_add_enter, wdg_strip_add_off, wdg_strip_add_level},
        {wdg_strip_add_level, wdg_strip_add_off, wdg_strip_add_enter},
        {wdg_strip_add_off, wdg_strip_add_level, wdg_strip_add_enter, wdg_strip_add_off, wdg_strip_add_enter},
    };
    for (size_t i = 0; i < orders.size(); ++i) {
        SCOPED_TRACE(i);
        std::unique_ptr<WdgStrip> s(wdg_strip_create(nullptr));
        for (Add add : orders[i]) add(s.get());
        strip_test::lay_out(s.get(), 84, 420);
        const std::vector<QWidget*> expected = {s->name(), s->enter(),      s->off(),  s->mute(),
                                                s->solo(), s->fader_area(), s->level()};
        EXPECT_EQ(column_order(s.get()), expected);
        EXPECT_EQ(s->findChildren<WdgButton*>().size(), 4);  // one ENTER, one OFF, MUTE, SOLO
        // Nothing overlaps and the fader area takes what the others leave.
        for (size_t k = 1; k < expected.size(); ++k) EXPECT_GT(expected[k]->y(), expected[k - 1]->geometry().bottom());
        EXPECT_GT(s->fader_area()->height(), 150);
    }
}

TEST(StripLayout, PlainStripHasNameMuteSoloAndAFaderFillingTheRest) {
    std::unique_ptr<WdgStrip> s(wdg_strip_create(nullptr));
    strip_test::lay_out(s.get(), 84, 420);
    const std::vector<QWidget*> expected = {s->name(), s->mute(), s->solo(), s->fader_area()};
    EXPECT_EQ(column_order(s.get()), expected);
    EXPECT_EQ(s->name()->text(), "CH");
    EXPECT_EQ(wdg_button_get_text(s->mute()), "MUTE");
    EXPECT_EQ(wdg_button_get_text(s->solo()), "SOLO");
    EXPECT_EQ(s->mute()->height(), 32);
    EXPECT_EQ(s->mute()->width(), s->contentsRect().width());
    EXPECT_EQ(s->fader_area()->geometry().bottom(), s->contentsRect().bottom());
    // The area's own rectangle starts at 0, 0, the same coordinates as the fader's geometry inside
    // it, so equal means the fader fills it.
    EXPECT_EQ(s->fader()->geometry(), s->fader_area()->rect());
    EXPECT_TRUE(s->fader()->center_track);
    EXPECT_EQ(s->fader()->tick_len, 3);
    EXPECT_EQ(s->fader()->tick_gap, 1);
}

TEST(StripLayout, EmptyNameHidesTheLabelAndANameShowsItAgain) {
    std::unique_ptr<WdgStrip> s(wdg_strip_create(nullptr));
    strip_test::lay_out(s.get(), 84, 420);
    const int mute_y = s->mute()->y();
    wdg_strip_set_name(s.get(), "");
    EXPECT_TRUE(s->name()->isHidden());
    // Laid out at once, so the y read next already reflects the hidden label.
    kobject_update_layout(s.get());
    EXPECT_LT(s->mute()->y(), mute_y);  // the column closes up
    wdg_strip_set_name_fmt(s.get(), "DCA%d", 2);
    EXPECT_FALSE(s->name()->isHidden());
    EXPECT_EQ(s->name()->text(), "DCA2");
}

TEST(StripLevel, ReadoutShowsTheFaderAsAFaderLevel) {
    std::unique_ptr<WdgStrip> s(wdg_strip_create(nullptr));
    wdg_strip_set_fader(s.get(), -12.0f);  // no readout yet: only the fader moves
    EXPECT_FLOAT_EQ(wdg_fader_get_value(s->fader()), -12.0f);
    // The readout is created late and must take over the fader's present value, -12.0, without
    // another set.
    wdg_strip_add_level(s.get());
    EXPECT_EQ(s->level()->text(), "-12.0dB");

    struct Case {
        float db;
        const char* text;
    };
    // The edge is at -120: -119.9 still prints as a number, while -120 and -200 give the same
    // special text.
    for (const Case& c : {Case{0.0f, "0.0dB"}, Case{10.0f, "10.0dB"}, Case{-119.9f, "-119.9dB"},
                          Case{-120.0f, "-\xE2\x88\x9E"}, Case{-200.0f, "-\xE2\x88\x9E"}, Case{3.6f, "3.6dB"}}) {
        wdg_strip_set_fader(s.get(), c.db);
        EXPECT_EQ(s->level()->text(), QString::fromUtf8(c.text)) << c.db;
    }
}

TEST(StripLevel, LitStatesChangeOnlyTheirButton) {
    std::unique_ptr<WdgStrip> s(wdg_strip_create(nullptr));
    wdg_strip_set_off(s.get(), true);  // no OFF button: nothing happens
    wdg_strip_add_off(s.get());
    wdg_strip_set_mute(s.get(), true);
    wdg_strip_set_solo(s.get(), true);
    // Solo is set and cleared between the other two, so a setter that touched a neighbour would
    // show in the checks below.
    wdg_strip_set_solo(s.get(), false);
    wdg_strip_set_off(s.get(), true);
    EXPECT_TRUE(s->mute()->is_checked());
    EXPECT_FALSE(s->solo()->is_checked());
    EXPECT_TRUE(s->off()->is_checked());
    // Lighting a button must not make the strip itself checked, which is a state of its own.
    EXPECT_FALSE(s->is_checked());
    EXPECT_EQ(s->mute()->resolved_style().bg_color, 0xE002);
    EXPECT_EQ(s->off()->resolved_style().bg_color, 0x156C);
}

}  // namespace
