// The DCA group page in the running program against a simulator, driven
// through its widgets: the DCA choice, members, DIGI's two halves, CLEAR,
// ON, renames and the DCA faders.
#include <QString>
#include <string>

#include "app_editor_fixture.h"
#include "core/channel_links.h"
#include "core/channel_names.h"
#include "core/slot_address.h"
#include "core/slots.h"
#include "ui/screens/scr_edit_dca_state.h"
#include "ui/widgets/wdg_button.h"
#include "ui/widgets/wdg_fader.h"
#include "ui/widgets/wdg_page_stack.h"
#include "ui/widgets/wdg_strip.h"
#include "values/val_types.h"

namespace {

// d counts from 0, so dca(2, code) is a slot of DCA 3.
uint16_t dca(int d, int code) { return slot_of(KIND_DCA, d, code); }

class AppEditDca : public AppEditorFixture {
protected:
    // Opens the editor on DCA d and lays it out before handing back the page state, whose widgets
    // the tests then drive.
    ScrEditDcaState* open(int d) {
        KObject* page = scr_open_editor(KIND_DCA, d);
        layout();
        return scr_page_state<ScrEditDcaState>(page);
    }
    bool member(int d, int kind, int channel) { return group_member(KIND_DCA, d, position_of(kind, channel)); }
};

// Fills two groups with different members, so that CLEAR can be seen to empty the chosen one and
// spare the other.
TEST_F(AppEditDca, ChoosingADcaShowsItsMembersAndClearLeavesOthers) {
    ASSERT_NO_FATAL_FAILURE(start_connected());
    ScrEditDcaState* st = open(0);
    ASSERT_NE(st, nullptr);
    click(st->channels[4]);  // input 5 into DCA 1
    EXPECT_TRUE(run_until([&] { return member(0, KIND_INPUT, 4); }, DEVICE_MS));
    // DIGI joins with both halves.
    click(st->channels[DCA_INPUT_BUTTONS]);
    EXPECT_TRUE(member(0, KIND_INPUT, DIGI_LEFT));
    EXPECT_TRUE(member(0, KIND_INPUT, DIGI_RIGHT));
    // The expected value is whatever the program holds now, so the test needs no knowledge of
    // which bit stands for which member.
    EXPECT_TRUE(device_has(dca(0, CODE_DCA_MEMBERS), dc_get(dca(0, CODE_DCA_MEMBERS))));

    // DCA 3 chosen while DCA 1 is edited: DCA 3's members show.
    click(st->selects[2]);
    // The next click must change DCA 3's members, not DCA 1's, so the switch is awaited first.
    ASSERT_TRUE(run_until([&] { return st->dca == 2; }, DEVICE_MS));
    click(st->channels[DCA_INPUT_BUTTONS + 3]);  // AUX 1
    EXPECT_TRUE(member(2, KIND_AUX, 0));
    // Input 5 is still in DCA 1, but the buttons show the chosen group only.
    EXPECT_FALSE(st->channels[4]->is_checked());
    EXPECT_TRUE(st->channels[DCA_INPUT_BUTTONS + 3]->is_checked());

    click(st->clear);
    // Checks the whole range of codes up to 224, not just the one AUX 1 was written to; a failure
    // prints its code.
    for (int code = CODE_DCA_MEMBERS; code <= 224; ++code) EXPECT_EQ(dc_get(dca(2, code)), 0) << code;
    EXPECT_FALSE(st->channels[DCA_INPUT_BUTTONS + 3]->is_checked());
    EXPECT_TRUE(member(0, KIND_INPUT, 4));
    EXPECT_TRUE(member(0, KIND_INPUT, DIGI_RIGHT));
}

TEST_F(AppEditDca, OnFollowsBothWaysAndAnEmptyNameIsTheDefault) {
    ASSERT_NO_FATAL_FAILURE(start_connected());
    ScrEditDcaState* st = open(1);
    ASSERT_NE(st, nullptr);
    const uint16_t on = dca(1, 217);
    // The start state is read, not assumed: if it is 1, the click must write 0 and uncheck the
    // button, and the other way round.
    const uint16_t was = dc_get(on);
    click(st->ons[1]);
    EXPECT_TRUE(device_has(on, was ? 0 : 1));
    EXPECT_EQ(st->ons[1]->is_checked(), !was);
    // Putting the old value back from the simulator's side reverses the click, so the strip and
    // the button must both turn back without a touch.
    sim().command(set_command(on, was));
    ASSERT_TRUE(program_has(on, was));
    // The strip follows at the next frame, the ON button at the page's 50 ms refresh.
    EXPECT_TRUE(run_until([&] { return st->strips[1].strip->off()->is_checked() == bool(was); }, DEVICE_MS));
    EXPECT_TRUE(run_until([&] { return st->ons[1]->is_checked() == bool(was); }, DEVICE_MS));

    long_press(st->selects[1]);
    enter_text("Drums");
    EXPECT_EQ(wdg_button_get_text(st->selects[1]), "Drums");
    long_press(st->selects[1]);
    enter_text("");
    EXPECT_EQ(wdg_button_get_text(st->selects[1]), channel_default_name(KIND_DCA, 1));
    // The long presses only rename; DCA 2 stays the chosen one.
    EXPECT_TRUE(st->selects[1]->is_checked());
}

TEST_F(AppEditDca, FaderViewWritesAndShowsTheDcaFader) {
    ASSERT_NO_FATAL_FAILURE(start_connected());
    ScrEditDcaState* st = open(0);
    ASSERT_NE(st, nullptr);
    click(st->fader);
    EXPECT_EQ(wdg_page_stack_visible(st->stack), st->pages[1]);
    EXPECT_FALSE(st->param->is_checked());
    // The page was opened on DCA 1, yet strip 3 writes DCA 4's fader: each strip used here
    // addresses the DCA of its own index.
    WdgFader* slider = st->strips[3].strip->fader();
    const uint16_t before = dc_get(dca(3, 218));
    // How far 60 pixels move the value depends on the slider's size, so only a change is expected,
    // then the same value on the device.
    drag(slider, slider->knob_rect().center(), -60);
    EXPECT_NE(dc_get(dca(3, 218)), before);
    EXPECT_TRUE(device_has(dca(3, 218), dc_get(dca(3, 218))));
    sim().command(set_command(dca(2, 218), 500));
    ASSERT_TRUE(program_has(dca(2, 218), 500));
    // The slot holds the raw 500 while the slider works in display units, hence the conversion and
    // the small tolerance.
    EXPECT_NEAR(wdg_fader_get_value(st->strips[2].strip->fader()), val_to_display(VAL_TYPE_FADER, 500), 0.01);
    click(st->param);
    EXPECT_EQ(wdg_page_stack_visible(st->stack), st->pages[0]);
}

}  // namespace
