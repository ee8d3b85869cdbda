// The input channel editor in the running program against a simulator,
// driven through its widgets: the ways in, the channel-dependent sections,
// the focus with the shared slider and encoder, sends, phantom power, EQ
// reset, the fader view, LINK and copy and paste, renames and live values.
#include <QString>
#include <QTimer>
#include <string>
#include <utility>

#include "app_editor_fixture.h"
#include "core/channel_copy.h"
#include "core/channel_links.h"
#include "core/dc_store.h"
#include "core/level_bits.h"
#include "core/slot_address.h"
#include "core/slots.h"
#include "core/surface.h"
#include "core/ui_hooks.h"
#include "ui/kit/layers.h"
#include "ui/screens/scr_copy_mode.h"
#include "ui/screens/scr_edit_input_state.h"
#include "ui/screens/scr_forward.h"
#include "ui/screens/scr_param_frame.h"
#include "ui/widgets/wdg_button.h"
#include "ui/widgets/wdg_dyn_graph.h"
#include "ui/widgets/wdg_dyn_graph_env.h"
#include "ui/widgets/wdg_eq_graph.h"
#include "ui/widgets/wdg_fader.h"
#include "ui/widgets/wdg_flat_button.h"
#include "ui/widgets/wdg_input_strip.h"
#include "ui/widgets/wdg_meter.h"
#include "ui/widgets/wdg_page_stack.h"
#include "ui/widgets/wdg_param_tile.h"
#include "ui/widgets/wdg_strip.h"
#include "values/val_format.h"
#include "values/val_step.h"
#include "values/val_types.h"

namespace {

constexpr int COPY_LAMP = 122;
constexpr int PASTED_LAMP = 125;

uint16_t in(int c, int code) { return slot_of(KIND_INPUT, c, code); }

class AppEditInput : public AppEditorFixture {
protected:
    ScrEditInputState* open(int c) { return open_editor(KIND_INPUT, c); }
    static int shown_page(const ScrEditInputState* st) { return wdg_page_stack_visible_index(st->stack); }
};

TEST_F(AppEditInput, EveryWayInShowsTheChannelsOwnSections) {
    ASSERT_NO_FATAL_FAILURE(start_connected());
    click(channel()->strips[1]->name());
    KObject* edit = app_page_in(scr_home(), SCR_PAGE_EDIT_CONT);
    ASSERT_NE(edit, nullptr);
    auto* st = scr_page_state<ScrEditInputState>(app_page_in(edit, SCR_PAGE_EDIT_INPUT));
    ASSERT_NE(st, nullptr);
    EXPECT_EQ(st->channel, 1);
    // It opens on the input source selection alone.
    int pages_shown = 0;
    for (KObject* p : st->pages) pages_shown += p && p->isVisible();
    EXPECT_EQ(pages_shown, 1);
    EXPECT_EQ(shown_page(st), EI_SOURCE);
    // The surface's SELECT key of strip 1 (layer 1: input 1) re-targets it.
    EXPECT_EQ(sim().command("key 1"), "ok");
    ASSERT_TRUE(run_until([&] { return st->channel == 0; }, DEVICE_MS));
    struct Case {
        int channel;
        bool hiz, phantom, second_meter, link;
    };
    for (const Case& c : {Case{0, true, true, false, true}, Case{1, true, true, false, true},
                          Case{2, false, true, false, true}, Case{23, false, true, false, true},
                          Case{24, false, false, true, false}, Case{25, false, false, true, false}}) {
        ASSERT_EQ(open(c.channel), st);
        EXPECT_EQ(st->channel, c.channel >= 24 ? 24 : c.channel);
        EXPECT_EQ(st->hiz->isVisible(), c.hiz) << c.channel;
        EXPECT_EQ(st->phantom->isVisible(), c.phantom) << c.channel;
        EXPECT_EQ(st->gain->isVisible(), c.phantom) << c.channel;
        EXPECT_EQ(st->meters[1]->isVisible(), c.second_meter) << c.channel;
        EXPECT_EQ(st->link->isVisible(), c.link) << c.channel;
        // The pan bar has a line of its own under the PAN title, with or without L and R.
        EXPECT_GT(st->pan->width(), st->pan->parentWidget()->width() / 2) << c.channel;
    }
    EXPECT_EQ(shown_page(st), EI_EQ);  // DIGI never shows the source selection
    open(2);
    EXPECT_EQ(wdg_button_get_text(st->link), "CH3&4");
    // Back from DIGI, SELECT is in its own column again, clear of PASTE.
    EXPECT_GT(st->param->mapTo(st->manage, QPoint(0, 0)).x(), st->paste->geometry().right());
    // The editor's stepper and the source grid move to other inputs.
    click(st->param);
    ASSERT_EQ(shown_page(st), EI_SOURCE);
    click(st->inputs[6]);
    EXPECT_EQ(st->channel, 6);
}

TEST_F(AppEditInput, PhantomAsksAndOnlyYesWrites) {
    ASSERT_NO_FATAL_FAILURE(start_connected());
    ScrEditInputState* st = open(3);
    click(st->panels[1]);
    ASSERT_EQ(shown_page(st), EI_GATE);
    click(st->phantom);
    EXPECT_EQ(shown_page(st), EI_PHANTOM);
    EXPECT_FALSE(st->phantom->is_checked());
    const QList<WdgButton*> answers = st->pages[EI_PHANTOM]->findChildren<WdgButton*>();
    ASSERT_EQ(answers.size(), 2);
    click(answers[0]);  // NO
    EXPECT_EQ(shown_page(st), EI_GATE);
    run_for(300);
    EXPECT_EQ(sim().value(in(3, CODE_IN_PHANTOM)), 0u);
    click(st->phantom);
    click(answers[1]);  // YES
    EXPECT_EQ(shown_page(st), EI_GATE);
    EXPECT_TRUE(device_has(in(3, CODE_IN_PHANTOM), 1));
    EXPECT_TRUE(st->phantom->is_checked());
    click(st->phantom);  // on: turns off at once
    EXPECT_TRUE(device_has(in(3, CODE_IN_PHANTOM), 0));
}

TEST_F(AppEditInput, FocusBindsTheSliderAndEncoderZero) {
    ASSERT_NO_FATAL_FAILURE(start_connected());
    ScrEditInputState* st = open(4);
    WdgFader* slider = st->strip->fader();
    // Nothing focused: the slider is the fader.
    drag(slider, slider->knob_rect().center(), -60);
    EXPECT_NE(dc_get(in(4, CODE_IN_FADER)), dc_default(in(4, CODE_IN_FADER)));
    EXPECT_TRUE(device_has(in(4, CODE_IN_FADER), dc_get(in(4, CODE_IN_FADER))));
    EXPECT_EQ(st->vol->value()->text(), val_format_slot(in(4, CODE_IN_FADER)));

    const uint16_t aux3 = in(4, 15);
    click(st->sends[2]);
    EXPECT_EQ(st->bound, aux3);
    // Two grid steps of type 16, one after the other.
    const uint16_t before = dc_get(aux3);
    dc_store_raw(aux3, val_step(aux3, 1, 0));
    const uint16_t expected = val_step(aux3, 1, 0);
    dc_store_raw(aux3, before);
    scr_forward_encoder(scr_root(), 0, 2);
    EXPECT_EQ(dc_get(aux3), expected);
    EXPECT_TRUE(device_has(aux3, expected));
    EXPECT_EQ(st->sends[2]->value()->text(), val_format_slot(aux3));
    scr_forward_encoder(scr_root(), 1, 2);  // other encoders do nothing here
    EXPECT_EQ(dc_get(aux3), expected);

    // A value changed elsewhere shows on the box and moves the slider.
    sim().command(set_command(aux3, 1000));
    ASSERT_TRUE(program_has(aux3, 1000));
    EXPECT_EQ(st->sends[2]->value()->text(), val_format_slot(aux3));
    const float at = wdg_fader_get_value(slider);
    EXPECT_NEAR(at, val_slot_display(aux3), 0.01);
}

TEST_F(AppEditInput, LongPressOnASendTogglesOnlyItsPreFlag) {
    ASSERT_NO_FATAL_FAILURE(start_connected());
    ScrEditInputState* st = open(5);
    const uint16_t fx1 = in(5, 25);
    const uint16_t level = dc_get(fx1) & LEVEL_MASK;
    long_press(st->sends[8]);
    EXPECT_TRUE(bit15_test(dc_get(fx1)));
    EXPECT_EQ(dc_get(fx1) & LEVEL_MASK, level);
    ASSERT_NE(st->sends[8]->badge(), nullptr);
    EXPECT_TRUE(st->sends[8]->badge()->isVisible());
    EXPECT_TRUE(device_has(fx1, dc_get(fx1)));
    long_press(st->sends[8]);
    EXPECT_FALSE(bit15_test(dc_get(fx1)));
    EXPECT_FALSE(st->sends[8]->badge()->isVisible());
}

TEST_F(AppEditInput, LinkCopiesTheEvenChannelAndPansHard) {
    ASSERT_NO_FATAL_FAILURE(start_connected());
    sim().command(set_command(in(2, 8), 33));
    sim().command(set_command(in(2, 44), 700));
    ASSERT_TRUE(program_has(in(2, 44), 700));
    ScrEditInputState* st = open(3);
    click(st->link);
    EXPECT_TRUE(input_linked(2));
    EXPECT_TRUE(st->link->is_checked());
    EXPECT_TRUE(st->pan->is_disabled());
    EXPECT_TRUE(device_has(in(3, 8), 33));
    EXPECT_TRUE(device_has(in(3, 44), 700));
    EXPECT_TRUE(device_has(in(2, CODE_IN_PAN), 0));
    EXPECT_TRUE(device_has(in(3, CODE_IN_PAN), 200));
    // Copying the other half onto a linked pair does nothing.
    copy_busy_clear();
    copy_input(3, 2);
    EXPECT_FALSE(copy_busy());
    click(st->link);
    EXPECT_FALSE(input_linked(2));
    EXPECT_TRUE(device_has(in(2, CODE_IN_PAN), 100));
    EXPECT_TRUE(device_has(in(3, CODE_IN_PAN), 100));
    EXPECT_FALSE(st->pan->is_disabled());
}

TEST_F(AppEditInput, CopyThenPasteInAnotherEditor) {
    ASSERT_NO_FATAL_FAILURE(start_connected());
    sim().command(set_command(in(6, 28), 42));
    ASSERT_TRUE(program_has(in(6, 28), 42));
    ScrEditInputState* st = open(6);
    click(st->copy);
    EXPECT_EQ(copy_mode_get().kind, KIND_INPUT);
    EXPECT_EQ(copy_mode_get().source, 6);
    // The badge names the held channel and blinks.
    KLabel* badge = nullptr;
    for (KLabel* l : top_layer()->findChildren<KLabel*>())
        if (l->text() == "CH7") badge = l;
    ASSERT_NE(badge, nullptr);
    const bool shown = badge->parentWidget()->isVisible();
    EXPECT_TRUE(run_until([&] { return badge->parentWidget()->isVisible() != shown; }, DEVICE_MS));
    // The surface's COPY lamp blinks with it.
    const bool lit = lamp_is_on(COPY_LAMP);
    EXPECT_TRUE(run_until([&] { return lamp_is_on(COPY_LAMP) != lit; }, DEVICE_MS));
    EXPECT_TRUE(run_until([&] { return lamp_is_on(COPY_LAMP) == lit; }, DEVICE_MS));
    click(st->copy);  // the same channel again cancels
    EXPECT_EQ(copy_mode_get().kind, 0);
    click(st->copy);
    open(9);
    click(st->paste);
    EXPECT_EQ(copy_mode_get().kind, 0);
    // The PASTE lamp lights for a moment.
    EXPECT_TRUE(lamp_is_on(PASTED_LAMP));
    EXPECT_TRUE(run_until([] { return !lamp_is_on(PASTED_LAMP); }, DEVICE_MS));
    EXPECT_EQ(dc_get(in(9, 28)), 42);
    EXPECT_TRUE(device_has(in(9, 28), 42));
    EXPECT_EQ(st->delay->value()->text(), val_format_slot(in(9, 28)));
    // DIGI shows no COPY or PASTE; the commands refuse and end the mode.
    click(st->copy);
    open(24);
    EXPECT_FALSE(st->paste->isVisible());
    scr_forward_command(scr_root(), 65);
    EXPECT_EQ(copy_mode_get().kind, 0);
}

TEST_F(AppEditInput, ResetRestoresEqAndFilterButtonsCycle) {
    ASSERT_NO_FATAL_FAILURE(start_connected());
    ScrEditInputState* st = open(7);
    click(st->panels[0]);
    ASSERT_EQ(shown_page(st), EI_EQ);
    const QString filter = wdg_button_get_text(st->filter[0]);
    const uint16_t shape = dc_get(in(7, 38));
    click(st->filter[0]);
    EXPECT_NE(dc_get(in(7, 38)), shape);
    EXPECT_NE(wdg_button_get_text(st->filter[0]), filter);
    const QString slope = wdg_button_get_text(st->slope[0]);
    click(st->slope[0]);
    EXPECT_NE(wdg_button_get_text(st->slope[0]), slope);
    click(st->bypass);
    EXPECT_EQ(dc_get(in(7, 36)), st->bypass->is_checked() ? 0 : 1);
    sim().command(set_command(in(7, 44), 900));
    ASSERT_TRUE(program_has(in(7, 44), 900));
    EXPECT_EQ(wdg_button_get_text(st->bands[0][1]), val_format_slot(in(7, 44)));
    click(st->reset);
    for (int code = 36; code <= 61; ++code) EXPECT_EQ(dc_get(in(7, code)), dc_default(in(7, code))) << code;
    EXPECT_EQ(wdg_button_get_text(st->bands[0][1]), val_format_slot(in(7, 44)));
    EXPECT_EQ(wdg_button_get_text(st->filter[0]), filter);
    EXPECT_TRUE(device_has(in(7, 44), dc_default(in(7, 44))));
}

TEST_F(AppEditInput, EqHandleDragWritesItsBand) {
    ASSERT_NO_FATAL_FAILURE(start_connected());
    ScrEditInputState* st = open(8);
    click(st->panels[0]);
    const WdgEqHandle* band = wdg_eq_graph_get_band(st->eq, 1);
    const QPoint at = wdg_eq_handle_center(st->eq->data(), *band);
    const uint16_t gain = dc_get(in(8, 48));
    drag(st->eq, at, -40);
    EXPECT_GT(dc_get(in(8, 48)), gain);
    EXPECT_TRUE(device_has(in(8, 48), dc_get(in(8, 48))));
    EXPECT_EQ(wdg_button_get_text(st->bands[1][1]), val_format_slot(in(8, 48)));

    // Held under the finger, the handle waits out a change from elsewhere.
    layout();
    KitPointer pointer(*window_);
    const QPoint held_at = in_window(st->eq, wdg_eq_handle_center(st->eq->data(), *band));
    pointer.press(held_at);
    pointer.move(held_at + QPoint(0, -8));
    const double held = wdg_eq_handle_get_gain(band);
    // The finger's own write is confirmed first: a change meeting a pending
    // local write would lose to it.
    ASSERT_TRUE(run_until([] { return !dc_pending_writes().any(); }, DEVICE_MS));
    sim().command(set_command(in(8, 48), 440));
    ASSERT_TRUE(program_has(in(8, 48), 440));
    EXPECT_DOUBLE_EQ(wdg_eq_handle_get_gain(band), held);
    pointer.release(held_at + QPoint(0, -8));
    EXPECT_DOUBLE_EQ(wdg_eq_handle_get_gain(band), val_slot_display(in(8, 48)));
}

// Dragging a lettered handle of the gate or compressor graph writes its slot.
TEST_F(AppEditInput, DynamicsHandleDragsWriteTheirSlots) {
    ASSERT_NO_FATAL_FAILURE(start_connected());
    ScrEditInputState* st = open(11);
    struct Case {
        int panel;
        WdgDynPlot* graph;
        char letter;
        int code;
        QPoint by;
        int untouched;  // a code of another point
    };
    for (const Case& c : {Case{1, st->gate, 'T', 3, {0, -60}, 5}, Case{1, st->gate, 'D', 5, {40, 0}, 6},
                          Case{2, st->comp, 'T', 33, {-40, -40}, 30}, Case{2, st->comp, 'R', 30, {0, 80}, 33}}) {
        click(st->panels[c.panel]);
        layout();
        const WdgDynMark* mark = nullptr;
        for (const WdgDynMark& m : c.graph->data().marks)
            if (m.letter == c.letter) mark = &m;
        ASSERT_NE(mark, nullptr) << c.letter;
        const uint16_t before = dc_get(in(11, c.code));
        const uint16_t other = dc_get(in(11, c.untouched));
        const QPoint from = mark->at.toPoint();
        KitPointer pointer(*window_);
        const QPoint start = in_window(c.graph, from);
        pointer.press(start);
        for (int step = 1; step <= 4; ++step) pointer.move(start + c.by * step / 4);
        pointer.release(start + c.by);
        EXPECT_NE(dc_get(in(11, c.code)), before) << c.letter << " " << c.code;
        EXPECT_EQ(dc_get(in(11, c.untouched)), other) << c.letter << " " << c.untouched;
        EXPECT_TRUE(device_has(in(11, c.code), dc_get(in(11, c.code)))) << c.code;
    }
}

TEST_F(AppEditInput, FaderViewShowsTheChannelsBank) {
    ASSERT_NO_FATAL_FAILURE(start_connected());
    ScrEditInputState* st = open(18);
    click(st->fader_select);
    ASSERT_EQ(shown_page(st), EI_FADERS);
    EXPECT_TRUE(st->fader_select->is_checked());
    EXPECT_FALSE(st->param->is_checked());
    for (int i = 0; i < EI_FADER_STRIPS; ++i) {
        EXPECT_TRUE(st->faders[i].strip->isVisible()) << i;
        EXPECT_EQ(st->faders[i].strip->name()->text(), QString("CH%1").arg(17 + i));
    }
    EXPECT_FALSE(st->fader_spacer->isVisible());
    click(st->faders[2].strip->mute());
    EXPECT_TRUE(device_has(in(18, CODE_IN_ON), 0));
    open(24);  // DIGI-FX: three strips and a spacer
    int shown = 0;
    for (const ScrEditStrip& f : st->faders) shown += f.strip->isVisible();
    EXPECT_EQ(shown, 3);
    EXPECT_TRUE(st->fader_spacer->isVisible());
    EXPECT_EQ(st->fader_spacer->flex_grow(), 5);
}

TEST_F(AppEditInput, NamesFollowRenamesHereAndElsewhere) {
    ASSERT_NO_FATAL_FAILURE(start_connected());
    ScrEditInputState* st = open(10);
    const int aux2 = position_of(KIND_AUX, 1);
    dc_store_channel_name(aux2, "Wedge", 5);
    core_ui_hooks.on_channel_name(aux2, "Wedge");
    EXPECT_EQ(st->sends[1]->title()->text(), "Wedge");
    dc_store_channel_name(aux2, "", 0);
    core_ui_hooks.on_channel_name(aux2, "");
    EXPECT_EQ(st->sends[1]->title()->text(), "AUX2");

    long_press(st->vol);
    enter_text("Kick");
    EXPECT_EQ(st->vol->title()->text(), "Kick");
    EXPECT_EQ(wdg_button_get_text(st->name_button), "Name:Kick");
    EXPECT_EQ(wdg_button_get_text(st->inputs[10]), "Kick");
    EXPECT_STREQ(dc_channel_name(position_of(KIND_INPUT, 10)), "Kick");
}

TEST_F(AppEditInput, RecordRoutingRowsFollowTheTracks) {
    ASSERT_NO_FATAL_FAILURE(start_connected());
    ScrEditInputState* st = open(4);
    click(st->param);
    // Playback track 3 plays into input 5 from the track; then from the input's own source.
    for (const auto& [slot, value] : {std::pair{2801, 5}, {2833, 40}, {2849, 0}})
        sim().command(set_command(uint16_t(slot), unsigned(value)));
    ASSERT_TRUE(run_until([&] { return st->play_row->isVisible(); }, DEVICE_MS));
    ASSERT_TRUE(run_until([&] { return st->play->is_checked(); }, DEVICE_MS));
    EXPECT_EQ(st->play_first->text(), "REC3");
    EXPECT_EQ(wdg_button_get_text(st->play), "REC3\nPLAY");
    click(st->play_level);
    EXPECT_EQ(st->bound, 2833);
    click(st->play);
    EXPECT_TRUE(device_has(2849, 1));
    EXPECT_EQ(st->play_first->text(), "MIC/LINE 5");
    EXPECT_TRUE(st->play_level->is_disabled());
    EXPECT_EQ(st->bound, in(4, CODE_IN_FADER));  // the level lost the focus
    // No record track takes input 5 any more: its row hides.
    for (uint16_t slot = 2783; slot <= 2798; ++slot)
        if (dc_get(slot) == 5) sim().command(set_command(slot, 0));
    EXPECT_TRUE(run_until([&] { return !st->rec_row->isVisible(); }, DEVICE_MS));
}

TEST_F(AppEditInput, DigiSendsChooseTheirSourceHalves) {
    ASSERT_NO_FATAL_FAILURE(start_connected());
    ScrEditInputState* st = open(24);
    click(st->sends[0]);
    ASSERT_TRUE(st->lr_box->isVisible());
    click(st->lr[0]);  // L off, R on: AUX 1 takes the right half
    EXPECT_EQ(digi_send_mode(DIGI_LEFT, 0), 2);
    ASSERT_TRUE(run_until([&] { return st->group_timer && !st->group_timer->isActive(); }, DEVICE_MS));
    ASSERT_NE(st->sends[0]->tag(), nullptr);
    EXPECT_EQ(st->sends[0]->tag()->text(), "R");
    const uint16_t right = in(DIGI_RIGHT, 13);
    // The mode change wrote the right half: a device change meeting that write
    // while it is unconfirmed would lose to it.
    ASSERT_TRUE(run_until([] { return !dc_pending_writes().any(); }, DEVICE_MS));
    sim().command(set_command(right, 1000));
    ASSERT_TRUE(program_has(right, 1000));
    EXPECT_EQ(st->sends[0]->value()->text(), val_format_slot(right));
    EXPECT_NEAR(wdg_fader_get_value(st->strip->fader()), val_slot_display(right), 0.01);
    click(st->sends[9]);  // FX 2 has no source choice
    EXPECT_FALSE(st->lr_box->isVisible());
}

}  // namespace
