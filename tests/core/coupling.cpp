/*
 * Checks which other slots change when one slot is written: linked pairs, the DIGI pair, the
 * crossed solo codes of the main outputs, and group switches. Each test prepares link or member
 * words with raw stores, which should trigger no rule, then writes through dc_set_notify. Values
 * show where the write went and the announced list shows which slots were reported, and the two
 * can differ.
 */
#include "core/channel_links.h"
#include "core/slot_address.h"
#include "core/slots.h"
#include "store_fixture.h"

namespace {
uint16_t in(int c, int p) { return slot_of(KIND_INPUT, c, p); }
uint16_t aux(int c, int p) { return slot_of(KIND_AUX, c, p); }
using Slots = std::vector<uint16_t>;
}  // namespace

TEST_F(StoreTest, LinkedInputsMoveTogetherExceptPan) {
    dc_store_raw(SLOT_INPUT_LINKS, 1u << 1);  // inputs 2 and 3
    dc_set_notify(in(3, 12), 900);
    EXPECT_EQ(dc_get(in(2, 12)), 900);
    EXPECT_EQ(dc_get(in(3, 12)), 900);
    EXPECT_TRUE(write_pending(in(2, 12)) && write_pending(in(3, 12)));
    // The lower half is announced first, even though the write was aimed at input 3.
    EXPECT_EQ(announced_slots(), (Slots{in(2, 12), in(3, 12)}));

    announced.clear();
    dc_set_notify(in(3, CODE_IN_PAN), 150);
    // The partner's pan keeps its default of 100.
    EXPECT_EQ(dc_get(in(2, CODE_IN_PAN)), 100);
    EXPECT_EQ(announced_slots(), Slots{in(3, CODE_IN_PAN)});

    announced.clear();
    dc_set_quiet(in(2, 12), 700);  // a quiet write announces neither half
    EXPECT_EQ(dc_get(in(3, 12)), 700);
    EXPECT_TRUE(announced.empty());
}

TEST_F(StoreTest, DigiSendModesSplitTheSends) {
    struct Case {
        int mode;
        uint16_t left, right;
        bool announce_right;
    } cases[] = {{0, 777, 777, false}, {1, 777, 0, false}, {2, 0, 777, true}, {3, 777, 777, false}};
    for (const Case& c : cases) {
        announced.clear();
        digi_send_mode_set(DIGI_LEFT, 1, c.mode);  // AUX 2 send, code 14
        // Drops whatever setting the mode announced, so only the send write is counted.
        announced.clear();
        dc_set_notify(in(DIGI_LEFT, 14), 777);
        EXPECT_EQ(dc_get(in(DIGI_LEFT, 14)), c.left) << c.mode;
        EXPECT_EQ(dc_get(in(DIGI_RIGHT, 14)), c.right) << c.mode;
        // One slot is announced even in modes 0 and 3, where both halves change; mode 2 reports
        // the right half because the left gets 0.
        EXPECT_EQ(announced_slots(), Slots{c.announce_right ? in(DIGI_RIGHT, 14) : in(DIGI_LEFT, 14)}) << c.mode;
    }
}

TEST_F(StoreTest, DigiMainSendsAndOtherCodes) {
    struct Case {
        int code;
        uint16_t left, right;
        bool announce_right;
    } cases[] = {{21, 55, 0, false}, {23, 55, 0, false}, {22, 0, 55, true}, {24, 0, 55, true}, {12, 55, 55, false}};
    // Codes 21 and 23 stay on the left, 22 and 24 move to the right and leave 0 behind, and code
    // 12 goes to both.
    for (const Case& c : cases) {
        announced.clear();
        dc_set_notify(in(DIGI_LEFT, c.code), 55);
        EXPECT_EQ(dc_get(in(DIGI_LEFT, c.code)), c.left) << c.code;
        EXPECT_EQ(dc_get(in(DIGI_RIGHT, c.code)), c.right) << c.code;
        EXPECT_EQ(announced_slots(), Slots{c.announce_right ? in(DIGI_RIGHT, c.code) : in(DIGI_LEFT, c.code)});
    }
    // The right half has no rule of its own.
    dc_set_notify(in(DIGI_RIGHT, 12), 66);
    // The left half keeps the 55 from the last case above, so nothing flows back from the right.
    EXPECT_EQ(dc_get(in(DIGI_LEFT, 12)), 55);
}

TEST_F(StoreTest, LinkedMainCrossesTheSoloPair) {
    dc_store_raw(SLOT_AUX_LINKS, 1u << 4);  // main L and R
    struct Case {
        int channel, code;
        uint16_t partner;
        bool announced;
    } cases[] = {
        {MAIN_L, 74, aux(MAIN_R, 75), true},
        {MAIN_R, 75, aux(MAIN_L, 74), true},
        {MAIN_R, 74, aux(MAIN_L, 75), false},
        {MAIN_L, 75, aux(MAIN_R, 74), false},
    };
    uint16_t v = 1000;
    for (const Case& c : cases) {
        announced.clear();
        uint16_t own = aux(c.channel, c.code);
        // A new value for each case, so a partner cannot match through what an earlier case left
        // there.
        dc_set_notify(own, ++v);
        EXPECT_EQ(dc_get(own), v);
        EXPECT_EQ(dc_get(c.partner), v);
        // Only codes 74 on main L and 75 on main R announce, and then both slots; the other two
        // write both values in silence.
        EXPECT_EQ(announced.size(), c.announced ? 2u : 0u) << c.channel << "/" << c.code;
    }
    announced.clear();
    dc_set_notify(aux(MAIN_R, 62), 1100);  // any other code: both halves, both announced
    EXPECT_EQ(dc_get(SLOT_MAIN_L_FADER), 1100);
    EXPECT_EQ(announced_slots(), (Slots{SLOT_MAIN_L_FADER, SLOT_MAIN_R_FADER}));
}

TEST_F(StoreTest, UnlinkedAndUnregisteredSlotsWriteOnlyThemselves) {
    dc_set_notify(in(3, 12), 900);
    EXPECT_EQ(dc_get(in(2, 12)), 0);
    dc_store_raw(SLOT_INPUT_LINKS, 1u << 1);
    dc_set_notify(in(3, 4), 9);  // code 4 is unregistered: no rule
    // The partner stays at 128, its default, although the inputs are now linked.
    EXPECT_EQ(dc_get(in(2, 4)), 128);
    // The list was not cleared in between, so it holds both writes, each with just its own slot.
    EXPECT_EQ(announced_slots(), (Slots{in(3, 12), in(3, 4)}));
}

TEST_F(StoreTest, MuteGroupsMuteMembersAndReleaseOnlyWhenNoOtherGroupHolds) {
    const int q = 5;  // input 5 in mute groups 0 and 1, AUX 1 (position 29) in group 0
    dc_store_raw(slot_of(KIND_MUTE_GROUP, 0, 227), (1u << q));
    // Position 29 is bit 13 of the second member word, which starts at 16.
    dc_store_raw(slot_of(KIND_MUTE_GROUP, 0, 228), (1u << (29 - 16)));
    dc_store_raw(slot_of(KIND_MUTE_GROUP, 1, 227), (1u << q));
    uint16_t on5 = in(q, CODE_IN_ON), on_aux1 = aux(1, CODE_AUX_ON);

    dc_set_notify(slot_of(KIND_MUTE_GROUP, 0, 226), 1);
    dc_set_notify(slot_of(KIND_MUTE_GROUP, 1, 226), 1);
    // A group switched on mutes, so the members' on slots go to 0.
    EXPECT_EQ(dc_get(on5), 0);
    EXPECT_EQ(dc_get(on_aux1), 0);

    announced.clear();
    dc_set_notify(slot_of(KIND_MUTE_GROUP, 0, 226), 0);
    EXPECT_EQ(dc_get(on5), 0);  // still held by group 1
    EXPECT_EQ(dc_get(on_aux1), 1);
    // Input 5 is missing here because group 1 kept it muted and its slot was not written.
    EXPECT_EQ(announced_slots(), (Slots{slot_of(KIND_MUTE_GROUP, 0, 226), on_aux1}));

    dc_set_notify(slot_of(KIND_MUTE_GROUP, 1, 226), 0);
    EXPECT_EQ(dc_get(on5), 1);
}

TEST_F(StoreTest, MuteGroupIgnoresPositionsWithoutMutableChannels) {
    dc_store_raw(slot_of(KIND_MUTE_GROUP, 2, 229), 0xFFFF);  // positions 32..47: AUX 4.. and DCA 38..41, 42..47 none
    dc_set_notify(slot_of(KIND_MUTE_GROUP, 2, 226), 1);
    EXPECT_EQ(dc_get(aux(MAIN_R, CODE_AUX_ON)), 0);
    EXPECT_EQ(dc_get(slot_of(KIND_DCA, 0, CODE_DCA_ON)), 0);  // untouched default
    announced.clear();
    dc_set_notify(slot_of(KIND_MUTE_GROUP, 2, 226), 0);
    // A release sets on slots to 1, so a DCA still at 0 shows that groups leave DCAs alone.
    EXPECT_EQ(dc_get(slot_of(KIND_DCA, 0, CODE_DCA_ON)), 0);
    // Of the 16 positions, 32 to 37 can be muted: four AUX buses and the two mains.
    EXPECT_EQ(announced.size(), 1u + 6u);  // the switch and AUX 5..8, main L, main R
}

TEST_F(StoreTest, PhantomGroupsSwitchTheirInputsWithTheGroupValue) {
    dc_store_raw(slot_of(KIND_PHANTOM_GROUP, 0, 232), 1u << 2);
    dc_store_raw(slot_of(KIND_PHANTOM_GROUP, 3, 232), 1u << 2);
    dc_store_raw(slot_of(KIND_PHANTOM_GROUP, 0, 233), 0xFFFF);  // 16..31: inputs 16..25 only
    uint16_t ph2 = in(2, CODE_IN_PHANTOM);

    dc_set_notify(slot_of(KIND_PHANTOM_GROUP, 0, 231), 1);
    // Unlike mute groups, the switch value is passed on as it is: 1 turns phantom power on.
    EXPECT_EQ(dc_get(ph2), 1);
    EXPECT_EQ(dc_get(in(25, CODE_IN_PHANTOM)), 1);
    dc_set_notify(slot_of(KIND_PHANTOM_GROUP, 3, 231), 1);
    dc_set_notify(slot_of(KIND_PHANTOM_GROUP, 0, 231), 0);
    // Switching one group off does not release an input while another group that is on still
    // contains it.
    EXPECT_EQ(dc_get(ph2), 1);  // group 3 still holds it
    EXPECT_EQ(dc_get(in(25, CODE_IN_PHANTOM)), 0);
    dc_set_notify(slot_of(KIND_PHANTOM_GROUP, 3, 231), 0);
    EXPECT_EQ(dc_get(ph2), 0);
    EXPECT_EQ(dc_get(slot_of(KIND_FX, 0, 171)), 0);  // positions 26.. are no inputs
}

// Input 2 joined group 0 before it was linked with input 3; DIGI joined with its left half only.
TEST_F(StoreTest, GroupSwitchesReachBothHalvesOfLinkedPairsAndDigi) {
    const uint16_t group0 = slot_of(KIND_MUTE_GROUP, 0, 226), group1 = slot_of(KIND_MUTE_GROUP, 1, 226);
    dc_store_raw(slot_of(KIND_MUTE_GROUP, 0, 227), 1u << 2);
    // The left DIGI half is input 24, so its bit in the second word is 24 - 16 = 8.
    dc_store_raw(slot_of(KIND_MUTE_GROUP, 0, 228), 1u << (DIGI_LEFT - 16));
    dc_store_raw(slot_of(KIND_MUTE_GROUP, 1, 227), 1u << 3);
    dc_store_raw(SLOT_INPUT_LINKS, 1u << 1);
    const Slots on = {in(2, CODE_IN_ON), in(3, CODE_IN_ON), in(DIGI_LEFT, CODE_IN_ON), in(DIGI_RIGHT, CODE_IN_ON)};
    // Reads the four on slots afresh at each call, in the order input 2, input 3, DIGI left, DIGI
    // right.
    auto values = [&] {
        std::vector<uint16_t> v;
        for (uint16_t s : on) v.push_back(dc_get(s));
        return v;
    };

    dc_set_notify(group0, 1);
    EXPECT_EQ(values(), (std::vector<uint16_t>{0, 0, 0, 0}));
    dc_set_notify(group1, 1);
    dc_set_notify(group0, 0);
    // Group 1 contains only input 3, yet its linked partner 2 stays muted as well; the DIGI pair
    // has no other group and comes back on.
    EXPECT_EQ(values(), (std::vector<uint16_t>{0, 0, 1, 1}));  // group 1 holds the whole linked pair
    dc_set_notify(group1, 0);
    EXPECT_EQ(values(), (std::vector<uint16_t>{1, 1, 1, 1}));

    // Replaces the whole link word: inputs 6 and 7 are now linked, and 2 and 3 no longer are.
    dc_store_raw(SLOT_INPUT_LINKS, 1u << 3);
    dc_store_raw(slot_of(KIND_PHANTOM_GROUP, 2, 232), 1u << 7);
    dc_set_notify(slot_of(KIND_PHANTOM_GROUP, 2, 231), 1);
    // Only input 7 is a member; 6 follows through the link.
    EXPECT_EQ(dc_get(in(6, CODE_IN_PHANTOM)), 1);
    EXPECT_EQ(dc_get(in(7, CODE_IN_PHANTOM)), 1);
}
