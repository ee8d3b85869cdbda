/*
 * Drives the channel overview page through bank changes, taps, fader drags and store writes, and
 * checks what the strips, main section, DCA strips and meters then show. Every test starts from
 * the fixture's SetUp, which loads the default store, routes parameter changes to the page and
 * opens bank 0. Data runs both ways: the store writes stand for the device side, while taps and
 * drags on the widgets are read back with dc_get. A strip index names a place on the page, not a
 * channel, so strip(s) stands for another channel once show_bank picks another bank. Knob and
 * button positions are read after a layout pass, because pointer events are aimed at them.
 */
#include <QFontMetrics>
#include <QString>
#include <cstdio>
#include <string>
#include <vector>

#include "core/channel_links.h"
#include "core/level_bits.h"
#include "core/meters.h"
#include "core/slots.h"
#include "tests/ui/brief_channel_fixture.h"
#include "tests/ui/event_loop.h"
#include "tests/ui/long_press.h"
#include "ui/kit/ui_font.h"
#include "ui/screens/scr_hooks.h"
#include "ui/screens/scr_meter_bridge_level.h"
#include "ui/screens/scr_status.h"
#include "ui/screens/scr_text_entry.h"
#include "ui/widgets/wdg_button.h"
#include "ui/widgets/wdg_fader.h"
#include "ui/widgets/wdg_image.h"
#include "ui/widgets/wdg_meter.h"
#include "ui/widgets/wdg_pan_bar.h"
#include "ui/widgets/wdg_send_panel.h"
#include "ui/widgets/wdg_strip.h"
#include "values/val_format.h"
#include "values/val_types.h"

namespace {

// What one bank must look like. In every row of four, the named strips and the fillers add up to
// four: bank 3 has only DIGI on top, so 3 fillers, and FX1 and FX2 below, so 2.
struct BankCase {
    int bank;
    std::vector<const char*> names;  // per strip, "" = hidden
    int fillers_top, fillers_bottom;
};

const BankCase bank_cases[] = {
    {0, {"CH1", "CH2", "CH3", "CH4", "CH5", "CH6", "CH7", "CH8"}, 0, 0},
    {1, {"CH9", "CH10", "CH11", "CH12", "CH13", "CH14", "CH15", "CH16"}, 0, 0},
    {2, {"CH17", "CH18", "CH19", "CH20", "CH21", "CH22", "CH23", "CH24"}, 0, 0},
    {3, {"DIGI", "", "", "", "FX1", "FX2", "", ""}, 3, 2},
    {4, {"AUX1", "AUX2", "AUX3", "AUX4", "AUX5", "AUX6", "AUX7", "AUX8"}, 0, 0},
};

// Counts by adding the bool from isVisible() as 0 or 1. Qt reports a child as visible only while
// its ancestors are shown too, so the count means something only after the page's show().
int visible_fillers(ScrBriefChannelState* st, int row) {
    int n = 0;
    for (KObject* f : st->fillers[row]) n += f->isVisible();
    return n;
}

}  // namespace

TEST_F(BriefChannel, EachBankShowsItsChannelsInTwoRowsOfFour) {
    for (const BankCase& c : bank_cases) {
        SCOPED_TRACE(c.bank);
        show_bank(c.bank);
        for (int s = 0; s < BC_STRIPS; ++s) {
            // An empty string starts with its terminator, so the first character alone tells
            // whether the strip should be shown.
            const bool expect = *c.names[s] != 0;
            EXPECT_EQ(strip(s)->isVisible(), expect) << s;
            // The text is compared only for visible strips, so a hidden strip may keep whatever
            // name it had.
            if (expect) EXPECT_EQ(wdg_button_get_text(strip(s)->name()), QString(c.names[s])) << s;
        }
        EXPECT_EQ(visible_fillers(st(), 0), c.fillers_top);
        EXPECT_EQ(visible_fillers(st(), 1), c.fillers_bottom);
        save("brief_channel_bank" + std::to_string(c.bank));
    }
}

TEST_F(BriefChannel, NameAndLevelUseTheSmallStripFont) {
    // The page sits on a screen with a larger font; the strips must not take it.
    page->style().set_text_font(20);
    EXPECT_EQ(strip(0)->name()->label()->resolved_style().text_font, 16);
    EXPECT_EQ(strip(0)->level()->resolved_style().text_font, 16);
}

// Bank 3 shows one strip in the top row and two in the bottom row. Without the fillers taking up
// the free places, strips 0 and 4 could stretch beyond the width they have in the full bank 0; 4
// pixels of difference are allowed.
TEST_F(BriefChannel, StripsKeepAQuarterOfTheWidthInAShortRow) {
    show_bank(0);
    const int full = strip(0)->width();
    show_bank(3);
    EXPECT_NEAR(strip(0)->width(), full, 4);
    EXPECT_NEAR(strip(4)->width(), full, 4);
}

// Walks one page object through different kinds of channel, so each case also checks that the
// parts left by the previous kind were switched. The order matters: the last case returns to an
// input after an AUX, which proves that hidden parts such as gain and pan come back.
TEST_F(BriefChannel, StripPartsFollowTheChannelKind) {
    struct Case {
        int bank, strip;
        bool second_meter, gain, gate, lamps, phantom, pan, sends;
        bool mute_in_lamps;
        const char* comp_label;
    } cases[] = {
        {0, 0, false, true, true, true, true, true, true, false, "C"},          // input
        {3, 0, true, false, false, true, false, true, true, true, "C"},         // DIGI
        {3, 4, false, false, false, false, false, false, true, false, "C"},     // FX 1: no lamps, no 48v
        {4, 0, false, false, false, true, false, false, false, false, "COMP"},  // AUX 1
        {0, 3, false, true, true, true, true, true, true, false, "C"},          // back to an input
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.bank << " " << c.strip);
        show_bank(c.bank);
        WdgInputStrip* w = strip(c.strip);
        EXPECT_EQ(w->meter(1)->isVisible(), c.second_meter);
        EXPECT_EQ(w->gain()->isVisible(), c.gain);
        EXPECT_EQ(w->gate_label()->isVisible(), c.gate);
        EXPECT_EQ(w->gate_lamp()->isVisible(), c.gate);
        EXPECT_EQ(w->comp_lamp()->isVisible(), c.lamps);
        EXPECT_EQ(w->phantom()->isVisible(), c.phantom);
        EXPECT_EQ(w->pan_row()->isVisible(), c.pan);
        EXPECT_EQ(w->send_panel()->isVisible(), c.sends);
        EXPECT_EQ(w->comp_label()->text(), c.comp_label);
        // Mute is moved between two containers, not merely hidden: on DIGI, the kind with the
        // second meter, it sits among the lamps, on the others in the button row. Solo must move
        // along with it, which the next check covers.
        EXPECT_EQ(w->mute()->parentWidget(), c.mute_in_lamps ? w->lamps() : w->button_row());
        EXPECT_EQ(w->solo()->parentWidget(), w->mute()->parentWidget());
        EXPECT_TRUE(w->mute()->isVisible());
    }
}

// Each case picks its lamp through a pointer to member, so the same steps serve gate and
// compressor. Writing 0 before 1 makes the test independent of the default value and checks both
// directions.
TEST_F(BriefChannel, LampsFollowGateAndCompressor) {
    struct Case {
        int bank, strip, kind, channel, code;
        KObject* (WdgInputStrip::*lamp)() const;
    } cases[] = {{0, 1, KIND_INPUT, 1, 2, &WdgInputStrip::gate_lamp},
                 {0, 1, KIND_INPUT, 1, 29, &WdgInputStrip::comp_lamp},
                 {4, 2, KIND_AUX, 2, 68, &WdgInputStrip::comp_lamp}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        show_bank(c.bank);
        KObject* lamp = (strip(c.strip)->*c.lamp)();
        const uint16_t slot = slot_of(c.kind, c.channel, c.code);
        dc_set_notify(slot, 0);
        EXPECT_FALSE(lamp->is_checked());
        dc_set_notify(slot, 1);
        EXPECT_TRUE(lamp->is_checked());
    }
}

TEST_F(BriefChannel, LogoSitsAboveTheMainBox) {
    settle();
    // The label's parent is the main box and the box's parent is the column. Searching direct
    // children only keeps an image nested deeper in the column from being taken for the logo.
    auto* column = static_cast<QWidget*>(st()->main_label->parentWidget()->parentWidget());
    WdgImage* logo = column->findChild<WdgImage*>(QString(), Qt::FindDirectChildrenOnly);
    ASSERT_NE(logo, nullptr);
    EXPECT_EQ(logo->picture().size(), QSize(140, 36));
    // The area inside the margins must equal the picture's size, so the layout may neither squeeze
    // nor stretch the logo's space.
    EXPECT_EQ(logo->contentsRect().size(), QSize(140, 36));
    // Both numbers are in the column's coordinates, since the logo and the box are its direct
    // children, so they can be compared without mapping.
    EXPECT_LT(logo->geometry().bottom(), st()->main_label->parentWidget()->y());
    EXPECT_TRUE(logo->isVisible());
}

// At the page's size in the window every send overview has room for the
// bars' numbers; a shorter page drops them rather than stacking them.
TEST_F(BriefChannel, SendNumbersShowAtTheRealHeightOnly) {
    for (int height : {kHeight, 600}) {
        SCOPED_TRACE(height);
        page->set_size(kWidth, height);
        page->resize(kWidth, height);
        show_bank(0);
        // The send panels are sized in a deferred step, so their labels can be judged only after
        // the event loop has run.
        settle();
        for (int s = 0; s < BC_STRIPS; ++s) {
            const WdgSendPanel* panel = strip(s)->send_panel();
            for (int g = 0; g < WDG_SEND_GROUPS; ++g)
                for (int i = 0; i < WDG_SEND_BARS[g]; ++i)
                    EXPECT_EQ(panel->label(g, i)->isVisible(), height == kHeight) << s << " " << g << " " << i;
            // Checked at both heights: even on the shorter page the main group must end inside the
            // panel.
            EXPECT_LE(panel->group(WDG_SEND_MAIN)->geometry().bottom(), panel->contentsRect().bottom()) << s;
        }
    }
}

// Linking input 2 pairs it with input 3. The tap goes to the second of the pair, so the selection
// has to spread back to strip 2 as well, and choosing strip 0 must clear both.
TEST_F(BriefChannel, SelectingAStereoLinkedInputChecksBothStrips) {
    input_link_set(2, true);
    tap(strip(3));
    EXPECT_TRUE(strip(2)->is_checked());
    EXPECT_TRUE(strip(3)->is_checked());
    EXPECT_FALSE(strip(0)->is_checked());
    tap(strip(0));
    EXPECT_FALSE(strip(2)->is_checked());
    EXPECT_FALSE(strip(3)->is_checked());
}

// Bank 4 has not been touched yet, so it opens with strip 0 selected; the 5 chosen in bank 0 must
// neither carry over to it nor be lost on the way back.
TEST_F(BriefChannel, SelectionIsRememberedPerBank) {
    tap(strip(5));
    show_bank(4);
    EXPECT_TRUE(strip(0)->is_checked());
    show_bank(0);
    EXPECT_TRUE(strip(5)->is_checked());
    EXPECT_FALSE(strip(0)->is_checked());
}

// Unlike show_bank, which sets scr_current_bank and passes -1, this passes a channel position
// alone. AUX channel 6 must bring up bank 4 by itself and select strip 6.
TEST_F(BriefChannel, PositionSelectsItsBankAndStrip) {
    scr_brief_channel_desc.set_param(page.get(), position_of(KIND_AUX, 6));
    EXPECT_EQ(st()->bank, 4);
    EXPECT_TRUE(strip(6)->is_checked());
}

// Linking copies the left side's values once and then ties the two sides together. Codes 62 and 90
// go to the same code on the right, but solo changes code: the left side's 74 arrives as 75,
// because each main side has its own solo code.
TEST_F(BriefChannel, LinkMainCopiesMainLToMainRBeforeLinking) {
    dc_set_quiet(slot_of(KIND_AUX, MAIN_L, 62), 1000);
    dc_set_quiet(slot_of(KIND_AUX, MAIN_L, 90), 321);
    dc_set_quiet(slot_of(KIND_AUX, MAIN_L, 74), 1200);
    tap(st()->link);
    EXPECT_TRUE(aux_linked(MAIN_L));
    EXPECT_EQ(dc_get(slot_of(KIND_AUX, MAIN_R, 62)), 1000);
    EXPECT_EQ(dc_get(slot_of(KIND_AUX, MAIN_R, 90)), 321);
    EXPECT_EQ(dc_get(slot_of(KIND_AUX, MAIN_R, 75)), 1200);
    // Guards against a plain copy of 74 to 74, which would leave the right side with a value under
    // the left side's solo code.
    EXPECT_EQ(dc_get(slot_of(KIND_AUX, MAIN_R, 74)), 0);
    EXPECT_TRUE(st()->link->is_checked());

    tap(st()->link);
    EXPECT_FALSE(aux_linked(MAIN_L));
    // After unlinking, a new left value of 111 must stay on the left; the right side keeps the 321
    // it got when the link was made.
    dc_set_quiet(slot_of(KIND_AUX, MAIN_L, 90), 111);
    EXPECT_EQ(dc_get(slot_of(KIND_AUX, MAIN_R, 90)), 321);
}

// Solo keeps its level in the low bits and leaves bit 0x8000 alone. From 0x8000 a tap gives 0x8000
// | 1200 = 0x84B0, and a second tap returns to exactly 0x8000. The other side's code starts at
// 1200 so that the first tap has something to clear.
TEST_F(BriefChannel, MainSoloWritesItsOwnCodeAndClearsTheOther) {
    struct Case {
        int side, channel, own, other;
    } cases[] = {{0, MAIN_L, 74, 75}, {1, MAIN_R, 75, 74}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.side);
        dc_set_notify(slot_of(KIND_AUX, c.channel, c.own), 0x8000);
        dc_set_notify(slot_of(KIND_AUX, c.channel, c.other), 1200);
        tap(st()->main[c.side].solo);
        EXPECT_EQ(dc_get(slot_of(KIND_AUX, c.channel, c.own)), 0x8000 | 1200);
        EXPECT_EQ(dc_get(slot_of(KIND_AUX, c.channel, c.other)), 0);
        EXPECT_TRUE(st()->main[c.side].solo->is_checked());
        // Lit in the same green as every other S.
        EXPECT_EQ(st()->main[c.side].solo->resolved_style().bg_color,
                  strip(0)->solo()->style(KState::Checked).bg_color);
        tap(st()->main[c.side].solo);
        EXPECT_EQ(dc_get(slot_of(KIND_AUX, c.channel, c.own)), 0x8000);
        EXPECT_FALSE(st()->main[c.side].solo->is_checked());
    }
}

// Mute is the inverse of the stored on value: starting from 1, the tap stores 0 and the button
// lights.
TEST_F(BriefChannel, StripButtonsWriteTheirChannel) {
    show_bank(4);
    const uint16_t on = slot_of(KIND_AUX, 1, CODE_ON);
    dc_set_quiet(on, 1);
    tap(strip(1)->mute());
    EXPECT_EQ(dc_get(on), 0);
    EXPECT_TRUE(strip(1)->mute()->is_checked());
    tap(strip(1)->solo());
    // Solo on an AUX strip writes both 74 and 75, unlike the main sides, which use one each. The
    // mask drops the top two bits, so only the level is compared.
    EXPECT_EQ(dc_get(slot_of(KIND_AUX, 1, 74)) & 0x3FFF, 1200);
    EXPECT_EQ(dc_get(slot_of(KIND_AUX, 1, 75)) & 0x3FFF, 1200);
}

// Moving the knob 60 pixels up must raise the stored value. The last check ties the slot to the
// widget: the slot holds the fader's value converted by val_from_display, not the raw widget
// value.
TEST_F(BriefChannel, FaderDragWritesTheFaderSlot) {
    WdgFader* f = strip(2)->fader();
    kobject_update_layout(page.get());
    const QRect knob = f->knob_rect();
    const uint16_t slot = slot_of(KIND_INPUT, 2, CODE_FADER);
    const uint16_t before = dc_get(slot);
    pointer_press(f, knob.center());
    pointer_move(f, knob.center() - QPoint(0, 60));
    pointer_release(f, knob.center() - QPoint(0, 60));
    EXPECT_GT(dc_get(slot), before);
    EXPECT_EQ(dc_get(slot), uint16_t(val_from_display(15, wdg_fader_get_value(f))));
}

// While a fader is pressed, a change from outside must move neither the knob nor the level text,
// or the knob would jump away under the finger. Strip faders and main faders are both covered.
TEST_F(BriefChannel, DeviceChangesWaitWhileTheFingerHoldsAFader) {
    struct Case {
        const char* name;
        WdgFader* fader;
        KLabel* level;
        uint16_t slot;
    } cases[] = {
        {"input", strip(2)->fader(), strip(2)->level(), slot_of(KIND_INPUT, 2, CODE_FADER)},
        {"main", st()->main[0].fader, st()->main[0].value, slot_of(KIND_AUX, MAIN_L, CODE_FADER)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        kobject_update_layout(page.get());
        const QPoint knob = c.fader->knob_rect().center();
        pointer_press(c.fader, knob);
        pointer_move(c.fader, knob - QPoint(0, 40));
        // Taken after the drag, so these are the text and place the finger produced; the outside
        // change is then compared against them.
        const QString held_text = c.level->text();
        const QRect held_knob = c.fader->knob_rect();
        dc_set_notify(c.slot, LEVEL_UNITY + 55);  // another client moves it
        EXPECT_EQ(c.level->text(), held_text);
        EXPECT_EQ(c.fader->knob_rect(), held_knob);
        pointer_release(c.fader, knob - QPoint(0, 40));
        // On release the page catches up: the text agrees with the slot's stored value and the
        // knob leaves the place where it was held.
        EXPECT_EQ(c.level->text(), QString(val_format_slot(c.slot)));
        EXPECT_NE(c.fader->knob_rect(), held_knob);
    }
}

// A long name must change neither the button's size nor its line count. The label's height is
// compared with one line of the font actually resolved, so wrapping to a second line would fail.
TEST_F(BriefChannel, LongNamesShowTheirStartOnOneLineWithoutScrolling) {
    kobject_update_layout(page.get());
    WdgButton* name = strip(0)->name();
    const QRect button = name->rect();
    wdg_input_strip_set_name(strip(0), "Lead vocal left microphone");
    kobject_update_layout(page.get());
    KLabel* label = name->label();
    EXPECT_EQ(name->rect(), button);
    EXPECT_TRUE(button.contains(label->geometry())) << label->geometry().width() << " in " << button.width();
    EXPECT_EQ(label->height(), QFontMetrics(ui_font(label->resolved_style().text_font)).height());
    EXPECT_EQ(label->long_mode(), KLongMode::Dot);
    EXPECT_FALSE(name->is_scrollable());
}

// Inputs 1 and 9 both use strip index 1, in banks 0 and 1. A change to input 9 while bank 0 is
// shown must therefore be dropped, not applied by strip index alone.
TEST_F(BriefChannel, StoreChangesReachTheVisibleStripOnly) {
    dc_set_notify(slot_of(KIND_INPUT, 1, CODE_IN_ON), 0);
    EXPECT_TRUE(strip(1)->mute()->is_checked());
    dc_set_notify(slot_of(KIND_INPUT, 1, CODE_IN_SOLO), 1200);
    EXPECT_TRUE(strip(1)->solo()->is_checked());
    // The level stays 1200, yet with bit 0x4000 set the button must go dark, so a test for a
    // nonzero value would not be enough.
    dc_set_notify(slot_of(KIND_INPUT, 1, CODE_IN_SOLO), 0x4000 | 1200);
    EXPECT_FALSE(strip(1)->solo()->is_checked());
    // Turns mute off again, so that a light after the next write could come only from input 9.
    dc_set_notify(slot_of(KIND_INPUT, 1, CODE_IN_ON), 1);
    dc_set_notify(slot_of(KIND_INPUT, 9, CODE_IN_ON), 0);  // bank 1, not shown
    EXPECT_FALSE(strip(1)->mute()->is_checked());
    // The main section is not part of a bank, so its changes must show while bank 0 is up.
    dc_set_notify(slot_of(KIND_AUX, MAIN_R, 64), 0);
    EXPECT_TRUE(st()->main[1].mute->is_checked());
}

// The values are stored while bank 0 is shown, so strip 5 can learn them only when bank 1 opens.
// Input 13 is strip 5 of bank 1, as 13 = 8 + 5. The main section has to pick up its own value in
// the same step.
TEST_F(BriefChannel, ShowingABankAnnouncesWhatItShows) {
    dc_store_raw(slot_of(KIND_INPUT, 13, CODE_IN_ON), 0);
    dc_store_raw(slot_of(KIND_INPUT, 13, CODE_IN_PHANTOM), 1);
    dc_store_raw(slot_of(KIND_AUX, MAIN_L, 64), 0);
    show_bank(1);
    EXPECT_TRUE(strip(5)->mute()->is_checked());
    EXPECT_TRUE(strip(5)->phantom()->is_checked());
    EXPECT_TRUE(st()->main[0].mute->is_checked());
}

// Switching phantom on only opens a question; the slot stays 0 and the button dark until YES is
// tapped. Switching it off writes 0 at once, with no overlay.
TEST_F(BriefChannel, PhantomOnAsksFirstAndOffDoesNot) {
    const uint16_t slot = slot_of(KIND_INPUT, 0, CODE_IN_PHANTOM);
    tap(strip(0)->phantom());
    EXPECT_EQ(dc_get(slot), 0);
    EXPECT_FALSE(strip(0)->phantom()->is_checked());
    ASSERT_TRUE(st()->phantom_overlay->isVisible());
    save("brief_channel_phantom");
    show_bank(0);  // showing the page again drops the request
    EXPECT_FALSE(st()->phantom_overlay->isVisible());
    EXPECT_EQ(dc_get(slot), 0);

    tap(strip(0)->phantom());
    // findChildren goes by the order of the child objects, so index 1 is YES only as long as the
    // overlay has two buttons in this order. The size check stops the test before a missing button
    // is indexed.
    const auto buttons = st()->phantom_overlay->findChildren<WdgButton*>();
    ASSERT_EQ(buttons.size(), 2);
    tap(buttons[1]);  // YES
    EXPECT_EQ(dc_get(slot), 1);
    EXPECT_TRUE(strip(0)->phantom()->is_checked());
    tap(strip(0)->phantom());
    EXPECT_EQ(dc_get(slot), 0);
    EXPECT_FALSE(st()->phantom_overlay->isVisible());
}

// Bank 5 replaces the strip area with the DCA area and keeps the main section. Each DCA starts 180
// + 4 pixels after the one before, at 0, 184, 368 and 552.
TEST_F(BriefChannel, DcaBankShowsFourDcaStripsBesideTheMainSection) {
    show_bank(5);
    save("brief_channel_bank5");
    EXPECT_FALSE(st()->strip_area->isVisible());
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(st()->dcas[i]->isVisible());
        EXPECT_EQ(st()->dcas[i]->name()->text(), QString("DCA%1").arg(i + 1));
        // Grown to their 180-px limit and packed 4 apart.
        EXPECT_EQ(st()->dcas[i]->geometry().left(), i * 184);
        EXPECT_EQ(st()->dcas[i]->width(), 180);
    }
    EXPECT_TRUE(st()->main[0].fader->isVisible());

    const uint16_t on = slot_of(KIND_DCA, 2, 217);
    // Gives the tap a known start: from 0 it must store 1, and the button then lights and reads
    // ON. This is the reverse of mute, which lights when the stored value is 0.
    dc_set_notify(on, 0);
    tap(st()->dcas[2]->off());
    EXPECT_EQ(dc_get(on), 1);
    EXPECT_TRUE(st()->dcas[2]->off()->is_checked());
    EXPECT_EQ(wdg_button_get_text(st()->dcas[2]->off()), "ON");
    show_bank(0);
    EXPECT_FALSE(st()->dca_area->isVisible());
}

// Checks the steps of the table from both sides, for instance -31 gives 0 segments and -30 gives
// 1, 13 gives 11 and 14 gives 12. The extremes -128 and 127 are the ends of a signed byte, the
// form in which readings are stored.
TEST_F(BriefChannel, MeterSegmentsFollowTheReadingTable) {
    const int cases[][2] = {{-128, 0}, {-31, 0}, {-30, 1}, {-21, 1}, {-20, 2}, {-10, 3}, {-8, 3},  {-7, 4},
                            {-5, 4},   {-4, 5},  {-3, 5},  {-1, 6},  {0, 7},   {1, 7},   {2, 8},   {4, 9},
                            {6, 9},    {7, 10},  {9, 10},  {10, 11}, {13, 11}, {14, 12}, {127, 12}};
    for (const auto& c : cases) EXPECT_EQ(scr_meter_segments(c[0]), c[1]) << c[0];
}

// The level is ten times the number of segments, so a reading of 20 fills all 12 and gives 120 in
// a single tick. Falling is limited to 10 per tick: with -40, which is 0 segments, the next tick
// shows 110, not 0.
TEST_F(BriefChannel, MetersRiseAtOnceAndFallTenPerTick) {
    const MeterRef ref = meter_slot(KIND_INPUT, 3);
    dc_store_raw(uint16_t(ref.slot), uint16_t(uint8_t(20)) << 8);  // input 4 is the high byte
    bc_meters_tick(st(), false);
    EXPECT_EQ(wdg_meter_get_level(strip(3)->meter(0)), 0);  // offline: the reading is stale
    bc_meters_tick(st(), true);
    EXPECT_EQ(wdg_meter_get_level(strip(3)->meter(0)), 120);
    dc_store_raw(uint16_t(ref.slot), uint16_t(uint8_t(-40)) << 8);
    bc_meters_tick(st(), true);
    EXPECT_EQ(wdg_meter_get_level(strip(3)->meter(0)), 110);
    // Eleven ticks would bring 110 down to 0; the extra ones check that the level stops there and
    // does not go below.
    for (int i = 0; i < 20; ++i) bc_meters_tick(st(), true);
    EXPECT_EQ(wdg_meter_get_level(strip(3)->meter(0)), 0);

    // Gone offline with a loud reading still stored: it falls as after silence.
    dc_store_raw(uint16_t(ref.slot), uint16_t(uint8_t(20)) << 8);
    // Brings the level back to 120 first. The offline tick then has to ignore the stored 20, which
    // would otherwise hold the meter at 120, and step down to 110.
    bc_meters_tick(st(), true);
    bc_meters_tick(st(), false);
    EXPECT_EQ(wdg_meter_get_level(strip(3)->meter(0)), 110);
}

// The meter poll sleeps while offline once every meter has fallen to nothing,
// and the link coming back online wakes it.
TEST_F(BriefChannel, MeterPollSleepsOfflineOnceTheMetersFellAndWakesOnline) {
    bc_meters_start(st());
    QTimer* poll = st()->meter_timer;
    ASSERT_NE(poll, nullptr);
    const MeterRef ref = meter_slot(KIND_INPUT, 3);
    dc_store_raw(uint16_t(ref.slot), uint16_t(uint8_t(20)) << 8);
    bc_meters_tick(st(), true);
    // Makes sure there is something to fall; from 0 the poll could stop at once and the test would
    // prove nothing.
    ASSERT_EQ(wdg_meter_get_level(strip(3)->meter(0)), 120);

    // Offline here: the meter falls tick by tick, then the poll stops.
    EXPECT_TRUE(run_until([&] { return !poll->isActive(); }, 5000));
    EXPECT_EQ(wdg_meter_get_level(strip(3)->meter(0)), 0);
    scr_show_online(true);
    EXPECT_TRUE(poll->isActive());
    // Ends the poll that scr_show_online has just woken, so it does not keep ticking after the
    // test.
    bc_meters_stop(st());
}

// Fader values are in tenths of a decibel around 1200, so 1100 means -10 dB. Added to the reading
// of -5 this gives -15, which lies between -20 (2 segments) and -10 (3), hence level 20. The
// reading alone would give 4 segments, or 40.
TEST_F(BriefChannel, AuxMetersAddTheFaderGain) {
    show_bank(4);
    const MeterRef ref = meter_slot(KIND_AUX, 0);
    dc_store_raw(uint16_t(ref.slot), uint8_t(-5));
    dc_store_raw(slot_of(KIND_AUX, 0, CODE_AUX_FADER), 1200 - 100);  // -10 dB
    bc_meters_tick(st(), true);
    EXPECT_EQ(wdg_meter_get_level(strip(0)->meter(0)), 20);  // -15 dB
}

TEST_F(BriefChannel, RenameSendsTheNameAndEmptyRestoresTheDefault) {
    // Static so that the lambda can read it without a capture; each round changes the text that
    // the hook hands over as typed.
    static std::string typed;
    scr_hooks.native_edit_text = [](char* buffer, size_t size) { snprintf(buffer, size, "%s", typed.c_str()); };
    struct Case {
        int bank;
        KObject* (*name)(ScrBriefChannelState*);
        int position;
        const char* fallback;
    } cases[] = {
        {0, [](ScrBriefChannelState* s) -> KObject* { return s->strips[2]->name(); }, position_of(KIND_INPUT, 2),
         "CH3"},
        {4, [](ScrBriefChannelState* s) -> KObject* { return s->strips[7]->name(); }, position_of(KIND_AUX, 7), "AUX8"},
        {5, [](ScrBriefChannelState* s) -> KObject* { return s->dcas[1]->name(); }, position_of(KIND_DCA, 1), "DCA2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fallback);
        show_bank(c.bank);
        // The order matters: the empty name has to undo "Vocal", so the default must really be
        // restored and not just left in place.
        for (const char* text : {"Vocal", ""}) {
            typed = text;
            kobject_update_layout(page.get());
            KObject* name = c.name(st());
            pointer_press(name, name->rect().center());
            // The button has to stay down until the long press is recognised; a release before
            // that would be an ordinary tap.
            EXPECT_TRUE(wait_long_press(name));
            pointer_release(name, name->rect().center());
            scr_text_entry_commit();
            const std::string expect = *text ? text : c.fallback;
            EXPECT_EQ(dc_channel_name(c.position), expect);
            // DCA names are plain labels, while those of the strips are buttons with a label
            // inside, so the text is read in two ways.
            const QString shown_text =
                c.bank == 5 ? st()->dcas[1]->name()->text() : wdg_button_get_text(static_cast<WdgLabelButton*>(name));
            EXPECT_EQ(shown_text.toStdString(), expect);
        }
    }
    // The hooks are global, so they are reset here; otherwise later tests would still get their
    // text from this one's lambda.
    scr_hooks = {};
}
