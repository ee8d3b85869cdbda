// The AUX and main bus editor in the running program against a simulator,
// driven through its widgets: the group and copy row of AUX against main,
// main R's solo, EQ reset and band cells, the compressor, the focused slider,
// the fader view of AUX 1-8 and live values both ways.
#include <QString>
#include <string>

#include "app_editor_fixture.h"
#include "core/channel_links.h"
#include "core/dc_store.h"
#include "core/slot_address.h"
#include "core/slots.h"
#include "ui/screens/scr_edit_input_state.h"
#include "ui/widgets/wdg_button.h"
#include "ui/widgets/wdg_fader.h"
#include "ui/widgets/wdg_flat_button.h"
#include "ui/widgets/wdg_page_stack.h"
#include "ui/widgets/wdg_param_tile.h"
#include "ui/widgets/wdg_strip.h"
#include "values/val_format.h"
#include "values/val_types.h"

namespace {

uint16_t aux(int c, int code) { return slot_of(KIND_AUX, c, code); }

class AppEditOutput : public AppEditorFixture {
protected:
    ScrEditInputState* open(int c) { return open_editor(KIND_AUX, c); }
};

TEST_F(AppEditOutput, MainHidesGroupsAndCopyAndAuxShowsThem) {
    ASSERT_NO_FATAL_FAILURE(start_connected());
    ScrEditInputState* st = open(MAIN_L);
    ASSERT_NE(st, nullptr);
    EXPECT_EQ(st->kind, KIND_AUX);
    EXPECT_FALSE(st->bottom->isVisibleTo(st->page));
    EXPECT_FALSE(st->separator->isVisibleTo(st->page));
    EXPECT_EQ(open(0), st);
    EXPECT_EQ(st->channel, 0);
    EXPECT_TRUE(st->bottom->isVisibleTo(st->page));
    for (KObject* o : {static_cast<KObject*>(st->copy), static_cast<KObject*>(st->paste),
                       static_cast<KObject*>(st->param), static_cast<KObject*>(st->dcas[0]),
                       static_cast<KObject*>(st->mute_groups[3])})
        EXPECT_TRUE(o->isVisibleTo(st->page));
    EXPECT_FALSE(st->link->isVisibleTo(st->page));

    // A DCA button of AUX 1 joins it on the device.
    click(st->dcas[1]);
    EXPECT_TRUE(run_until([&] { return group_member(KIND_DCA, 1, position_of(KIND_AUX, 0)); }, DEVICE_MS));
}

// SOLO shows and writes the bus's own solo code: 75 on main R, 74 elsewhere.
TEST_F(AppEditOutput, SoloFollowsItsOwnCodeOnMainRAndAux) {
    ASSERT_NO_FATAL_FAILURE(start_connected());
    struct Case {
        int channel, own, other;
    };
    for (const Case c : {Case{MAIN_R, 75, 74}, Case{MAIN_L, 74, 75}, Case{2, 74, 75}}) {
        ScrEditInputState* st = open(c.channel);
        ASSERT_NE(st, nullptr);
        const uint16_t own = aux(c.channel, c.own), other = aux(c.channel, c.other);
        EXPECT_EQ(solo_slot(KIND_AUX, c.channel), own);
        sim().command(set_command(other, 0x8064));
        ASSERT_TRUE(program_has(other, 0x8064)) << c.channel;
        EXPECT_EQ(st->strip->solo()->is_checked(), solo_active(KIND_AUX, c.channel)) << c.channel;
        sim().command(set_command(own, 0x8064));
        ASSERT_TRUE(program_has(own, 0x8064)) << c.channel;
        EXPECT_EQ(st->strip->solo()->is_checked(), solo_active(KIND_AUX, c.channel)) << c.channel;
        sim().command(set_command(own, 0));
        ASSERT_TRUE(program_has(own, 0)) << c.channel;
        EXPECT_FALSE(st->strip->solo()->is_checked()) << c.channel;
        // A tap writes the own slot; on the mains the other half of the pair is cleared.
        click(st->strip->solo());
        EXPECT_TRUE(solo_active(KIND_AUX, c.channel)) << c.channel;
        EXPECT_TRUE(st->strip->solo()->is_checked()) << c.channel;
        EXPECT_TRUE(device_has(own, dc_get(own))) << c.channel;
        if (c.channel >= MAIN_L) EXPECT_EQ(dc_get(other), 0) << c.channel;
    }
}

TEST_F(AppEditOutput, ResetRestoresTheWholeEqAndBypassShowsEqOff) {
    ASSERT_NO_FATAL_FAILURE(start_connected());
    ScrEditInputState* st = open(2);
    ASSERT_NE(st, nullptr);
    click(st->panels[0]);
    EXPECT_EQ(wdg_page_stack_visible(st->stack), st->pages[EI_EQ]);
    // Band 7's gain (code 109) arrives from the device and shows in its cell.
    sim().command(set_command(aux(2, 109), 40));
    ASSERT_TRUE(program_has(aux(2, 109), 40));
    EXPECT_EQ(wdg_button_get_text(st->bands[6][1]), val_format_slot(aux(2, 109)));
    sim().command(set_command(aux(2, 77), 0));
    ASSERT_TRUE(program_has(aux(2, 77), 0));
    EXPECT_TRUE(st->bypass->is_checked());
    click(st->filter[1]);
    EXPECT_NE(dc_get(aux(2, 81)), dc_default(aux(2, 81)));
    click(st->reset);
    for (int code = 77; code <= 113; ++code) EXPECT_EQ(dc_get(aux(2, code)), dc_default(aux(2, code))) << code;
    EXPECT_EQ(wdg_button_get_text(st->bands[6][1]), val_format_slot(aux(2, 109)));
    EXPECT_TRUE(device_has(aux(2, 109), dc_default(aux(2, 109))));
    EXPECT_TRUE(device_has(aux(2, 81), dc_default(aux(2, 81))));
}

TEST_F(AppEditOutput, FocusedCellTakesTheSliderAndLiveValuesShow) {
    ASSERT_NO_FATAL_FAILURE(start_connected());
    ScrEditInputState* st = open(4);
    ASSERT_NE(st, nullptr);
    // Nothing focused: the slider is the bus fader.
    EXPECT_EQ(st->bound, aux(4, 62));
    sim().command(set_command(aux(4, 62), 300));
    ASSERT_TRUE(program_has(aux(4, 62), 300));
    EXPECT_EQ(st->vol->value()->text(), val_format_slot(aux(4, 62)));
    click(st->panels[2]);
    EXPECT_EQ(wdg_page_stack_visible(st->stack), st->pages[EI_COMP]);
    click(st->comp_cells[1]);  // THRESHOLD
    EXPECT_EQ(st->bound, aux(4, 72));
    WdgFader* slider = st->strip->fader();
    const uint16_t before = dc_get(aux(4, 72));
    drag(slider, slider->knob_rect().center(), 60);
    EXPECT_NE(dc_get(aux(4, 72)), before);
    EXPECT_TRUE(device_has(aux(4, 72), dc_get(aux(4, 72))));
    EXPECT_EQ(wdg_button_get_text(st->comp_cells[1]), val_format_slot(aux(4, 72)));
    const float at = wdg_fader_get_value(slider);
    const uint16_t threshold = uint16_t(val_from_display(VAL_TYPE_COMP_THRESHOLD, -30));
    sim().command(set_command(aux(4, 72), threshold));
    ASSERT_TRUE(program_has(aux(4, 72), threshold));
    EXPECT_EQ(wdg_button_get_text(st->comp_cells[1]), val_format_slot(aux(4, 72)));
    EXPECT_NE(wdg_fader_get_value(st->strip->fader()), at);
    click(st->comp_on);
    EXPECT_TRUE(device_has(aux(4, 68), dc_get(aux(4, 68))));
    click(st->phase);
    EXPECT_TRUE(device_has(aux(4, 63), dc_get(aux(4, 63))));
    sim().command(set_command(aux(4, 64), 0));
    ASSERT_TRUE(program_has(aux(4, 64), 0));
    EXPECT_TRUE(st->strip->mute()->is_checked());
}

// FADER shows AUX 1-8 by their names, live both ways; main L cannot leave the
// fader view, so it opens on its EQ with PARAM checked.
TEST_F(AppEditOutput, FaderViewShowsAux1To8LiveAndMainGoesBackToEq) {
    ASSERT_NO_FATAL_FAILURE(start_connected());
    const int aux4 = position_of(KIND_AUX, 3);
    dc_store_channel_name(aux4, "Drums", 5);
    ScrEditInputState* st = open(5);
    ASSERT_NE(st, nullptr);
    ASSERT_TRUE(st->fader_select->isVisibleTo(st->page));
    click(st->fader_select);
    ASSERT_EQ(wdg_page_stack_visible(st->stack), st->pages[EI_FADERS]);
    EXPECT_TRUE(st->fader_select->is_checked());
    EXPECT_FALSE(st->param->is_checked());
    for (int i = 0; i < EI_FADER_STRIPS; ++i) {
        EXPECT_TRUE(st->faders[i].strip->isVisible()) << i;
        EXPECT_EQ(st->faders[i].strip->name()->text(), i == 3 ? QString("Drums") : QString("AUX%1").arg(i + 1));
    }
    EXPECT_FALSE(st->fader_spacer->isVisible());

    // A drag on AUX 3's strip reaches the device's fader slot of AUX 3 alone.
    WdgFader* slider = st->faders[2].strip->fader();
    const uint16_t aux6_fader = dc_get(aux(5, 62));
    drag(slider, slider->knob_rect().center(), -80);
    const uint16_t moved = dc_get(aux(2, 62));
    EXPECT_NE(moved, dc_default(aux(2, 62)));
    EXPECT_TRUE(device_has(aux(2, 62), moved));
    EXPECT_EQ(dc_get(aux(5, 62)), aux6_fader);

    // Device changes of AUX 7's fader, mute and solo show on its strip.
    const uint16_t fader = uint16_t(val_from_display(VAL_TYPE_FADER, -20));
    sim().command(set_command(aux(6, 62), fader));
    sim().command(set_command(aux(6, 64), 0));
    sim().command(set_command(aux(6, 74), 0x0064));
    ASSERT_TRUE(program_has(aux(6, 74), 0x0064));
    ASSERT_TRUE(program_has(aux(6, 62), fader));
    WdgStrip* seventh = st->faders[6].strip;
    EXPECT_NEAR(wdg_fader_get_value(seventh->fader()), -20, 0.1);
    EXPECT_TRUE(seventh->mute()->is_checked());
    EXPECT_TRUE(seventh->solo()->is_checked());
    click(seventh->mute());
    EXPECT_TRUE(device_has(aux(6, 64), 1));

    EXPECT_EQ(open(MAIN_L), st);
    EXPECT_EQ(wdg_page_stack_visible(st->stack), st->pages[EI_EQ]);
    EXPECT_TRUE(st->param->is_checked());
    EXPECT_FALSE(st->fader_select->is_checked());
}

}  // namespace
