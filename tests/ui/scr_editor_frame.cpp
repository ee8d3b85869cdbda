// The editor frame: opening channels, the bank buttons, the stepper, the
// mini bars, closing back to the overview.

#include "core/dc_hooks.h"
#include "core/slot_address.h"
#include "core/slots.h"
#include "tests/ui/event_loop.h"
#include "tests/ui/save_picture.h"
#include "tests/ui/scr_fixture.h"
#include "ui/screens/scr_param_frame.h"
#include "ui/screens/scr_edit_cont_state.h"
#include "ui/screens/scr_edit_order.h"
#include "ui/widgets/wdg_bank_tab.h"
#include "ui/widgets/wdg_bar.h"
#include "ui/widgets/wdg_channel_switch.h"
#include "values/i18n.h"
#include "values/val_position.h"
#include "values/val_types.h"

namespace {

// The walk is not in numeric order: 24 leads to 26, 35 to 38, 41 to 36, and 37 back to 0. A start
// outside the walk, as 25 and -1 here, gives 0.
TEST(ScrStepper, WrapsAndSkipsDigiRight) {
    struct Case {
        int from, step, to;
    } cases[] = {{37, 1, 0}, {0, -1, 37}, {24, 1, 26}, {26, -1, 24}, {35, 1, 38}, {41, 1, 36}, {25, 1, 0}, {-1, -1, 0}};
    for (const Case& c : cases) EXPECT_EQ(scr_step_position(c.from, c.step), c.to) << c.from << " " << c.step;
}

class ScrEditor : public ScrScreen {
protected:
    // Looked up afresh on each call, since opening or closing swaps the page. Use it only while
    // the editor frame is the current page, as the state type does not fit another.
    ScrEditContState* edit() { return scr_page_state<ScrEditContState>(frame()); }
};

TEST_F(ScrEditor, OpeningAChannelOfAnotherBankMovesTheBank) {
    // Channels count from 0 and banks hold eight: 10 / 8 is bank 1, and the label shows 10 + 1.
    scr_open_editor(KIND_INPUT, 10);
    EXPECT_STREQ(current_name(scr_home()), "edit_cont");
    EXPECT_EQ(record(SCR_PAGE_EDIT_INPUT).params.back(), 10);
    EXPECT_EQ(scr_current_bank, 1);
    EXPECT_TRUE(edit()->banks[1]->is_checked());
    EXPECT_EQ(edit()->name_label->text(), "CH11");
    EXPECT_EQ(edit()->stepper->name()->text(), "CH11");
    SurfaceShown shown = surface_hooks.shown();
    EXPECT_EQ(shown.view, VIEW_EDITOR);
    EXPECT_EQ(shown.kind, KIND_INPUT);
    EXPECT_EQ(shown.channel, 10);

    tap(edit()->close_button);
    EXPECT_STREQ(current_name(scr_home()), "brief_cont");
    EXPECT_EQ(record(SCR_PAGE_BRIEF_CHANNEL).params.back(), 10);
    EXPECT_EQ(scr_current_bank, 1);
}

TEST_F(ScrEditor, BankButtonsOpenTheirLastChannel) {
    scr_open_editor(KIND_INPUT, 5);
    // Aux channels go through the output page and button 4; bank 0 still remembers input 5 for the
    // tap below.
    scr_open_editor(KIND_AUX, 2);
    EXPECT_EQ(scr_current_bank, 4);
    EXPECT_EQ(record(SCR_PAGE_EDIT_OUTPUT).params.back(), 2);

    tap(edit()->banks[0]);
    EXPECT_EQ(scr_current_bank, 0);
    EXPECT_EQ(record(SCR_PAGE_EDIT_INPUT).params.back(), 5);
    tap(edit()->banks[2]);  // never opened: its first channel
    EXPECT_EQ(record(SCR_PAGE_EDIT_INPUT).params.back(), 16);
    tap(edit()->banks[SCR_EDIT_MAIN_BUTTON]);  // main L, the bank stays
    EXPECT_EQ(record(SCR_PAGE_EDIT_OUTPUT).params.back(), MAIN_L);
    EXPECT_EQ(scr_current_bank, 2);
    EXPECT_TRUE(edit()->banks[SCR_EDIT_MAIN_BUTTON]->is_checked());
}

TEST_F(ScrEditor, StepperWalksTheChannels) {
    // MAIN_R is position 37, the end of the walk, so a step right wraps to input 0 and swaps the
    // output page for the input page.
    scr_open_editor(KIND_AUX, MAIN_R);
    tap(edit()->stepper->right());
    EXPECT_EQ(edit()->position, 0);
    EXPECT_EQ(record(SCR_PAGE_EDIT_INPUT).params.back(), 0);
    tap(edit()->stepper->left());
    EXPECT_EQ(edit()->position, 37);
    EXPECT_EQ(record(SCR_PAGE_EDIT_OUTPUT).params.back(), MAIN_R);
}

TEST_F(ScrEditor, FaderLevelsMoveTheMiniBars) {
    scr_open_editor(KIND_INPUT, 0);
    // Drops the calls made while opening, so that the count at the end covers slot changes alone.
    record(SCR_PAGE_EDIT_INPUT) = {};
    const uint16_t level = 0x0C00;
    // Button and bar where the fader must show: input 9 is bar 1 of bank 1 (9 - 8), while FX 1
    // sits on bar 2 of button 3. None of the changes concerns input 0, which is being edited.
    struct Case {
        int kind, channel, button, bar;
    } cases[] = {{KIND_INPUT, 9, 1, 1},
                 {KIND_FX, 1, 3, 2},
                 {KIND_AUX, 7, 4, 7},
                 {KIND_DCA, 0, 5, 0},
                 {KIND_AUX, MAIN_R, SCR_EDIT_MAIN_BUTTON, 1}};
    for (const Case& c : cases) {
        const uint16_t slot = slot_of(c.kind, c.channel, CODE_FADER);
        dc_hooks.page_param_changed(slot, level, 0);
        // Flushed by hand, as no event loop runs before the bar is read.
        scr_param_frame_flush();
        EXPECT_EQ(edit()->banks[c.button]->bar(c.bar)->value(), val_percent(VAL_TYPE_FADER, level)) << slot;
    }
    EXPECT_EQ(record(SCR_PAGE_EDIT_INPUT).calls.size(), std::size(cases));  // all passed on
}

TEST_F(ScrEditor, RenameOfTheEditedChannelShowsAtOnce) {
    scr_open_editor(KIND_INPUT, 4);
    core_ui_hooks.on_channel_name(4, "Snare");
    EXPECT_EQ(edit()->name_label->text(), "Snare");
    // Position 5 is not being edited, so the stepper keeps its name; an empty name for position 4
    // then brings back the default made from 4 + 1.
    core_ui_hooks.on_channel_name(5, "Tom");
    EXPECT_EQ(edit()->stepper->name()->text(), "Snare");
    core_ui_hooks.on_channel_name(4, "");
    EXPECT_EQ(edit()->name_label->text(), "CH5");
}

// The locale is chosen before the screens are built, as at start-up.
class ScrEditorChinese : public ScrEditor {
protected:
    void SetUp() override {
        i18n_init(i18n_languages);
        ASSERT_EQ(i18n_set_locale("zh-cn"), 0);
        ScrEditor::SetUp();
    }
    void TearDown() override {
        ScrEditor::TearDown();
        // The locale is global and would carry over into the tests that follow.
        i18n_set_locale("en");
    }
};

// Only the frame's first kind word is translated; an opened editor names its
// kind with the word itself, the same for every kind.
TEST_F(ScrEditorChinese, KindWordOfAnOpenedEditorIsNotTranslated) {
    struct Case {
        int kind;
        const char* word;
    };
    // The first pass opens the editor, the later ones change the kind of a frame already open.
    for (const Case c : {Case{KIND_INPUT, "INPUT"}, Case{KIND_FX, "EFFECT"}, Case{KIND_AUX, "OUTPUT"},
                         Case{KIND_DCA, "DCA"}}) {
        scr_open_editor(c.kind, 1);
        EXPECT_EQ(edit()->kind_label->text(), c.word);
    }
}

// Pictures of the main screen and the editor frame, to look at.
TEST_F(ScrEditor, RendersTheMainScreenAndTheEditorFrame) {
    kobject_update_layout(&display);
    EXPECT_TRUE(save_picture(&display, "scr_render", "main_screen"));
    scr_open_editor(KIND_INPUT, 10);
    kobject_update_layout(&display);
    run_for(50);  // the bank buttons place their bars on the next pass
    EXPECT_TRUE(save_picture(&display, "scr_render", "editor_frame"));
}

}  // namespace
