// The mute and phantom group pages against the simulator: the group shown,
// the all-buttons, DIGI's two halves, changes made elsewhere and the members'
// height.
#include "app_set_pages_fixture.h"
#include "core/channel_links.h"
#include "core/slot_address.h"
#include "core/slots.h"
#include "ui/widgets/wdg_flat_button.h"

namespace {

// Opens the mute or the phantom group page and compares three views of a group: the buttons, what
// group_member reports and the slots held by the simulator. Groups, channels and positions count
// from 0 in the code but from 1 on the buttons, so button "2" is group 1 and CH3 is bit 2 of a
// member mask. Starting state goes in as simulator commands before the page is shown; later
// changes come from clicks or from the simulator itself.
constexpr int MUTE_SWITCH = 226, MUTE_MEMBERS = 227, PHANTOM_MEMBERS = 232;
constexpr int LISTED_POSITIONS = 38;  // inputs 0..25, FX 1-2, AUX 1-8, main L and R

// The tests pass kind 5 for the mute groups and 6 for the phantom group.
uint16_t group_slot(int kind, int group, int code) { return slot_of(kind, group, code); }

}  // namespace

class SetGroupTest : public AppSetPagesFixture {
protected:
    void open(int id, const std::vector<std::string>& sim_options = {}) {
        ASSERT_NO_FATAL_FAILURE(start_with(sim_options));
        page_ = show_settings_page(id);
        ASSERT_NE(page_, nullptr);
    }
    WdgFlatButton* button(const char* text) { return button_with<WdgFlatButton>(page_, text); }

    KObject* page_ = nullptr;
};

TEST_F(SetGroupTest, FreshPageShowsGroupOneAndFollowsChangesMadeElsewhere) {
    ASSERT_NO_FATAL_FAILURE(open(SCR_PAGE_SET_MUTE_GROUP, {"--cmd", set_command(group_slot(5, 0, MUTE_SWITCH), 1),
                                                           "--cmd", set_command(group_slot(5, 0, MUTE_MEMBERS), 1 << 2)}));
    EXPECT_TRUE(button("1")->is_checked());
    EXPECT_TRUE(button("MUTE")->is_checked());
    EXPECT_TRUE(button("CH3")->is_checked());
    EXPECT_FALSE(button("CH4")->is_checked());

    // The new mask replaces the old one, 4 becoming 8, so CH3 has to leave as CH4 joins; the wait
    // asks for both at once.
    sim().command(set_command(group_slot(5, 0, MUTE_MEMBERS), 1 << 3));
    EXPECT_TRUE(run_until([&] { return button("CH4")->is_checked() && !button("CH3")->is_checked(); }, 3000));
}

TEST_F(SetGroupTest, AllMutedMakesMembersButMutesOnlyOnceTheGroupIsSwitchedOn) {
    ASSERT_NO_FATAL_FAILURE(open(SCR_PAGE_SET_MUTE_GROUP));
    click(button("2"));
    click(button("ALL MUTED"));
    for (int q = 0; q < LISTED_POSITIONS; ++q) EXPECT_TRUE(group_member(KIND_MUTE_GROUP, 1, q)) << q;
    // Group 1 was not the one selected, so it must stay without its first member.
    EXPECT_FALSE(group_member(KIND_MUTE_GROUP, 0, 0));
    // A sample from the inputs, FX, AUX and main R: being a member must not switch a channel off
    // by itself.
    const uint16_t ons[] = {slot_of(KIND_INPUT, 0, CODE_ON), slot_of(KIND_INPUT, DIGI_RIGHT, CODE_ON),
                            slot_of(KIND_FX, 1, CODE_ON), slot_of(KIND_AUX, MAIN_R, CODE_ON)};
    for (uint16_t on : ons) EXPECT_EQ(dc_get(on), 1) << on;

    // The page has one MUTE switch for each of four groups, all with the same text, so the group
    // is chosen by page order; index 1 is group 2.
    const std::vector<WdgFlatButton*> switches = buttons_with<WdgFlatButton>(page_, "MUTE");
    ASSERT_EQ(switches.size(), 4u);
    click(switches[1]);
    for (uint16_t on : ons) EXPECT_TRUE(device_has(on, 0)) << on;
}

TEST_F(SetGroupTest, DigiSetsBothHalves) {
    ASSERT_NO_FATAL_FAILURE(open(SCR_PAGE_SET_MUTE_GROUP));
    click(button("DIGI"));
    EXPECT_TRUE(group_member(KIND_MUTE_GROUP, 0, position_of(KIND_INPUT, DIGI_LEFT)));
    EXPECT_TRUE(group_member(KIND_MUTE_GROUP, 0, position_of(KIND_INPUT, DIGI_RIGHT)));
    // The second press must take both halves out again, not just one.
    click(button("DIGI"));
    EXPECT_FALSE(group_member(KIND_MUTE_GROUP, 0, position_of(KIND_INPUT, DIGI_LEFT)));
    EXPECT_FALSE(group_member(KIND_MUTE_GROUP, 0, position_of(KIND_INPUT, DIGI_RIGHT)));
}

TEST_F(SetGroupTest, AllOffOnThePhantomPageLeavesPhantomPowerAlone) {
    // Input 5 starts with phantom power on, so that a page switching power along with membership
    // would be noticed.
    const uint16_t phantom = slot_of(KIND_INPUT, 4, CODE_IN_PHANTOM);
    // Members span two slots: 0xFFFF fills the first with CH1-16 and 0xFF puts CH17-24 in the
    // next, 16 + 8 = 24. CH24 is therefore bit 7 of the second slot.
    ASSERT_NO_FATAL_FAILURE(open(SCR_PAGE_SET_PHANTOM_GROUP,
                                 {"--cmd", set_command(group_slot(6, 0, PHANTOM_MEMBERS), 0xFFFF), "--cmd",
                                  set_command(group_slot(6, 0, PHANTOM_MEMBERS + 1), 0xFF), "--cmd",
                                  set_command(phantom, 1)}));
    EXPECT_TRUE(button("CH24")->is_checked());
    click(button("ALL OFF"));
    for (int c = 0; c < 24; ++c) EXPECT_FALSE(group_member(KIND_PHANTOM_GROUP, 0, c)) << c;
    EXPECT_FALSE(button("CH24")->is_checked());
    EXPECT_TRUE(device_has(group_slot(6, 0, PHANTOM_MEMBERS), 0));
    EXPECT_EQ(dc_get(phantom), 1);
}

TEST_F(SetGroupTest, MembersAreFourFifthsOfTheirWidthHighAtMost72) {
    ASSERT_NO_FATAL_FAILURE(open(SCR_PAGE_SET_MUTE_GROUP));
    auto sized = [&] {
        layout();
        for (const char* name : {"CH1", "CH24", "DIGI", "FX2", "AUX8", "RIGHT"}) {
            WdgFlatButton* b = button(name);
            // Whole-number arithmetic that multiplies first: a width of 88 gives 352 / 5 = 70, and
            // 100 gives 80, which is cut to 72.
            if (b->height() != std::min(button(name)->width() * 4 / 5, 72)) return false;
        }
        return true;
    };
    EXPECT_TRUE(run_until(sized, 2000));
}
