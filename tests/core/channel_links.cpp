/*
 * Pins down the bit layouts and level arithmetic behind channel links, DIGI send modes, group
 * memberships, solo, names, meters and balance. Most tests store raw words, call one helper and
 * compare the resulting slot bit by bit. Many writes also reach a linked partner, so the link
 * words have to be set before the call being tested.
 */
#include "core/channel_links.h"

#include "core/channel_names.h"
#include "core/meters.h"
#include "core/slot_address.h"
#include "core/slots.h"
#include "store_fixture.h"

TEST_F(StoreTest, LinkBitsAreReadAndWrittenPerPair) {
    // Two channels share a bit: 5 / 2 = 2, so bit 2 is set, and either half can read, set or clear
    // it.
    input_link_set(5, true);
    EXPECT_EQ(dc_get(SLOT_INPUT_LINKS), 1u << 2);
    EXPECT_TRUE(input_linked(4) && input_linked(5) && !input_linked(6));
    EXPECT_TRUE(write_pending(SLOT_INPUT_LINKS));
    aux_link_set(MAIN_R, true);
    EXPECT_TRUE(aux_linked(MAIN_L) && channel_linked(KIND_AUX, MAIN_R));
    // Effects and DCAs have no links, whatever the link words hold.
    EXPECT_FALSE(channel_linked(KIND_FX, 0) || channel_linked(KIND_DCA, 0));
    input_link_set(4, false);
    EXPECT_EQ(dc_get(SLOT_INPUT_LINKS), 0);
}

TEST_F(StoreTest, DigiSendModeBits) {
    // Each mode takes two bits, eight to a word. Send 9 falls in the second word, 3056, shifted by
    // (9 - 8) * 2 = 2; send 7 falls in 3055, shifted by 14.
    digi_send_mode_set(DIGI_LEFT, 9, 2);
    EXPECT_EQ(dc_get(3056), 2u << 2);
    EXPECT_EQ(digi_send_mode(DIGI_LEFT, 9), 2);
    digi_send_mode_set(DIGI_LEFT, 7, 3);
    EXPECT_EQ(dc_get(3055), 3u << 14);
    // The mode is reported for the left half only; the right one reads as 0.
    EXPECT_EQ(digi_send_mode(DIGI_RIGHT, 7), 0);
    // Input 3 is no DIGI channel and 16 is past the last send, so both calls leave the word as it
    // was.
    digi_send_mode_set(3, 0, 1);
    digi_send_mode_set(DIGI_LEFT, 16, 1);
    EXPECT_EQ(dc_get(3055), 3u << 14);
    EXPECT_TRUE(is_digi_pair(KIND_INPUT, 24) && !is_digi_pair(KIND_INPUT, 25) && !is_digi_pair(KIND_FX, 24));
}

TEST_F(StoreTest, GroupMembershipFollowsTheLinkedPartner) {
    dc_store_raw(SLOT_INPUT_LINKS, 1u << 1);
    group_set_member(KIND_DCA, 0, 3, true);
    // Adding input 3 also adds its linked partner 2: 4 + 8 = 12.
    EXPECT_EQ(dc_get(2987), (1u << 2) | (1u << 3));
    EXPECT_TRUE(group_member(KIND_DCA, 0, 2));

    dc_store_raw(SLOT_AUX_LINKS, 1u << 4);
    group_set_member(KIND_MUTE_GROUP, 1, 36, true);  // main L, partner main R (37)
    // This word starts at position 32, so 36 and 37 become bits 4 and 5.
    EXPECT_EQ(dc_get(slot_of(KIND_MUTE_GROUP, 1, 229)), (1u << 4) | (1u << 5));
    // Removing either half takes both out.
    group_set_member(KIND_MUTE_GROUP, 1, 37, false);
    EXPECT_EQ(dc_get(slot_of(KIND_MUTE_GROUP, 1, 229)), 0);

    group_set_member(KIND_PHANTOM_GROUP, 2, 9, true);  // unlinked
    EXPECT_EQ(dc_get(slot_of(KIND_PHANTOM_GROUP, 2, 232)), 1u << 9);
}

TEST_F(StoreTest, GroupMembershipOutsideTheMemberWordsIsRefused) {
    uint16_t after = slot_of(KIND_PHANTOM_GROUP, 0, 233) + 1;  // next group's switch
    // Two member words of 16 bits hold positions 0 to 31, so 32 is the first that would spill into
    // the next slot.
    group_set_member(KIND_PHANTOM_GROUP, 0, 32, true);
    group_set_member(KIND_MUTE_GROUP, 0, 64, true);
    group_set_member(KIND_INPUT, 0, 1, true);
    EXPECT_EQ(dc_get(after), 0);
    EXPECT_FALSE(dc_pending_writes().any());
    EXPECT_FALSE(group_member(KIND_PHANTOM_GROUP, 0, 32) || group_member(KIND_FX, 0, 0));
}

TEST_F(StoreTest, SoloSetWritesThePairKeepingFlags) {
    uint16_t first = slot_of(KIND_INPUT, 0, CODE_SOLO);
    dc_store_raw(first, 0x8000);
    solo_set(KIND_INPUT, 0, true);
    EXPECT_EQ(dc_get(first), 0x8000 | 1200);
    // An input's solo level is written to two neighbouring slots, each keeping its own flag bits.
    EXPECT_EQ(dc_get(first + 1), 0x8000 | 1200);
    solo_set(KIND_INPUT, 0, false);
    EXPECT_EQ(dc_get(first), 0x8000);

    announced.clear();
    // Main L uses code 74 alone, so only that slot is announced.
    solo_set(KIND_AUX, MAIN_L, true);
    EXPECT_EQ(dc_get(slot_of(KIND_AUX, MAIN_L, 74)), 1200);
    EXPECT_EQ(dc_get(slot_of(KIND_AUX, MAIN_L, 75)), 0);
    EXPECT_EQ(announced_slots(), std::vector<uint16_t>{slot_of(KIND_AUX, MAIN_L, 74)});
    dc_store_raw(slot_of(KIND_AUX, MAIN_R, 75), 0x8000);  // PRE, in main R's own slot
    dc_store_raw(slot_of(KIND_AUX, MAIN_R, 74), 0x4000);
    solo_set(KIND_AUX, MAIN_R, true);
    EXPECT_EQ(dc_get(slot_of(KIND_AUX, MAIN_R, 75)), 0x8000 | 1200);
    // Switching main R's solo clears its other slot completely, the 0x4000 flag included.
    EXPECT_EQ(dc_get(slot_of(KIND_AUX, MAIN_R, 74)), 0);
    EXPECT_EQ(solo_slot(KIND_AUX, MAIN_R), slot_of(KIND_AUX, MAIN_R, 75));
    EXPECT_TRUE(solo_active(KIND_AUX, MAIN_R));
}

TEST_F(StoreTest, SoloPrePostSetsBit15AndTreatsDigiRightAsLeft) {
    uint16_t first = slot_of(KIND_INPUT, DIGI_LEFT, CODE_SOLO);
    dc_store_raw(first, 1200);
    solo_prepost_set(KIND_INPUT, DIGI_RIGHT, true);
    // The DIGI pair keeps the first solo slot on its left half and the second on its right.
    EXPECT_EQ(dc_get(first), 0x8000 | 1200);
    EXPECT_EQ(dc_get(first + 1), 0);
    EXPECT_EQ(dc_get(slot_of(KIND_INPUT, DIGI_RIGHT, CODE_SOLO)), 0);
    // The right half's second slot ends up with the left's level and flag alike.
    EXPECT_EQ(dc_get(slot_of(KIND_INPUT, DIGI_RIGHT, CODE_SOLO) + 1), 0x8000 | 1200);
    solo_prepost_set(KIND_INPUT, DIGI_LEFT, false);
    EXPECT_EQ(dc_get(first), 1200);
    solo_prepost_set(KIND_AUX, MAIN_L, true);
    EXPECT_EQ(dc_get(slot_of(KIND_AUX, MAIN_L, 74)), 0x8000 | 1200);
    dc_store_raw(slot_of(KIND_AUX, MAIN_R, 75), 1200);
    solo_prepost_set(KIND_AUX, MAIN_R, true);  // the flag joins main R's own level
    EXPECT_EQ(dc_get(slot_of(KIND_AUX, MAIN_R, 75)), 0x8000 | 1200);
    EXPECT_EQ(dc_get(slot_of(KIND_AUX, MAIN_R, 74)), 0);
}

TEST(LevelBits, SendHelpers) {
    // The top two bits are flags and the lower 14 the level: 0xC123 keeps 0xC000 and its level
    // 0x123 becomes 1200.
    EXPECT_EQ(send_on(0xC123), 0xC000 | 1200);
    EXPECT_EQ(send_off(0x84B0), 0x8000);
    EXPECT_TRUE(send_active(1200));
    // The 0x4000 flag makes a send inactive even with a level in it.
    EXPECT_FALSE(send_active(0x4000 | 1200));
    EXPECT_FALSE(send_active(0x8000));
    EXPECT_TRUE(bit15_test(bit15_set(5)) && !bit15_test(bit15_clear(0xFFFF)));
}

TEST_F(StoreTest, ChannelNames) {
    struct Case {
        int kind, channel;
        const char* name;
    } cases[] = {{1, 0, "CH1"},  {1, 24, "DIGI"}, {1, 25, "CH26"}, {2, 1, "FX2"}, {3, 0, "AUX1"},
                 {3, 8, "LEFT"}, {3, 9, "RIGHT"}, {4, 3, "DCA4"},  {5, 0, ""},    {0, 0, ""}};
    for (const Case& c : cases) EXPECT_STREQ(channel_default_name(c.kind, c.channel), c.name);
    // Stored names go by position: main L is AUX channel 8, at position 36.
    dc_set_channel_name(36, "Main Left");
    EXPECT_STREQ(channel_display_name(3, 8), "Main Left");
    dc_set_channel_name(0, "Kick");
    EXPECT_STREQ(channel_display_name(1, 0), "Kick");
    EXPECT_STREQ(channel_display_name(5, 0), "");  // no channel behind position 0 for kind 5
    // An empty stored name brings the default back.
    dc_set_channel_name(0, "");
    EXPECT_STREQ(channel_display_name(1, 0), "CH1");
}

TEST_F(StoreTest, MeterSlotsAndLevels) {
    struct Case {
        int kind, channel, slot, byte;
    } cases[] = {{1, 7, 5, 1}, {1, 0, 2, 0}, {1, 25, 14, 1}, {2, 1, 42, 0}, {3, 9, 47, 1}, {4, 0, -1, 0}};
    // Two meters share a slot: input 7 is in slot 2 + 7 / 2 = 5, byte 1. DCAs have no meter and
    // give -1.
    for (const Case& c : cases) {
        MeterRef m = meter_slot(c.kind, c.channel);
        EXPECT_EQ(m.slot, c.slot);
        EXPECT_EQ(m.byte, c.byte);
    }
    EXPECT_EQ(meter_level_db(uint8_t(-20), 1200), -20);
    // A fader level counts tenths of a dB with 1200 as 0 dB, so 10 + (1300 - 1200) / 10 = 20.
    EXPECT_EQ(meter_level_db(10, 0xC000 | 1300), 20);  // flags ignored
    // The sum would be -128 - 120 = -248; results are held between -120 and 100.
    EXPECT_EQ(meter_level_db(uint8_t(-128), 0), -120);
    EXPECT_EQ(meter_level_db(127, 0x3FFF), 100);
    EXPECT_EQ(meter_level_db(0, 1195), 0);  // integer division toward zero
}

TEST_F(StoreTest, BalancedLevels) {
    dc_store_raw(SLOT_MAIN_BALANCE, 0x6464);
    EXPECT_EQ(balanced_level(SLOT_MAIN_L_FADER), 1200);
    dc_store_raw(SLOT_MAIN_BALANCE, 0x6432);  // left 50 %, right 100 %
    // Half the amplitude is about -6 dB, or 60 tenths: 1200 - 60 = 1140. The low byte is the left
    // side.
    EXPECT_EQ(balanced_level(SLOT_MAIN_L_FADER), 1140);
    EXPECT_EQ(balanced_level(SLOT_MAIN_R_FADER), 1200);
    dc_store_raw(SLOT_MAIN_BALANCE, 0x0064);  // right 0 %: the floor of the log
    EXPECT_EQ(balanced_level(SLOT_MAIN_R_FADER), 0);
    dc_store_raw(SLOT_PHONES_BALANCE, 200);
    dc_store_raw(SLOT_PHONES_LEVEL, 0x8000 | 1250);
    // 200 % adds about 60 tenths, and 1310 is cut to 1300.
    EXPECT_EQ(balanced_level(SLOT_PHONES_LEVEL), 0x8000 | 1300);  // capped, flags kept
    // A slot without a balance returns its plain value.
    EXPECT_EQ(balanced_level(76), dc_get(76));
}
