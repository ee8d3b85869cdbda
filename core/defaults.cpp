/*
 * Fills a buffer with the built-in value of each slot. dc_build_defaults zeroes the buffer and
 * then runs one builder each for inputs, aux channels, FX and system slots, so a slot no builder
 * touches stays 0. Inside a builder the common table goes in first and the exceptions of single
 * channels after it, so that order has to stay.
 */
#include "defaults.h"

#include <initializer_list>

#include "level_bits.h"
#include "slot_address.h"
#include "slot_info.h"
#include "slots.h"

namespace {

// Borrows the caller's array and its length. All writes pass through put, which drops an index
// outside the array, so a short buffer is filled as far as it reaches.
struct Buffer {
    uint16_t* values;
    int count;
    void put(int slot, uint16_t v) const {
        if (slot >= 0 && slot < count) values[slot] = v;
    }
    // Both ends are included: 2773 to 2782 sets ten slots. A last below first sets none, which
    // covers a count of 0.
    void fill(int first, int last, uint16_t v) const {
        for (int s = first; s <= last; ++s) put(s, v);
    }
};

// EQ bands: groups of (band code, frequency, gain 0 dB, Q 1.00) from a first code.
void put_eq_bands(const Buffer& b, int kind, int channel, int first_code, const uint16_t* freqs, int bands) {
    for (int i = 0; i < bands; ++i) {
        // Each band takes four codes. Five bands from code 42 fill 42 to 61, and 22 bands from
        // code 83 fill 83 to 170, ending just before the FX codes at 171.
        int code = first_code + 4 * i;
        const uint16_t band[4] = {7, freqs[i], 500, 100};
        for (int k = 0; k < 4; ++k) b.put(slot_of(kind, channel, code + k), band[k]);
    }
}

void put_codes(const Buffer& b, int kind, int channel, int first_code, const uint16_t* values, int n) {
    for (int i = 0; i < n; ++i) b.put(slot_of(kind, channel, first_code + i), values[i]);
}

void put_inputs(const Buffer& b) {
    // The position in the table is the code, so entries 21 and 22 are the two level words that the
    // DIGI exceptions below set to 0.
    static constexpr uint16_t codes[42] = {
        0,    0,    1, 80, 128, 3, 2, 0, 0, 1,  1,   100,  0, 0, 0,    0, 0, 0,  0,      0,  0,
        1200, 1200, 0, 0,  0,   0, 1, 0, 1, 10, 100, 5000, 0, 0, 1200, 1, 1, 20, 0x80C4, 21, 20600,
    };
    static constexpr uint16_t eq[5] = {0x8320, 400, 2500, 12000, 20000};
    for (int c = 0; c < INPUT_COUNT; ++c) {
        put_codes(b, KIND_INPUT, c, 0, codes, 42);
        put_eq_bands(b, KIND_INPUT, c, 42, eq, 5);
    }
    // The left half of DIGI feeds only main L, the right half only main R.
    b.put(slot_of(KIND_INPUT, DIGI_LEFT, 22), 0);
    b.put(slot_of(KIND_INPUT, DIGI_RIGHT, 21), 0);
}

void put_aux(const Buffer& b) {
    static constexpr uint16_t codes[21] = {0,    1, 1, 0, 1, 0, 1,  10,     100, 5000, 0,
                                           1200, 0, 0, 1, 1, 1, 20, 0x80C4, 21,  20600};
    static constexpr uint16_t eq[22] = {0x8276, 150, 400, 1000, 2500, 6300, 16000, 0x80FA, 0x8190, 0x8276, 100,
                                        163,    250, 400, 630,  1000, 1600, 2500,  4000,   6300,   10000,  12000};
    for (int c = 0; c < AUX_COUNT; ++c) {
        put_codes(b, KIND_AUX, c, 62, codes, 21);
        put_eq_bands(b, KIND_AUX, c, 83, eq, 22);
    }
    for (int c : {MAIN_L, MAIN_R}) b.put(slot_of(KIND_AUX, c, CODE_AUX_FADER), LEVEL_UNITY);
    // The table leaves codes 74 and 75 at 0 for each aux (entries 12 and 13). Each main channel
    // then gets unity on just one of them.
    b.put(slot_of(KIND_AUX, MAIN_L, 74), LEVEL_UNITY);
    b.put(slot_of(KIND_AUX, MAIN_R, 75), LEVEL_UNITY);
}

void put_fx(const Buffer& b) {
    static constexpr uint16_t codes[20] = {0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 1200, 1200, 0, 0, 1, 1, 20, 0x80C4, 21, 20600};
    static constexpr uint16_t eq[5] = {0x8320, 400, 2500, 12000, 20000};
    // The second row starts with type 17 because the live type counts on from the first bank of
    // 16. The preset tables hold 1 to 16 for both processors.
    static constexpr uint16_t effect[2][5] = {{1, 30, 78, 0, 0}, {17, 30, 78, 0, 0}};
    for (int c = 0; c < FX_COUNT; ++c) {
        put_codes(b, KIND_FX, c, 171, codes, 20);
        put_eq_bands(b, KIND_FX, c, 191, eq, 5);
        put_codes(b, KIND_FX, c, CODE_FX_TYPE, effect[c], 5);
    }
}

// Presets of the 16 effect buttons of each processor: (effect type 1..16, param 1, param 2);
// each is followed by two unused slots, and the second table of a processor holds (1, 0, 78, 0, 0).
constexpr uint16_t fx_presets[2][16][3] = {
    {{1, 30, 78},
     {2, 10, 12},
     {3, 15, 18},
     {4, 20, 15},
     {5, 25, 20},
     {6, 50, 40},
     {7, 60, 35},
     {8, 80, 30},
     {9, 100, 40},
     {10, 60, 30},
     {11, 5, 50},
     {12, 32, 50},
     {13, 10, 50},
     {14, 8, 60},
     {15, 6, 50},
     {16, 5, 60}},
    {{1, 30, 78},
     {2, 10, 12},
     {3, 15, 18},
     {4, 20, 15},
     {5, 25, 20},
     {6, 50, 40},
     {7, 60, 35},
     {8, 80, 30},
     {9, 100, 40},
     {10, 10, 40},
     {11, 5, 50},
     {12, 12, 50},
     {13, 6, 50},
     {14, 20, 40},
     {15, 30, 50},
     {16, 100, 40}},
};

void put_system(const Buffer& b) {
    // 0x80 is -128 as a signed byte, so both halves of the word read as silence: at unity fader
    // meter_level_db clamps it to -120.
    b.fill(SLOT_METER_FIRST, SLOT_METER_LAST, 0x8080);
    b.put(2766, 100);
    b.put(SLOT_PHONES_LEVEL, LEVEL_UNITY);
    b.put(2771, 1000);
    b.put(2772, 800);
    b.fill(2773, 2782, LEVEL_UNITY);
    // Record routing: 1..16, 1..16, 32 x 50, 16 x 1.
    for (int i = 0; i < 16; ++i) b.put(2783 + i, uint16_t(i + 1)), b.put(2799 + i, uint16_t(i + 1));
    b.fill(2815, 2846, 50);
    b.fill(2847, 2862, 1);
    b.put(SLOT_FX_PRESET, 1);
    b.put(SLOT_FX_PRESET + 1, 1);
    for (int f = 0; f < FX_COUNT; ++f) {
        // Processor 0 has its buttons at 3090 to 3169 and the second table at 3170 to 3249.
        // Processor 1 starts at 3251. Button 3 of processor 0 (n = 2) starts at 3100.
        int presets = 3090 + 161 * f;
        for (int n = 0; n < 16; ++n) {
            for (int k = 0; k < 3; ++k) b.put(presets + 5 * n + k, fx_presets[f][n][k]);
            const uint16_t stored[5] = {1, 0, 78, 0, 0};
            for (int k = 0; k < 5; ++k) b.put(presets + 80 + 5 * n + k, stored[k]);
        }
    }
}

}  // namespace

void dc_build_defaults(uint16_t* buffer, int count) {
    Buffer b{buffer, count};
    b.fill(0, count - 1, 0);
    put_inputs(b);
    put_aux(b);
    put_fx(b);
    put_system(b);
}
