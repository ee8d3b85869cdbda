/*
 * Checks which colours a colour scheme gives the raised and the flat button when idle, pressed or
 * checked. Each case builds a button without a parent, owned by a unique_ptr, sets the scheme and
 * reads the styles back. The scheme touches only the active states; the idle look stays the same
 * grey.
 */
#include <gtest/gtest.h>

#include <memory>

#include "strip_fixture.h"
#include "ui/widgets/wdg_button.h"
#include "ui/widgets/wdg_flat_button.h"

namespace {

struct RaisedCase {
    int scheme;
    uint16_t top, bottom;
};

// Schemes 5 and -1 lie outside the raised button's range and must give the colours of scheme 0.
// Pressed and checked share one pair of colours.
TEST(ButtonScheme, RaisedPressedAndCheckedColours) {
    for (const RaisedCase& c :
         {RaisedCase{0, 0x34DF, 0x020F}, RaisedCase{1, 0xE002, 0x7800}, RaisedCase{2, 0xF4C0, 0x6A40},
          RaisedCase{3, 0x156C, 0x0286}, RaisedCase{4, 0x2567, 0x0300}, RaisedCase{5, 0x34DF, 0x020F},
          RaisedCase{-1, 0x34DF, 0x020F}}) {
        SCOPED_TRACE(c.scheme);
        std::unique_ptr<WdgButton> b(wdg_button_create(nullptr));
        wdg_button_set_scheme(b.get(), 1);  // a scheme set before is replaced
        wdg_button_set_scheme(b.get(), c.scheme);
        for (KState st : {KState::Pressed, KState::Checked}) {
            EXPECT_EQ(b->style(st).bg_color, c.top);
            EXPECT_EQ(b->style(st).bg_grad_color, c.bottom);
        }
        // Read before the button is checked, so that these are the idle colours, which must not
        // vary with the scheme.
        const KStyle idle = b->resolved_style();
        EXPECT_EQ(idle.bg_color, 0x5AEB);
        EXPECT_EQ(idle.bg_grad_color, 0x3186);
        EXPECT_TRUE(idle.bg_grad);
        b->set_checked(true);
        const KStyle lit = b->resolved_style();
        EXPECT_EQ(lit.bg_color, c.top);
        EXPECT_EQ(lit.bg_grad_color, c.bottom);
        EXPECT_TRUE(lit.bg_grad);
    }
}

struct FlatCase {
    int scheme;
    uint16_t bg, border;
};

// The flat button knows more schemes than the raised one: 5 to 7 have colours and borders of their
// own, and 8 falls back to those of 0. It has no gradient, and its border goes from opacity 102,
// which is 40 percent of 255, to full when checked.
TEST(ButtonScheme, FlatPressedAndCheckedColours) {
    // Schemes 1-4 keep the cyan border set at creation.
    for (const FlatCase& c : {FlatCase{0, 0x34DF, 0x061E}, FlatCase{1, 0xE002, 0x061E}, FlatCase{2, 0xF4C0, 0x061E},
                              FlatCase{3, 0x156C, 0x061E}, FlatCase{4, 0x2567, 0x061E}, FlatCase{5, 0x12E3, 0x1E26},
                              FlatCase{6, 0x8050, 0xC8D9}, FlatCase{7, 0xE505, 0xFEE5}, FlatCase{8, 0x34DF, 0x061E}}) {
        SCOPED_TRACE(c.scheme);
        std::unique_ptr<WdgFlatButton> b(wdg_flat_button_create(nullptr));
        wdg_flat_button_set_scheme(b.get(), c.scheme);
        b->set_checked(true);
        const KStyle lit = b->resolved_style();
        EXPECT_EQ(lit.bg_color, c.bg);
        EXPECT_EQ(lit.border_color, c.border);
        EXPECT_EQ(lit.border_opa, 255);
        EXPECT_FALSE(lit.bg_grad);
        b->set_checked(false);
        EXPECT_EQ(b->resolved_style().border_opa, 102);
        EXPECT_EQ(b->resolved_style().bg_color, 0x5AEB);
    }
}

// The scheme is changed while the button is already checked, with no further click, so the new
// colours must take effect without a change of state. Before that, a button with no scheme set
// shows the top colour of scheme 0.
TEST(ButtonScheme, ChangeOnACheckedButtonShowsAtOnce) {
    std::unique_ptr<WdgButton> b(wdg_button_create(nullptr));
    b->set_checkable(true);
    strip_test::click(b.get());
    ASSERT_TRUE(b->is_checked());
    EXPECT_EQ(b->resolved_style().bg_color, 0x34DF);
    wdg_button_set_scheme(b.get(), 2);
    EXPECT_EQ(b->resolved_style().bg_color, 0xF4C0);
    EXPECT_EQ(b->resolved_style().bg_grad_color, 0x6A40);
}

}  // namespace
