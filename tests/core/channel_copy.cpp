/*
 * Checks copying of inputs, buses and effects between channels of the same kind. The tests fill
 * source slots, run a copy and compare the target's values, group memberships and pending writes.
 * Link state matters throughout: it decides whether a copy is refused, and whether one target or a
 * pair is written.
 */
#include "core/channel_copy.h"

#include "core/channel_links.h"
#include "core/slot_address.h"
#include "core/slot_info.h"
#include "core/slots.h"
#include "store_fixture.h"

namespace {

class ChannelCopy : public StoreTest {
protected:
    // Some tests end right after a copy without clearing the busy flag, so each one starts by
    // clearing it.
    void SetUp() override {
        StoreTest::SetUp();
        copy_busy_clear();
    }
    // Gives every input code of channel c a value of its own.
    static void fill_input(int c, uint16_t base) {
        // Base 100 puts 104 in code 4, so a value landing in the wrong code shows up.
        for (int code = 0; code <= 61; ++code) dc_store_raw(slot_of(KIND_INPUT, c, code), uint16_t(base + code));
    }
    static uint16_t in(int c, int code) { return dc_get(slot_of(KIND_INPUT, c, code)); }
};

TEST_F(ChannelCopy, RefusedCopiesWriteNothingAndStayIdle) {
    input_link_set(2, true);
    // Setting the link is itself a write; its traces must go before the checks for no writes
    // below.
    dc_forget_pending();
    announced.clear();
    copy_input(3, 2);      // the other half of a linked pair
    copy_input(0x105, 5);  // the same channel in its low byte
    copy_bus(4, 4);
    copy_fx(1, 0x101);
    EXPECT_FALSE(copy_busy());
    EXPECT_FALSE(dc_pending_writes().any());
    EXPECT_TRUE(announced.empty());
}

TEST_F(ChannelCopy, UnlinkedNeighbourCopiesEveryCode) {
    fill_input(3, 100);
    // Inputs 2 and 3 share a link bit, but it is not set here, so the copy is allowed.
    copy_input(2, 3);
    EXPECT_TRUE(copy_busy());
    for (int code = 0; code <= 61; ++code) EXPECT_EQ(in(2, code), in(3, code)) << code;
    EXPECT_TRUE(write_pending(slot_of(KIND_INPUT, 2, 4)));  // unregistered codes travel too
    copy_busy_clear();
    EXPECT_FALSE(copy_busy());
}

TEST_F(ChannelCopy, LinkedTargetTakesBothHalvesButKeepsPansAndMemberships) {
    fill_input(0, 300);
    input_link_set(2, true);
    // The two halves get different pans, so the checks below can tell that neither was overwritten
    // by the source or by its partner.
    dc_set_quiet(slot_of(KIND_INPUT, 2, CODE_IN_PAN), 0);
    dc_set_quiet(slot_of(KIND_INPUT, 3, CODE_IN_PAN), 200);
    const int q0 = position_of(KIND_INPUT, 0);
    group_set_member(KIND_MUTE_GROUP, 1, q0, true);
    group_set_member(KIND_PHANTOM_GROUP, 2, q0, true);
    group_set_member(KIND_DCA, 3, q0, true);
    // A membership the source lacks must be taken away by the copy, not just left alone.
    group_set_member(KIND_DCA, 0, position_of(KIND_INPUT, 2), true);  // input 0 is not in DCA 1
    copy_input(2, 0);
    for (int code = 0; code <= 57; ++code) {
        // Pan and codes without a registered kind are left out of the comparison.
        if (code == CODE_IN_PAN || !slot_info(slot_of(KIND_INPUT, 0, code)).kind) continue;
        EXPECT_EQ(in(2, code), in(0, code)) << code;
        EXPECT_EQ(in(3, code), in(0, code)) << code;
    }
    EXPECT_EQ(in(2, CODE_IN_PAN), 0);
    EXPECT_EQ(in(3, CODE_IN_PAN), 200);
    for (int half : {2, 3}) {
        const int q = position_of(KIND_INPUT, half);
        EXPECT_TRUE(group_member(KIND_MUTE_GROUP, 1, q)) << half;
        EXPECT_TRUE(group_member(KIND_PHANTOM_GROUP, 2, q)) << half;
        EXPECT_TRUE(group_member(KIND_DCA, 3, q)) << half;
        EXPECT_FALSE(group_member(KIND_DCA, 0, q)) << half;
    }
}

// Main L holds its solo level in code 74 and main R in 75. Copying L onto R therefore moves the
// 1200 from 74 to 75 and clears R's 74, dropping both the old 55 there and L's 7.
TEST_F(ChannelCopy, MainLOntoMainRMovesTheSoloLevel) {
    const uint16_t l74 = slot_of(KIND_AUX, MAIN_L, 74), l75 = slot_of(KIND_AUX, MAIN_L, 75);
    const uint16_t r74 = slot_of(KIND_AUX, MAIN_R, 74), r75 = slot_of(KIND_AUX, MAIN_R, 75);
    EXPECT_EQ(r75, 2670);
    dc_store_raw(l74, 1200);
    dc_store_raw(l75, 7);
    dc_store_raw(r74, 55);
    dc_store_raw(slot_of(KIND_AUX, MAIN_L, 63), 9);
    copy_bus(MAIN_R, MAIN_L);
    EXPECT_EQ(dc_get(r75), 1200);
    EXPECT_EQ(dc_get(r74), 0);
    // Codes outside the solo pair keep their place.
    EXPECT_EQ(dc_get(slot_of(KIND_AUX, MAIN_R, 63)), 9);
    dc_store_raw(r74, 44);
    dc_store_raw(r75, 33);
    copy_bus(MAIN_L, MAIN_R);  // the other way round copies code by code
    EXPECT_EQ(dc_get(l74), 44);
    EXPECT_EQ(dc_get(l75), 33);
}

TEST_F(ChannelCopy, BusCopyTakesMembershipsEffectCopyDoesNot) {
    const int a0 = position_of(KIND_AUX, 0);
    group_set_member(KIND_MUTE_GROUP, 0, a0, true);
    copy_bus(5, 0);
    EXPECT_TRUE(group_member(KIND_MUTE_GROUP, 0, position_of(KIND_AUX, 5)));
    dc_store_raw(slot_of(KIND_FX, 0, CODE_FX_TYPE), 12);
    dc_store_raw(slot_of(KIND_FX, 0, 212), 3);
    dc_store_raw(slot_of(KIND_FX, 0, CODE_FX_PRESET), 4);
    group_set_member(KIND_MUTE_GROUP, 2, position_of(KIND_FX, 0), true);
    copy_fx(1, 0);
    EXPECT_EQ(dc_get(slot_of(KIND_FX, 1, CODE_FX_TYPE)), 12);
    EXPECT_EQ(dc_get(slot_of(KIND_FX, 1, 212)), 3);
    // Effect 1's preset is read one slot after the first effect's.
    EXPECT_EQ(dc_get(SLOT_FX_PRESET + 1), 4);
    // Only parameters went across; the source's mute group did not.
    EXPECT_FALSE(group_member(KIND_MUTE_GROUP, 2, position_of(KIND_FX, 1)));
}

}  // namespace
