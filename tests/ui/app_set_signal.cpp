// The signal generator page in the running program against a simulator: its
// first show, choices made while off, the slider and the encoder on the
// bound value, and switching off.
#include "app_settings_fixture.h"
#include "core/dc_store.h"
#include "core/surface.h"
#include "ui/screens/set_signal_state.h"
#include "values/val_format.h"
#include "values/val_grids.h"
#include "values/val_types.h"

namespace {

class AppSetSignal : public AppSettingsFixture {
protected:
    // The signal page sits two levels down, inside the settings page within the main container.
    // Its state is returned only after the pending refresh has run, so a test can read the buttons
    // at once.
    SetSignalState* open_signal() {
        SetMenuState* menu = open_settings();
        click(menu->rows[5]);
        auto* st =
            scr_page_state<SetSignalState>(app_page_in(app_page_in(brief_cont(), SCR_PAGE_SETTING), SCR_PAGE_SIGNAL));
        refreshed(st);
        return st;
    }
    // The page's refresh after a burst of changes has run.
    void refreshed(SetSignalState* st) {
        EXPECT_TRUE(run_until([&] { return !st->refresh->isActive(); }, DEVICE_MS));
        layout();
    }
    // Only the first n buttons are looked at; n must not exceed the array's length.
    static bool any_checked(WdgFlatButton* const* buttons, int n) {
        for (int i = 0; i < n; ++i)
            if (buttons[i]->is_checked()) return true;
        return false;
    }
    // Enters through the hook that the surface uses, then flushes the parameter frame so that the
    // checks after it need not wait for the next one.
    void encoder(int index, int steps) {
        surface_hooks.page_encoder(index, steps);
        scr_param_frame_flush();
    }
};

TEST_F(AppSetSignal, FirstShowAndChoicesWhileOff) {
    ASSERT_NO_FATAL_FAILURE(start_connected());
    SetSignalState* st = open_signal();
    ASSERT_NE(st, nullptr);
    EXPECT_EQ(wdg_button_get_text(st->on), "OFF");
    EXPECT_FALSE(st->on->is_checked());
    EXPECT_EQ(wdg_button_get_text(st->freq), "Frequency\n1kHz");
    EXPECT_EQ(wdg_button_get_text(st->volume), "Volume\n-40.0dB");
    EXPECT_FALSE(any_checked(st->kinds, SIGNAL_KINDS));
    EXPECT_FALSE(any_checked(st->outputs, SIGNAL_OUTPUTS));

    click(st->kinds[1]);  // PINK NOISE while off
    // The kind is stored counting from 1, so button 1 writes 2. The device takes the choice while
    // the generator is off, but no button shows it until it is on.
    EXPECT_TRUE(device_has(SLOT_SIGNAL_KIND, 2));
    refreshed(st);
    EXPECT_FALSE(any_checked(st->kinds, SIGNAL_KINDS));
    click(st->outputs[9]);
    // The click writes 0, so this output was on before. Once the generator runs, the loop below
    // finds every output checked except 9.
    EXPECT_TRUE(device_has(SLOT_SIGNAL_OUT_FIRST + 9, 0));

    click(st->on);
    EXPECT_TRUE(device_has(SLOT_SIGNAL_ON, 1));
    refreshed(st);
    EXPECT_EQ(wdg_button_get_text(st->on), "ON");
    EXPECT_TRUE(st->kinds[1]->is_checked());
    for (int i = 0; i < SIGNAL_OUTPUTS; ++i) EXPECT_EQ(st->outputs[i]->is_checked(), i != 9) << i;
}

TEST_F(AppSetSignal, EncoderAndSliderMoveTheBoundValue) {
    ASSERT_NO_FATAL_FAILURE(start_connected());
    SetSignalState* st = open_signal();
    encoder(0, 1);
    // Raw 800 is the -40.0 dB and raw 1000 the 1kHz that the first show displays, so both values
    // are still untouched.
    EXPECT_EQ(dc_get(SLOT_SIGNAL_VOLUME), 800) << "nothing bound: the encoder changes nothing";
    EXPECT_EQ(dc_get(SLOT_SIGNAL_FREQ), 1000);

    click(st->volume);
    ASSERT_EQ(st->bound, SLOT_SIGNAL_VOLUME);
    EXPECT_FLOAT_EQ(wdg_fader_get_value(st->slider), -40.0f);
    encoder(0, 1);
    const double next = val_slot_display(SLOT_SIGNAL_VOLUME);
    EXPECT_GT(next, -40.0);
    // Stays -1 if the grid has no exact -40, which the assertion catches before the index is used.
    // The loop ends one short of the last entry, so i + 1 remains inside the grid.
    int after = -1;  // the grid point after -40 dB
    for (int i = 0; i + 1 < VAL_FADER_GRID_COUNT; ++i)
        if (VAL_FADER_GRID[size_t(i)] == -40.0f) after = i + 1;
    ASSERT_GE(after, 0);
    EXPECT_FLOAT_EQ(float(next), VAL_FADER_GRID[size_t(after)]);
    EXPECT_FLOAT_EQ(wdg_fader_get_value(st->slider), float(next)) << "the slider follows";
    encoder(1, 1);
    EXPECT_FLOAT_EQ(float(val_slot_display(SLOT_SIGNAL_VOLUME)), float(next)) << "only encoder 0";

    // The frequency bound, then the generator switched off: the slider is unbound.
    click(st->on);
    refreshed(st);
    click(st->freq);
    ASSERT_EQ(st->bound, SLOT_SIGNAL_FREQ);
    click(st->on);
    ASSERT_TRUE(device_has(SLOT_SIGNAL_ON, 0));
    refreshed(st);
    EXPECT_EQ(st->bound, SIGNAL_UNBOUND);
    EXPECT_FALSE(st->freq->is_checked());
    // Read after the unbinding, so the drag and the three encoder steps are compared with what the
    // frequency was just before them.
    const uint16_t freq = dc_get(SLOT_SIGNAL_FREQ);
    drag(st->slider, st->slider->knob_rect().center(), -60);
    EXPECT_EQ(dc_get(SLOT_SIGNAL_FREQ), freq) << "an unbound slider writes nothing";
    encoder(0, 3);
    EXPECT_EQ(dc_get(SLOT_SIGNAL_FREQ), freq);
}

TEST_F(AppSetSignal, SliderWritesTheBoundVolume) {
    ASSERT_NO_FATAL_FAILURE(start_connected());
    SetSignalState* st = open_signal();
    click(st->volume);
    drag(st->slider, st->slider->knob_rect().center(), -80);
    const uint16_t v = dc_get(SLOT_SIGNAL_VOLUME);
    // A negative drag distance moves the knob up, and up must raise the level above the starting
    // 800.
    EXPECT_GT(v, 800);
    EXPECT_TRUE(device_has(SLOT_SIGNAL_VOLUME, v));
    EXPECT_EQ(wdg_button_get_text(st->volume), QString("Volume\n%1").arg(val_format_slot(SLOT_SIGNAL_VOLUME)));
}

}  // namespace
