/*
 * Checks how one step of a control changes a stored word, for each way of stepping: along a grid,
 * by a fixed amount, through flags, switches and filter codes, and by the full delta for effect
 * parameters. The tables give a start word, a delta and a mode, and a shared helper writes the
 * start into a slot and compares the returned word. The last test covers the variant that also
 * stores the result. Store, pending writes and hooks are global, so the fixture resets them around
 * each test.
 */
#include <gtest/gtest.h>

#include <climits>

#include "core/dc_hooks.h"
#include "core/dc_store.h"
#include "core/slot_address.h"
#include "core/slot_info.h"
#include "values/val_step.h"
#include "values/val_types.h"

namespace {

class ValStep : public ::testing::Test {
protected:
    void SetUp() override { reset(); }
    void TearDown() override { reset(); }
    // Runs before and after a test. The queue is cleared after the defaults are loaded, which also
    // drops anything the loading may have queued, and replacing the hooks keeps a test's lambda
    // from being called later.
    static void reset() {
        dc_load_defaults();
        dc_pending_writes().clear();
        dc_hooks = DcHooks{};
    }
};

// One step and its expected word. The type is not an input to the step; it only confirms that the
// address still has the type the row was written for.
struct StepCase {
    int kind, channel, code, type;
    uint16_t start;
    int delta, mode;
    uint16_t result;
};

// Each row writes its own start word, so rows do not depend on the result of the one before. A
// wrong slot type ends the helper and skips the remaining rows, but a wrong result only marks the
// row as failed. The function returns void because ASSERT_EQ needs that.
void expect_steps(const StepCase* cases, size_t count) {
    for (size_t i = 0; i < count; ++i) {
        const StepCase& c = cases[i];
        uint16_t slot = slot_of(c.kind, c.channel, c.code);
        ASSERT_EQ(slot_type(slot), c.type) << "code " << c.code;
        dc_store_raw(slot, c.start);
        EXPECT_EQ(val_step(slot, c.delta, c.mode), c.result)
            << "type " << c.type << " from " << c.start << " delta " << c.delta << " mode " << c.mode;
    }
}

constexpr int IN = KIND_INPUT;

}  // namespace

TEST_F(ValStep, GridTypes) {
    // A step goes to the neighbouring grid entry, and at either end the word stays as it is. A
    // delta of 0 counts as up. A start between entries lands on the grid: fader 1203 is 0.3 dB and
    // goes up to 0.7 dB, 1207. Crossing 100 Hz changes the encoding, from 102 down to 0x83DB,
    // which is 987 tenths. The threshold returns from 0x8005 to plain 0, never to a zero with the
    // sign bit set.
    const StepCase cases[] = {
        {IN, 0, 12, VAL_TYPE_FADER, 1200, 1, 0, 1207},
        {IN, 0, 12, VAL_TYPE_FADER, 0xC4B0, 1, 0, 0xC4B7},  // flags survive
        {IN, 0, 12, VAL_TYPE_FADER, 1200, 5, 0, 1207},      // one grid step whatever the delta
        {IN, 0, 12, VAL_TYPE_FADER, 1200, 0, 0, 1207},
        {IN, 0, 12, VAL_TYPE_FADER, 1200, -1, 0, 1194},
        {IN, 0, 12, VAL_TYPE_FADER, 1203, 1, 0, 1207},
        {IN, 0, 12, VAL_TYPE_FADER, 1300, 1, 0, 1300},
        {IN, 0, 12, VAL_TYPE_FADER, 0x8000, -1, 0, 0x8000},
        {IN, 0, 12, VAL_TYPE_FADER, 0, 1, 0, 100},     // -inf -> -110 dB
        {IN, 0, 13, VAL_TYPE_SEND, 1200, 1, 0, 1200},  // end of the send grid
        {IN, 0, 13, VAL_TYPE_SEND, 0xC4B0, 1, 0, 0xC4B0},
        {IN, 0, 33, VAL_TYPE_COMP_THRESHOLD, 0, -1, 0, 0x8005},
        {IN, 0, 33, VAL_TYPE_COMP_THRESHOLD, 0x807D, 1, 0, 0x8078},
        {IN, 0, 33, VAL_TYPE_COMP_THRESHOLD, 0x8005, 1, 0, 0},
        {IN, 0, 33, VAL_TYPE_COMP_THRESHOLD, 0x8320, -1, 0, 0x8320},
        {IN, 0, 30, VAL_TYPE_COMP_RATIO, 20, 1, 0, 25},
        {IN, 0, 30, VAL_TYPE_COMP_RATIO, 25, -1, 0, 20},
        {IN, 0, 30, VAL_TYPE_COMP_RATIO, 200, 1, 0, 200},
        {IN, 0, 39, VAL_TYPE_HPF_FREQ, 0x80C4, 1, 0, 0x80C5},
        {IN, 0, 39, VAL_TYPE_HPF_FREQ, 0x80C4, -1, 0, 0x80C4},
        {IN, 0, 39, VAL_TYPE_HPF_FREQ, 20000, 1, 0, 20000},
        {IN, 0, 41, VAL_TYPE_LPF_FREQ, 20000, 1, 0, 20600},
        {IN, 0, 41, VAL_TYPE_LPF_FREQ, 0x80C5, -1, 0, 0x80C5},
        {IN, 0, 43, VAL_TYPE_EQ_FREQ, 1019, 1, 0, 1050},
        {IN, 0, 43, VAL_TYPE_EQ_FREQ, 0x83E7, 1, 0, 102},
        {IN, 0, 43, VAL_TYPE_EQ_FREQ, 0x83DB, 1, 0, 102},
        {IN, 0, 43, VAL_TYPE_EQ_FREQ, 102, -1, 0, 0x83DB},
        {IN, 0, 43, VAL_TYPE_EQ_FREQ, 20000, 1, 0, 20000},
        {IN, 0, 44, VAL_TYPE_EQ_GAIN, 500, 1, 0, 501},
        {IN, 0, 44, VAL_TYPE_EQ_GAIN, 380, -1, 0, 380},
        {IN, 0, 44, VAL_TYPE_EQ_GAIN, 620, 1, 0, 620},
        {IN, 0, 45, VAL_TYPE_EQ_Q, 60, -1, 0, 60},
        {IN, 0, 45, VAL_TYPE_EQ_Q, 60, 1, 0, 64},
        {IN, 0, 45, VAL_TYPE_EQ_Q, 2808, 1, 0, 2808},
    };
    expect_steps(cases, std::size(cases));
}

TEST_F(ValStep, LevelFlagModes) {
    // For levels, mode 1 sets or clears bit 0x4000 and mode 2 bit 0x8000. A positive delta sets
    // the bit, and the level and the other flag stay: 0xC4B0 with mode 2 and delta -1 becomes
    // 0x44B0. An unknown mode changes nothing.
    const StepCase cases[] = {
        {IN, 0, 12, VAL_TYPE_FADER, 1200, 1, 2, 0x84B0},
        {IN, 0, 12, VAL_TYPE_FADER, 0x84B0, 0, 2, 1200},  // delta <= 0 clears
        {IN, 0, 12, VAL_TYPE_FADER, 0xC4B0, -1, 2, 0x44B0},
        {IN, 0, 13, VAL_TYPE_SEND, 1000, 1, 1, 0x4000 | 1000},
        {IN, 0, 13, VAL_TYPE_SEND, 0xC000 | 1000, -3, 1, 0x8000 | 1000},
        {IN, 0, 13, VAL_TYPE_SEND, 1000, 1, 3, 1000},  // unknown mode
    };
    expect_steps(cases, std::size(cases));
}

TEST_F(ValStep, LinearTypes) {
    // These types add their own step and are then held at their limits, without snapping to
    // multiples: attack 33 becomes 133, and 9950 stops at 10000. The gate threshold is stored
    // without its minus sign, so a step down raises the word from 0 to 1. An output delay of
    // 0xFFF6 is -10, below the range, so a step up from it ends at the minimum 0. The decay moves
    // through its list of values, 6 to 8 or 16 to 8.
    const StepCase cases[] = {
        {IN, 0, 6, VAL_TYPE_GATE_DECAY, 32, 1, 0, 32},
        {IN, 0, 6, VAL_TYPE_GATE_DECAY, 2, -1, 0, 2},
        {IN, 0, 6, VAL_TYPE_GATE_DECAY, 6, 1, 0, 8},
        {IN, 0, 6, VAL_TYPE_GATE_DECAY, 16, -1, 0, 8},
        {IN, 0, 6, VAL_TYPE_GATE_DECAY, 5, 1, 0, 6},
        {IN, 0, 7, VAL_TYPE_GATE_HOLD, 0, 1, 0, 50},
        {IN, 0, 7, VAL_TYPE_GATE_HOLD, 2000, 1, 0, 2000},
        {IN, 0, 5, VAL_TYPE_GATE_ATTACK, 3, -1, 0, 3},
        {IN, 0, 3, VAL_TYPE_GATE_THRESHOLD, 0, 1, 0, 0},
        {IN, 0, 3, VAL_TYPE_GATE_THRESHOLD, 0, -1, 0, 1},
        {IN, 0, 3, VAL_TYPE_GATE_THRESHOLD, 80, -1, 0, 80},
        {IN, 0, 31, VAL_TYPE_COMP_ATTACK, 30, 1, 0, 130},
        {IN, 0, 31, VAL_TYPE_COMP_ATTACK, 33, 1, 0, 133},
        {IN, 0, 31, VAL_TYPE_COMP_ATTACK, 9950, 1, 0, 10000},
        {IN, 0, 31, VAL_TYPE_COMP_ATTACK, 30, -1, 0, 30},
        {IN, 0, 32, VAL_TYPE_COMP_RELEASE, 100, 1, 0, 600},
        {IN, 0, 35, VAL_TYPE_COMP_GAIN, 1200, 1, 0, 1201},
        {IN, 0, 35, VAL_TYPE_COMP_GAIN, 1400, 1, 0, 1400},
        {IN, 0, 11, VAL_TYPE_PAN, 100, 1, 0, 101},
        {IN, 0, 11, VAL_TYPE_PAN, 100, -1, 0, 99},
        {IN, 0, 11, VAL_TYPE_PAN, 200, 1, 0, 200},
        {IN, 0, 11, VAL_TYPE_PAN, 0, -1, 0, 0},
        {IN, 0, 28, VAL_TYPE_IN_DELAY, 33, 1, 0, 34},
        {IN, 0, 28, VAL_TYPE_IN_DELAY, 100, 1, 0, 100},
        {IN, 0, 8, VAL_TYPE_INT60, 60, 1, 0, 60},   // linear up to 60, not along its grid
        {IN, 0, 8, VAL_TYPE_INT60, 63, -1, 0, 59},  // down from the 60 it shows
        {IN, 0, 42, VAL_TYPE_RAW, 65535, 1, 0, 65535},
        {IN, 0, 42, VAL_TYPE_RAW, 0, -1, 0, 0},
        {KIND_AUX, 0, 67, VAL_TYPE_OUT_DELAY, 5, 1, 0, 6},
        {KIND_AUX, 0, 67, VAL_TYPE_OUT_DELAY, 400, 1, 0, 400},
        {KIND_AUX, 0, 67, VAL_TYPE_OUT_DELAY, 0xFFF6, 1, 0, 0},
        {KIND_FX, 0, 211, VAL_TYPE_FX_TYPE, 32, 1, 0, 32},  // no wrap
        {KIND_FX, 0, 211, VAL_TYPE_FX_TYPE, 1, -1, 0, 1},
        {KIND_FX, 1, 211, VAL_TYPE_FX_TYPE, 16, 1, 0, 17},
    };
    expect_steps(cases, std::size(cases));
}

TEST_F(ValStep, SwitchAndFilterTypes) {
    // A switch takes the direction as its new state, and here a delta of 0 also means on. For
    // filter codes mode 0 changes the kind and mode 1 the slope: 8 goes to 20, the same kind at
    // 24dB instead of 12dB, and 12 goes round to 8, the first kind at the same slope. The unknown
    // code 99 still steps, to 9 or to 8 depending on the mode.
    const StepCase cases[] = {
        {IN, 0, 2, VAL_TYPE_SWITCH, 0, 1, 0, 1},      {IN, 0, 2, VAL_TYPE_SWITCH, 0, 0, 0, 1},
        {IN, 0, 2, VAL_TYPE_SWITCH, 1, -1, 0, 0},     {IN, 0, 2, VAL_TYPE_SWITCH, 7, 1, 0, 1},
        {IN, 0, 38, VAL_TYPE_HPF_SHAPE, 8, 1, 1, 20}, {IN, 0, 38, VAL_TYPE_HPF_SHAPE, 12, 1, 0, 8},
        {IN, 0, 40, VAL_TYPE_LPF_SHAPE, 99, 1, 0, 9}, {KIND_FX, 1, 187, VAL_TYPE_HPF_SHAPE, 99, 1, 1, 8},
    };
    expect_steps(cases, std::size(cases));
}

TEST_F(ValStep, EffectParametersMoveByTheWholeDeltaWithinTheirTypesRange) {
    struct Case {
        int channel, code;
        uint16_t fx_type, start;
        int delta;
        uint16_t result;
    };
    // Unlike the other types, the delta counts in full here. The upper limit belongs to the effect
    // type and the parameter: for type 6 code 212 ends at 68, so 60 + 20 gives 68. Types 0 and 33
    // leave the value alone. The INT_MAX and INT_MIN rows need an addition that cannot overflow
    // int, since 100 + INT_MAX does not fit.
    const Case cases[] = {
        {0, 212, 6, 60, 5, 65},        {0, 212, 6, 60, 20, 68},    {0, 212, 6, 5, -10, 0},
        {0, 212, 1, 0, 1, 1},          {0, 213, 1, 95, 3, 98},     {0, 213, 1, 99, 5, 100},
        {0, 212, 0, 5, 1, 5},  // effect type not known yet: the device's value stays
        {0, 213, 33, 5, -1, 5},        {1, 212, 16, 100, 20, 120}, {1, 212, 16, 100, INT_MAX, 127},
        {1, 212, 16, 100, INT_MIN, 0},
    };
    for (const Case& c : cases) {
        dc_store_raw(slot_of(KIND_FX, c.channel, 211), c.fx_type);
        dc_store_raw(slot_of(KIND_FX, 1 - c.channel, 211), 1);  // the other processor's type must not matter
        uint16_t slot = slot_of(KIND_FX, c.channel, c.code);
        dc_store_raw(slot, c.start);
        EXPECT_EQ(val_step(slot, c.delta, 0), c.result)
            << "fx " << c.channel << " type " << c.fx_type << " from " << c.start << " delta " << c.delta;
    }
}

TEST_F(ValStep, StoreWritesOnlyAChange) {
    // Static, so the lambda below can count without a capture. It is set to zero by hand because
    // it keeps its value when the test is repeated in one process.
    static int announced;
    announced = 0;
    dc_hooks.page_param_changed = [](uint16_t, uint16_t, int) { ++announced; };

    uint16_t fader = slot_of(IN, 2, 12);
    dc_store_raw(fader, 1200);
    // A real change must do three things: reach the store, be queued as a pending write and be
    // announced through the hook.
    EXPECT_EQ(val_step_and_store(fader, 1, 0), 1207);
    EXPECT_EQ(dc_get(fader), 1207);
    EXPECT_TRUE(dc_pending_writes().pending(fader));
    EXPECT_GT(announced, 0);

    uint16_t send = slot_of(IN, 2, 13);
    dc_store_raw(send, 1200);
    // Reset after the start value is written, so that only calls made by the step itself are
    // counted.
    announced = 0;
    // 1200 is the top of the send grid, so the step changes nothing and must neither queue a write
    // nor announce one.
    EXPECT_EQ(val_step_and_store(send, 1, 0), 1200);
    EXPECT_FALSE(dc_pending_writes().pending(send));
    EXPECT_EQ(announced, 0);
}
