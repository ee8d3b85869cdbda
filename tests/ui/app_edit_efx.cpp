// The FX bus editor in the running program against a simulator, driven
// through its widgets: effect type choice with its preset, types from the
// device, the parameters on the slider, sends, the fader view of DIGI and the
// FX buses, and live values.
#include <QString>
#include <string>

#include "app_editor_fixture.h"
#include "core/channel_names.h"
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
#include "values/fx_catalogue.h"
#include "values/i18n.h"
#include "values/val_format.h"
#include "values/val_types.h"

namespace {

uint16_t fx(int f, int code) { return slot_of(KIND_FX, f, code); }
// Preset slots of effect button n on bus f: type, PARAM1, PARAM2.
uint16_t preset(int f, int n, int part) { return uint16_t(3085 + 5 * n + 161 * f + part); }

class AppEditEfx : public AppEditorFixture {
protected:
    ScrEditInputState* open(int c) { return open_editor(KIND_FX, c); }
    QString tile_title(const WdgParamTile* t) const { return t->title()->text(); }
};

TEST_F(AppEditEfx, ChoosingATypeSendsItAndStoresItsPreset) {
    ASSERT_NO_FATAL_FAILURE(start_connected());
    for (const auto& [slot, value] : {std::pair{preset(1, 5, 0), 5}, {preset(1, 5, 1), 7}, {preset(1, 5, 2), 40}}) {
        sim().command(set_command(slot, unsigned(value)));
        ASSERT_TRUE(program_has(slot, unsigned(value)));
    }
    ScrEditInputState* st = open(1);
    ASSERT_NE(st, nullptr);
    EXPECT_EQ(st->kind, KIND_FX);
    EXPECT_EQ(st->panels[0]->height(), 128);  // the PEQ panel, alone in its column
    EXPECT_EQ(wdg_page_stack_visible(st->stack), st->pages[EI_EFFECT]);
    click(st->panels[0]);
    EXPECT_EQ(wdg_page_stack_visible(st->stack), st->pages[EI_EQ]);
    click(st->effects_button);
    EXPECT_EQ(wdg_page_stack_visible(st->stack), st->pages[EI_EFFECT]);
    EXPECT_EQ(wdg_button_get_text(st->fx_types[4]), QString("5. ") + val_fx_name(21));
    // Every name stays inside its button (the longest wrap).
    for (const WdgButton* b : st->fx_types) {
        const QRect text = b->label()->geometry();
        EXPECT_TRUE(b->rect().contains(text)) << wdg_button_get_text(b).toStdString();
    }
    click(st->fx_types[4]);
    EXPECT_TRUE(device_has(fx(1, CODE_FX_PRESET), 5));
    ASSERT_TRUE(program_has(fx(1, CODE_FX_TYPE), 21));
    EXPECT_EQ(dc_get(fx(1, 212)), 7);
    EXPECT_EQ(dc_get(fx(1, 213)), 40);
    EXPECT_EQ(tile_title(st->fx_params[0]), val_fx_param1_label(21));
    EXPECT_EQ(tile_title(st->fx_params[1]), val_fx_param2_label(21));
    EXPECT_TRUE(st->fx_types[4]->is_checked());
    EXPECT_EQ(st->fx_params[1]->value()->text(), val_fx_param2_text(21, 40));
}

TEST_F(AppEditEfx, TypeFromTheDeviceSelectsItsButtonOrNone) {
    ASSERT_NO_FATAL_FAILURE(start_connected());
    ScrEditInputState* st = open(1);
    ASSERT_NE(st, nullptr);
    struct Case {
        unsigned type;
        int button;  // -1: none
    };
    for (const Case c : {Case{26, 9}, Case{17, 0}, Case{40, -1}}) {
        sim().command(set_command(fx(1, CODE_FX_TYPE), c.type));
        ASSERT_TRUE(program_has(fx(1, CODE_FX_TYPE), c.type)) << c.type;
        for (int i = 0; i < EI_FX_TYPES; ++i) EXPECT_EQ(st->fx_types[i]->is_checked(), i == c.button) << c.type;
        EXPECT_EQ(tile_title(st->fx_params[0]), val_fx_param1_label(int(c.type))) << c.type;
    }
    EXPECT_EQ(tile_title(st->fx_params[0]), "UNDEF");
}

TEST_F(AppEditEfx, ParamsAndSendsTakeTheSlider) {
    ASSERT_NO_FATAL_FAILURE(start_connected());
    sim().command(set_command(fx(0, CODE_FX_TYPE), 3));
    ASSERT_TRUE(program_has(fx(0, CODE_FX_TYPE), 3));
    ScrEditInputState* st = open(0);
    ASSERT_NE(st, nullptr);
    EXPECT_EQ(st->bound, fx(0, 171));
    click(st->effects_button);
    click(st->fx_params[0]);
    EXPECT_EQ(st->bound, fx(0, 212));
    // The slider's top is the type's last step, written as the step index.
    WdgFader* slider = st->strip->fader();
    drag(slider, slider->knob_rect().center(), -600);
    EXPECT_EQ(dc_get(fx(0, 212)), val_fx_param1_max(3));
    EXPECT_TRUE(device_has(fx(0, 212), unsigned(val_fx_param1_max(3))));
    EXPECT_EQ(st->fx_params[0]->value()->text(), val_fx_param1_text(3, dc_get(fx(0, 212))));

    // Sends: AUX 3 is code 175, main R code 182, titled after the buses.
    click(st->sends[2]);
    EXPECT_EQ(st->bound, fx(0, 175));
    sim().command(set_command(fx(0, 182), 0x8000 | 60));
    ASSERT_TRUE(program_has(fx(0, 182), 0x8000 | 60));
    EXPECT_EQ(st->sends[9]->value()->text(), val_format_slot(fx(0, 182)));
    EXPECT_EQ(tile_title(st->sends[9]), QString::fromStdString(channel_display_name(KIND_AUX, MAIN_R)));

    // The last band's gain (code 205, no type in the slot table) shows as a gain.
    sim().command(set_command(fx(0, 205), 40));
    ASSERT_TRUE(program_has(fx(0, 205), 40));
    EXPECT_EQ(wdg_button_get_text(st->bands[3][1]), val_format(VAL_TYPE_EQ_GAIN, 40));
}

// FADER shows DIGI (by the word, not its channel name), FX 1 and FX 2 and a
// spacer in the room of the five strips left over; live both ways.
TEST_F(AppEditEfx, FaderViewShowsDigiAndBothBuses) {
    ASSERT_NO_FATAL_FAILURE(start_connected("zh-cn"));
    ScrEditInputState* st = open(0);
    ASSERT_NE(st, nullptr);
    click(st->fader_select);
    ASSERT_EQ(wdg_page_stack_visible(st->stack), st->pages[EI_FADERS]);
    const QString names[] = {QString::fromUtf8(i18n_text("DIGI")), QString::fromUtf8(channel_display_name(KIND_FX, 0)),
                             QString::fromUtf8(channel_display_name(KIND_FX, 1))};
    EXPECT_NE(names[0], "DIGI");
    for (int i = 0; i < EI_FADER_STRIPS; ++i) {
        EXPECT_EQ(st->faders[i].strip->isVisible(), i < 3) << i;
        if (i < 3) EXPECT_EQ(st->faders[i].strip->name()->text(), names[i]) << i;
    }
    EXPECT_TRUE(st->fader_spacer->isVisible());
    EXPECT_EQ(st->fader_spacer->flex_grow(), 5);

    // FX 2's strip writes FX 2's fader; DIGI's mute is the left half's on code.
    WdgFader* slider = st->faders[2].strip->fader();
    drag(slider, slider->knob_rect().center(), -80);
    EXPECT_NE(dc_get(fx(1, 171)), dc_default(fx(1, 171)));
    EXPECT_TRUE(device_has(fx(1, 171), dc_get(fx(1, 171))));
    EXPECT_EQ(dc_get(fx(0, 171)), dc_default(fx(0, 171)));
    const uint16_t digi_on = slot_of(KIND_INPUT, DIGI_LEFT, CODE_IN_ON);
    const uint16_t was = dc_get(digi_on);
    click(st->faders[0].strip->mute());
    EXPECT_TRUE(device_has(digi_on, was == 0 ? 1 : 0));
    EXPECT_EQ(st->faders[0].strip->mute()->is_checked(), was != 0);

    sim().command(set_command(fx(0, 172), 0));
    sim().command(set_command(fx(0, 171), uint16_t(val_from_display(VAL_TYPE_FADER, -10))));
    ASSERT_TRUE(program_has(fx(0, 171), uint16_t(val_from_display(VAL_TYPE_FADER, -10))));
    ASSERT_TRUE(program_has(fx(0, 172), 0));
    EXPECT_NEAR(wdg_fader_get_value(st->faders[1].strip->fader()), -10, 0.1);
    EXPECT_TRUE(st->faders[1].strip->mute()->is_checked());
}

}  // namespace
