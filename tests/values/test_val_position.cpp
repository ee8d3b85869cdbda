/*
 * Checks how stored words map to the integer position of a control, from there to display units,
 * and to a percentage of the type's range. Most positions are the display value times the type's
 * scale, while the gate decay uses an index into a short list of values. The last test runs the
 * forms that take a slot address and read the word from the shared store, so it loads the defaults
 * before and after.
 */
#include <gtest/gtest.h>

#include "core/dc_store.h"
#include "core/slot_address.h"
#include "core/slot_info.h"
#include "values/val_position.h"
#include "values/val_types.h"

TEST(ValPosition, PositionOfStoredValue) {
    struct Case {
        int type;
        uint16_t stored;
        int position;
    };
    // The decay values are 2, 4, 6, 8, 16 and 32, at positions 0 to 5. A value between two of them
    // takes the lower one, so 31 gives 4, and values outside the list are held at its ends. Other
    // types drop flags and signs into a plain integer: fader 1207 is 0.7 dB, position 7.
    const Case cases[] = {
        {VAL_TYPE_GATE_DECAY, 2, 0},
        {VAL_TYPE_GATE_DECAY, 3, 0},
        {VAL_TYPE_GATE_DECAY, 6, 2},
        {VAL_TYPE_GATE_DECAY, 16, 4},
        {VAL_TYPE_GATE_DECAY, 31, 4},
        {VAL_TYPE_GATE_DECAY, 32, 5},
        {VAL_TYPE_GATE_DECAY, 0, 0},
        {VAL_TYPE_GATE_DECAY, 900, 5},
        {VAL_TYPE_PAN, 0, -100},
        {VAL_TYPE_PAN, 200, 100},
        {VAL_TYPE_IN_DELAY, 33, 33},
        {VAL_TYPE_COMP_ATTACK, 10000, 10000},
        {VAL_TYPE_FADER, 1207, 7},
        {VAL_TYPE_COMP_THRESHOLD, 0x807D, -125},
        {VAL_TYPE_GATE_THRESHOLD, 40, -40},
        {VAL_TYPE_EQ_Q, 2808, 2808},
        {VAL_TYPE_OUT_DELAY, 0xFFF6, -10},
        {41, 1234, 1234},
    };
    for (const Case& c : cases)
        EXPECT_EQ(val_position(c.type, c.stored), c.position) << "type " << c.type << " stored " << c.stored;
}

TEST(ValPosition, PositionToDisplay) {
    struct Case {
        int type, position;
        double display;
    };
    // The way back holds decay positions to 0..5, so -1 gives 2 and 9 gives 32. Elsewhere the
    // position is divided by the scale: Q position 60 is 0.6.
    const Case cases[] = {
        {VAL_TYPE_GATE_DECAY, -1, 2}, {VAL_TYPE_GATE_DECAY, 0, 2},
        {VAL_TYPE_GATE_DECAY, 1, 4},  {VAL_TYPE_GATE_DECAY, 4, 16},
        {VAL_TYPE_GATE_DECAY, 5, 32}, {VAL_TYPE_GATE_DECAY, 9, 32},
        {VAL_TYPE_IN_DELAY, 25, 2.5}, {VAL_TYPE_EQ_Q, 60, 0.6},
        {VAL_TYPE_PAN, -100, -100},   {41, 7, 7},
    };
    for (const Case& c : cases)
        EXPECT_EQ(val_position_to_display(c.type, c.position), c.display)
            << "type " << c.type << " position " << c.position;
}

TEST(ValPosition, Percent) {
    struct Case {
        int type;
        uint16_t stored;
        int percent;
    };
    // Types such as faders and frequencies count along their grid, the others along their numeric
    // limits. The division truncates: ratio index 10 of 46 is 21.7 and gives 21. Decay goes by
    // position, so 8 is 3 of 5, or 60.
    const Case cases[] = {
        {VAL_TYPE_FADER, 0, 0},
        {VAL_TYPE_FADER, 1200, 80},  // grid index 48 of 60
        {VAL_TYPE_FADER, 0xC000 | 1300, 100},
        {VAL_TYPE_SEND, 1200, 100},
        {VAL_TYPE_HPF_FREQ, 0x80C4, 0},
        {VAL_TYPE_LPF_FREQ, 20600, 100},
        {VAL_TYPE_EQ_GAIN, 500, 50},
        {VAL_TYPE_COMP_RATIO, 20, 21},  // index 10 of 46
        {VAL_TYPE_INT60, 30, 50},       // linear over 0..60, not over its grid
        {VAL_TYPE_INT60, 63, 100},
        {VAL_TYPE_PAN, 100, 50},
        {VAL_TYPE_GATE_DECAY, 8, 60},
        {VAL_TYPE_GATE_HOLD, 1000, 50},
        {VAL_TYPE_FX_TYPE, 1, 0},
        {VAL_TYPE_FX_TYPE, 32, 100},
        {VAL_TYPE_RAW, 65535, 100},
        {VAL_TYPE_FX_TYPE, 200, 100},  // above the limits: held at 100
        {VAL_TYPE_GATE_ATTACK, 0, 0},  // below the limits: held at 0
        {VAL_TYPE_OUT_DELAY, 0xFFF6, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(val_percent(c.type, c.stored), c.percent) << "type " << c.type << " stored " << c.stored;
}

TEST(ValPosition, SlotFormsReadTheStore) {
    dc_load_defaults();
    uint16_t pan = slot_of(KIND_INPUT, 3, 11);
    // Stops here if code 11 is no longer the pan, as the numbers below hold for that type only.
    ASSERT_EQ(slot_type(pan), VAL_TYPE_PAN);
    dc_store_raw(pan, 150);
    EXPECT_EQ(val_slot_position(pan), 50);
    EXPECT_EQ(val_slot_percent(pan), 75);
    // The pan display lies 0.001 further from the centre than the whole number, so 150 reads
    // 50.001 while its position is a plain 50.
    EXPECT_DOUBLE_EQ(val_slot_display(pan), 50.001);
    dc_load_defaults();
}
