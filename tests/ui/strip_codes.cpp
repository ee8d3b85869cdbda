/*
 * Checks which code each strip widget reports when a child is touched, and when it reports at all.
 * The tests drive simulated pointer input and collect the callbacks in Reports. Codes belong to
 * the widget type, not to the button: MUTE is 3 on WdgStrip but 2 on the mini and input strips.
 * MUTE toggles before it reports, and the setters used here change the state without a report.
 */
#include <gtest/gtest.h>

#include <memory>

#include "strip_fixture.h"
#include "tests/ui/util_pointer.h"
#include "ui/widgets/wdg_button.h"
#include "ui/widgets/wdg_channel_switch.h"
#include "ui/widgets/wdg_fader.h"
#include "ui/widgets/wdg_input_strip.h"
#include "ui/widgets/wdg_mini_strip.h"
#include "ui/widgets/wdg_strip.h"

namespace {

using strip_test::Reports;

// Drags a fader's knob down by 40 pixels.
void drag_fader(WdgFader* f) {
    // The start point is kept, because the knob follows the pointer and its rectangle changes
    // during the drag.
    const QPoint knob = f->knob_rect().center();
    pointer_press(f, knob);
    pointer_move(f, knob + QPoint(0, 40));
    pointer_release(f, knob + QPoint(0, 40));
}

struct Touch {
    KObject* child;
    int code;
};

// Each click must give exactly one report with the code expected. A drag may give several, so it
// needs at least one, and all must carry fader_code. A null fader skips the drag.
void expect_codes(WdgStripBase* w, std::initializer_list<Touch> touches, WdgFader* fader, int fader_code) {
    Reports r;
    wdg_strip_set_callback(w, Reports::record, &r);
    for (const Touch& t : touches) {
        r.entries.clear();
        strip_test::click(t.child);
        ASSERT_EQ(r.codes(), std::vector<int>{t.code});
        EXPECT_EQ(r.entries[0].widget, w);
    }
    if (!fader) return;
    r.entries.clear();
    drag_fader(fader);
    ASSERT_FALSE(r.entries.empty());
    for (int c : r.codes()) EXPECT_EQ(c, fader_code);
}

TEST(StripCodes, EveryStripReportsItsCodes) {
    {
        std::unique_ptr<WdgStrip> s(wdg_strip_create(nullptr));
        // These children exist only after being added, and enter() and off() are clicked below.
        wdg_strip_add_enter(s.get());
        wdg_strip_add_off(s.get());
        wdg_strip_add_level(s.get());
        strip_test::lay_out(s.get(), 84, 420);
        expect_codes(s.get(), {{s->enter(), 1}, {s->off(), 2}, {s->mute(), 3}, {s->solo(), 4}}, s->fader(), 5);
    }
    {
        std::unique_ptr<WdgMiniStrip> s(wdg_mini_strip_create(nullptr));
        strip_test::lay_out(s.get(), 76, 274);
        expect_codes(s.get(), {{s->name(), 1}, {s->mute(), 2}, {s->solo(), 3}}, s->fader(), 4);
    }
    {
        std::unique_ptr<WdgInputStrip> s(wdg_input_strip_create(nullptr));
        strip_test::lay_out(s.get(), 140, 272);
        expect_codes(s.get(), {{s->name(), 1}, {s->mute(), 2}, {s->solo(), 3}, {s->phantom(), 4}}, s->fader(), 5);
    }
    {
        std::unique_ptr<WdgChannelSwitch> s(wdg_channel_switch_create(nullptr));
        strip_test::lay_out(s.get(), 120, 60);
        // No fader here, so the last code is unused; 0 is the left arrow's code.
        expect_codes(s.get(), {{s->left(), 0}, {s->right(), 1}}, nullptr, 0);
    }
}

TEST(StripCodes, ToggleComesBeforeTheReport) {
    std::unique_ptr<WdgStrip> s(wdg_strip_create(nullptr));
    struct Seen {
        WdgStrip* strip;
        std::vector<bool> mute_lit;
    } seen{s.get(), {}};
    // The callback reads the button while the report is running. Reporting before the toggle would
    // record false, true in place of true, false.
    wdg_strip_set_callback(
        s.get(),
        [](WdgStripBase*, int, void* user) {
            auto* v = static_cast<Seen*>(user);
            v->mute_lit.push_back(v->strip->mute()->is_checked());
        },
        &seen);
    strip_test::click(s->mute());
    strip_test::click(s->mute());
    EXPECT_EQ(seen.mute_lit, (std::vector<bool>{true, false}));
}

TEST(StripCodes, LongPressReportsAToggleButNotAPlainButton) {
    std::unique_ptr<WdgStrip> s(wdg_strip_create(nullptr));
    wdg_strip_add_enter(s.get());
    Reports r;
    wdg_strip_set_callback(s.get(), Reports::record, &r);

    strip_test::long_press(s->enter());
    EXPECT_TRUE(r.entries.empty());

    // A held MUTE still toggles; the page must hear of it or it would show a
    // state the mixer does not have.
    strip_test::long_press(s->mute());
    EXPECT_EQ(r.codes(), std::vector<int>{3});
    EXPECT_TRUE(s->mute()->is_checked());
}

TEST(StripCodes, ReleaseOutsideReportsNothing) {
    std::unique_ptr<WdgMiniStrip> s(wdg_mini_strip_create(nullptr));
    strip_test::lay_out(s.get(), 76, 274);
    Reports r;
    wdg_strip_set_callback(s.get(), Reports::record, &r);
    for (KObject* b : {static_cast<KObject*>(s->name()), static_cast<KObject*>(s->mute())}) {
        strip_test::press(b);
        // The point is in the button's own coordinates, so -5, -5 lies outside, above and to the
        // left.
        pointer_release(b, QPoint(-5, -5));
    }
    EXPECT_TRUE(r.entries.empty());
    EXPECT_FALSE(s->mute()->is_checked());
}

TEST(StripCodes, LitInCodeReportsNothing) {
    std::unique_ptr<WdgInputStrip> s(wdg_input_strip_create(nullptr));
    Reports r;
    wdg_strip_set_callback(s.get(), Reports::record, &r);
    // If a setter reported, a state set from code would come back as if the user had touched the
    // strip.
    wdg_input_strip_set_mute(s.get(), true);
    wdg_input_strip_set_solo(s.get(), true);
    wdg_input_strip_set_phantom(s.get(), true);
    wdg_input_strip_set_fader(s.get(), -6.0f);
    EXPECT_TRUE(r.entries.empty());
    EXPECT_TRUE(s->mute()->is_checked());
    EXPECT_TRUE(s->phantom()->is_checked());
}

}  // namespace
