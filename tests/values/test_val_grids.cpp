/*
 * Checks the value grids, the ascending lists of display values that a control can land on, and
 * the search for the entry nearest to a given value. A type number selects a grid and its length,
 * and the search returns an index into that same grid. The input delay has a grid of its own,
 * reached through a separate function, because the lookup by type reports none for it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "values/val_grids.h"
#include "values/val_types.h"

TEST(ValFreqGrid, EntriesAsTabled) {
    struct Case {
        int index;
        float value;
    };
    const Case cases[] = {
        {0, 19.6f},      {1, 19.7f},      {2, 20.0f},      {3, 20.6f},     {4, 21.2f},      {5, 21.9f},
        {6, 22.5f},      {7, 23.2f},      {55, 95.8f},     {56, 98.7f},    {57, 102.0f},    {58, 105.0f},
        {100, 362.0f},   {135, 1019.0f},  {136, 1050.0f},  {200, 6963.0f}, {233, 18468.0f}, {234, 19022.0f},
        {235, 19593.0f}, {236, 20000.0f}, {237, 20600.0f},
    };
    for (const Case& c : cases) EXPECT_EQ(VAL_FREQ_GRID[c.index], c.value) << "index " << c.index;
}

TEST(ValFreqGrid, RisesAndKeepsItsResolution) {
    for (int i = 1; i < VAL_FREQ_GRID_COUNT; ++i) {
        float f = VAL_FREQ_GRID[i];
        ASSERT_GT(f, VAL_FREQ_GRID[i - 1]) << "index " << i;
        // These are the two resolutions the stored frequency word can hold, so a grid entry off
        // them could not be stored exactly. The tolerance absorbs float error: 98.7f times 10 is
        // not exactly 987.
        double units = f < 100 ? f * 10.0 : f;  // tenths below 100 Hz, whole Hz above
        ASSERT_NEAR(units, std::round(units), 1e-3) << "index " << i;
    }
}

TEST(ValGrids, GridOfEachType) {
    struct Case {
        int type, count;
        float first, last;
    };
    // The three frequency rows match windows of one 238-entry table: high-pass takes indices 0 to
    // 236, low-pass 1 to 237 and EQ 1 to 236. The send grid has the length of the fader grid up to
    // 0 dB, indices 0 to 48.
    const Case cases[] = {
        {VAL_TYPE_INT60, 61, 0, 60},
        {VAL_TYPE_COMP_THRESHOLD, 161, -80, 0},
        {VAL_TYPE_COMP_RATIO, 47, 1, 20},
        {VAL_TYPE_FADER, 61, -120, 10},
        {VAL_TYPE_SEND, 49, -120, 0},
        {VAL_TYPE_HPF_FREQ, 237, 19.6f, 20000},
        {VAL_TYPE_LPF_FREQ, 237, 19.7f, 20600},
        {VAL_TYPE_EQ_FREQ, 236, 19.7f, 20000},
        {VAL_TYPE_EQ_GAIN, 241, -12, 12},
        {VAL_TYPE_EQ_Q, 67, 0.6f, 28.076f},
    };
    for (const Case& c : cases) {
        const float* g = nullptr;
        ASSERT_EQ(val_grid_of_type(c.type, &g), c.count) << "type " << c.type;
        ASSERT_NE(g, nullptr);
        EXPECT_EQ(g[0], c.first) << "type " << c.type;
        EXPECT_EQ(g[c.count - 1], c.last) << "type " << c.type;
    }
    for (int type : {VAL_TYPE_RAW, VAL_TYPE_IN_DELAY, VAL_TYPE_GATE_DECAY, VAL_TYPE_FX_TYPE, 41, -1}) {
        // Starts from a valid pointer, so the null check below proves that the lookup clears it
        // for types without a grid.
        const float* g = VAL_Q_GRID.data();
        EXPECT_EQ(val_grid_of_type(type, &g), 0) << "type " << type;
        EXPECT_EQ(g, nullptr);
    }
}

TEST(ValGrids, InnerEntriesOfTheComputedGrids) {
    const float* g = nullptr;
    // The ratio rises by 0.1 up to 2.0 at index 10 and by 0.5 after it, so 20 is reached at index
    // 10 + 18 / 0.5 = 46.
    val_grid_of_type(VAL_TYPE_COMP_RATIO, &g);
    EXPECT_EQ(g[9], 1.9f);
    EXPECT_EQ(g[10], 2.0f);
    EXPECT_EQ(g[11], 2.5f);
    EXPECT_EQ(g[12], 3.0f);
    val_grid_of_type(VAL_TYPE_EQ_GAIN, &g);
    // Compared exactly: a grid built by adding 0.1 over and over would drift away from these
    // floats and from a true zero in the middle.
    EXPECT_EQ(g[119], -0.1f);
    EXPECT_EQ(g[120], 0.0f);
    EXPECT_EQ(g[121], 0.1f);
    val_grid_of_type(VAL_TYPE_COMP_THRESHOLD, &g);
    EXPECT_EQ(g[135], -12.5f);
    EXPECT_EQ(VAL_FADER_GRID[48], 0.0f);
    EXPECT_EQ(VAL_FADER_GRID[49], 0.7f);
}

TEST(ValGrids, NearestIndex) {
    struct Case {
        int type;
        double display;
        int index;
    };
    // Values outside a grid, and NaN, still give a valid index; only a type without a grid gives
    // -1. Between the fader entries 0.0 and 0.7 the border is 0.35, so 0.3 goes to 48 and 0.4 to
    // 49. Indices count from the start of the type's own grid, which is why 98.7 is 55 for EQ but
    // 56 in the full table.
    const Case cases[] = {
        {VAL_TYPE_FADER, -200, 0},
        {VAL_TYPE_FADER, -120, 0},
        {VAL_TYPE_FADER, 10, 60},
        {VAL_TYPE_FADER, 50, 60},
        {VAL_TYPE_FADER, 0, 48},
        {VAL_TYPE_FADER, 0.3, 48},
        {VAL_TYPE_FADER, 0.4, 49},
        {VAL_TYPE_COMP_THRESHOLD, -0.25, 160},  // a tie goes up
        {VAL_TYPE_COMP_THRESHOLD, -0.26, 159},
        {VAL_TYPE_COMP_RATIO, 2.25, 11},
        {VAL_TYPE_COMP_RATIO, 2.24, 10},
        {VAL_TYPE_INT60, 5.4, 5},
        {VAL_TYPE_INT60, 63, 60},
        {VAL_TYPE_EQ_FREQ, 19.6, 0},
        {VAL_TYPE_EQ_FREQ, 99.9, 55},  // 98.7 is nearer than 102
        {VAL_TYPE_LPF_FREQ, 20599, 236},
        {VAL_TYPE_FADER, std::numeric_limits<double>::quiet_NaN(), 0},
        {VAL_TYPE_RAW, 5, -1},
        {VAL_TYPE_IN_DELAY, 1, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(val_nearest_index(c.type, c.display), c.index) << "type " << c.type << " display " << c.display;
}

TEST(ValGrids, DelayGrid) {
    int n = 0;
    const float* g = val_delay_grid(&n);
    ASSERT_EQ(n, 101);
    EXPECT_EQ(g[0], 0.0f);
    EXPECT_EQ(g[25], 2.5f);
    EXPECT_EQ(g[33], 3.3f);
    EXPECT_EQ(g[100], 10.0f);
}
