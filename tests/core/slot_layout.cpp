/*
 * Pins the slot numbering in both directions. slot_of turns kind, channel and code into a slot,
 * and slot_info turns a slot back into these and its value type. Slots without a registered code
 * count as system slots, and combinations without a slot give SLOT_FALLBACK. The later tests fix
 * the order of the channel positions, their banks, and the codes that belong to each EQ band.
 */
#include <gtest/gtest.h>

#include <tuple>

#include "core/dc_store.h"
#include "core/slot_address.h"
#include "core/slot_info.h"
#include "core/slots.h"

TEST(SlotOf, ResolvesGenericCodesAndFormulas) {
    // Within a channel the code is an offset: for kind 3, channel 9, codes 62 and 170 are 108
    // apart, and so are slots 2657 and 2765. Inputs lie 62 slots apart from 64 on, so channel 25
    // with code 61 gives 64 + 25 * 62 + 61 = 1675.
    struct Case {
        int kind, channel, code;
        uint16_t slot;
    } cases[] = {
        {1, 0, CODE_FADER, 76},
        {3, 9, 62, 2657},
        {3, 8, CODE_SOLO, 2560},
        {2, 1, CODE_FX_PRESET, 3062},
        {2, 0, 100, SLOT_FALLBACK},
        {4, 3, CODE_SOLO, 3013},
        {1, 25, 61, 1675},
        {3, 9, 170, 2765},
        {2, 1, 215, 2952},
        {2, 0, CODE_ON, 2863 + 1},
        {4, 0, 217, 2983},
        {5, 3, 230, 3040},
        {6, 0, 231, 3042},
        {6, 3, 233, 3053},
        {0, 0, 5, SLOT_FALLBACK},
        {5, 0, CODE_FADER, 2795 + 234},
        {3, MAIN_L, CODE_FADER, SLOT_MAIN_L_FADER},
    };
    for (const Case& c : cases)
        EXPECT_EQ(slot_of(c.kind, c.channel, c.code), c.slot) << c.kind << "/" << c.channel << "/" << c.code;
}

TEST(SlotInfo, EveryRegisteredSlotMapsBackToItsChannelAndCode) {
    int registered = 0;
    for (int s = 0; s < DC_SLOT_COUNT; ++s) {
        SlotInfo i = slot_info(uint16_t(s));
        if (i.kind == KIND_SYSTEM) {
            EXPECT_EQ(i.channel, 0);
            EXPECT_EQ(i.code, 0);
            continue;
        }
        ++registered;
        EXPECT_EQ(slot_of(i.kind, i.channel, i.code), s) << s;
    }
    // inputs 26 x 56, AUX 10 x 48, FX 2 x 25, DCA 4 x 9, mute 4 x 5, phantom 4 x 3
    EXPECT_EQ(registered, 26 * 56 + 10 * 48 + 2 * 25 + 4 * 9 + 4 * 5 + 4 * 3);
}

TEST(SlotInfo, UnregisteredCodesAndOutOfRangeAreSystemSlots) {
    // The first three lie in the block of the first input, at codes 4, 34 and 58, which are not
    // registered. 3413 is the first number past the store.
    for (uint16_t s : {uint16_t(68), uint16_t(64 + 34), uint16_t(64 + 58), slot_of(3, 0, 76), slot_of(3, 2, 111),
                       slot_of(2, 1, 191), slot_of(2, 0, 210), uint16_t(3413), uint16_t(0xFFFF)}) {
        SlotInfo i = slot_info(s);
        EXPECT_EQ(std::tie(i.kind, i.channel, i.code, i.type), std::make_tuple(0, 0, 0, 0)) << s;
    }
}

TEST(SlotInfo, ValueTypes) {
    struct Case {
        // Rows written with slot_of follow the code if the numbering moves; the plain numbers at
        // the end name fixed slots.
        uint16_t slot;
        int type;
    } cases[] = {
        {slot_of(1, 3, 3), 5},
        {slot_of(1, 3, 11), 2},
        {slot_of(1, 3, 12), 15},
        {slot_of(1, 3, 26), 16},
        {slot_of(1, 3, 28), 4},
        {slot_of(1, 3, 33), 10},
        {slot_of(1, 3, 41), 20},
        {slot_of(1, 3, 54), 0},
        {slot_of(1, 3, 55), 21},
        {slot_of(1, 3, 56), 22},
        {slot_of(1, 3, 57), 23},
        {slot_of(1, 3, 37), 1},
        {slot_of(3, 8, 62), 15},
        {slot_of(3, 8, 63), 36},
        {slot_of(3, 8, 65), 37},
        {slot_of(3, 8, 67), 35},
        {slot_of(3, 8, 75), 16},
        {slot_of(3, 8, 107), 0},
        {slot_of(3, 8, 108), 21},
        {slot_of(3, 8, 110), 23},
        {slot_of(2, 1, 171), 15},
        {slot_of(2, 1, 184), 16},
        {slot_of(2, 1, 188), 19},
        {slot_of(2, 1, 213), 26},
        {slot_of(2, 1, 215), 28},
        {slot_of(4, 2, 218), 15},
        {slot_of(4, 2, 220), 16},
        {slot_of(4, 2, 225), 0},
        {slot_of(5, 1, 226), 1},
        {slot_of(6, 1, 231), 1},
        {2767, 16},
        {2769, 1},
        {2771, 21},
        {2772, 15},
        {2778, 16},
        {2779, 0},
        {2782, 16},
        {3061, 29},
        {3062, 29},
        {3063, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(slot_type(c.slot), c.type) << c.slot;
}

TEST(Positions, RoundTripAndBanks) {
    for (int q = 0; q < POSITION_COUNT; ++q) {
        int kind, channel;
        ASSERT_TRUE(position_channel(q, &kind, &channel));
        EXPECT_EQ(position_of(kind, channel), q);
    }
    int kind, channel;
    EXPECT_FALSE(position_channel(42, &kind, &channel));
    EXPECT_FALSE(position_channel(-1, &kind, &channel));
    EXPECT_TRUE(position_channel(36, &kind, &channel));
    EXPECT_EQ(std::tie(kind, channel), std::make_tuple(3, 8));
    // A kind without a position gives 0, which is also the valid first position, so the result
    // alone does not tell the two apart.
    EXPECT_EQ(position_of(5, 1), 0);

    struct Case {
        int position, bank;
    } banks[] = {{0, 0},  {7, 0},  {8, 1},   {23, 2},  {24, 3}, {25, -1}, {26, 3},  {27, 3},
                 {28, 4}, {35, 4}, {36, -1}, {37, -1}, {38, 5}, {41, 5},  {42, -1}, {-3, -1}};
    for (const Case& c : banks) EXPECT_EQ(position_bank(c.position), c.bank) << c.position;
}

TEST(EqBandOfCode, Ranges) {
    // Bands are four codes wide, counted from 42, 83 or 191: code 64 gives (64 - 42) / 4 = 5. The
    // last band of a range is one code short, which is why 65 and 114 lie outside.
    struct Case {
        int code, band;
    } cases[] = {{41, -1}, {42, 0},  {45, 0},   {46, 1},   {64, 5},  {65, -1}, {82, -1}, {83, 0},
                 {110, 6}, {113, 7}, {114, -1}, {190, -1}, {191, 0}, {213, 5}, {214, -1}};
    for (const Case& c : cases) EXPECT_EQ(eq_band_of_code(c.code), c.band) << c.code;
}
