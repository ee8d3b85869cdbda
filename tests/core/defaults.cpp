/*
 * Checks the table that dc_build_defaults fills, one 16-bit value per slot. Channel blocks are
 * compared by kind, channel and code: parse_codes expands a compact text list and expect_kind
 * applies it to the first channels of a kind. Slots outside those blocks are compared by absolute
 * number against an expected array. The fixture builds the table afresh for each of its tests,
 * while the last test passes a short heap buffer of its own.
 */
#include "core/defaults.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "core/dc_store.h"
#include "core/slot_address.h"
#include "core/slots.h"

namespace {

// Expected defaults per code, written as "code:value" or "first-last:value".
std::vector<std::pair<int, int>> parse_codes(const std::string& text) {
    std::vector<std::pair<int, int>> out;
    std::istringstream in(text);
    std::string item;
    while (in >> item) {
        size_t colon = item.find(':');
        // A dash counts only when it stands before the colon. Without one, find returns npos,
        // which is larger than the colon's position, so "2:1" gives first = last = 2, while
        // "7-8:0" gives (7, 0) and (8, 0).
        size_t dash = item.find('-');
        int first = std::stoi(item.substr(0, dash < colon ? dash : colon));
        int last = dash < colon ? std::stoi(item.substr(dash + 1, colon - dash - 1)) : first;
        // Base 0 reads both decimal and 0x values. A decimal value must not start with a zero, or
        // it would be read as octal.
        int value = int(std::strtol(item.c_str() + colon + 1, nullptr, 0));
        for (int c = first; c <= last; ++c) out.emplace_back(c, value);
    }
    return out;
}

// Appends EQ bands of (7, frequency, 500, 100) from a first code.
std::string bands(int first, std::initializer_list<int> freqs) {
    std::string s;
    for (int f : freqs) {
        // The leading space lets the result be appended straight to a code list. Each band takes
        // four codes, so four frequencies from code 42 fill 42 to 57 and the caller's list goes on
        // at 58.
        s += " " + std::to_string(first) + ":7 " + std::to_string(first + 1) + ":" + std::to_string(f) + " " +
             std::to_string(first + 2) + ":500 " + std::to_string(first + 3) + ":100";
        first += 4;
    }
    return s;
}

struct Defaults : ::testing::Test {
    uint16_t d[DC_SLOT_COUNT];
    void SetUp() override { dc_build_defaults(d, DC_SLOT_COUNT); }
    void expect_kind(int kind, int channels, const std::string& codes) {
        // ASSERT_EQ leaves only this helper, so a mismatch ends this list but the calling test
        // goes on with its next check.
        for (auto [code, value] : parse_codes(codes))
            for (int c = 0; c < channels; ++c)
                ASSERT_EQ(d[slot_of(kind, c, code)], value) << "kind " << kind << " ch " << c << " code " << code;
    }
};

}  // namespace

TEST_F(Defaults, Inputs) {
    // Inputs 24 and 25 differ in codes 22 and 21; they are checked separately.
    std::string common =
        "0-1:0 2:1 3:80 4:128 5:3 6:2 7-8:0 9-10:1 11:100 12-20:0 23-26:0 27:1 28:0 29:1 30:10 "
        "31:100 32:5000 33-34:0 35:1200 36-37:1 38:20 39:0x80C4 40:21 41:20600" +
        bands(42, {0x8320, 400, 2500, 12000}) + " 58:7 59:20000 60:500 61:100";
    expect_kind(KIND_INPUT, 26, common);
    // Covers channels 0 to 23; the two after them are the exceptions checked below.
    expect_kind(KIND_INPUT, 24, "21:1200 22:1200");
    EXPECT_EQ(d[slot_of(1, 24, 21)], 1200);
    EXPECT_EQ(d[slot_of(1, 24, 22)], 0);
    EXPECT_EQ(d[slot_of(1, 25, 21)], 0);
    EXPECT_EQ(d[slot_of(1, 25, 22)], 1200);
}

TEST_F(Defaults, AuxAndMain) {
    std::string codes =
        "63-64:1 65:0 66:1 67:0 68:1 69:10 70:100 71:5000 72:0 73:1200 76-78:1 79:20 80:0x80C4 "
        "81:21 82:20600" +
        bands(83, {0x8276, 150, 400, 1000, 2500, 6300, 16000, 0x80FA, 0x8190, 0x8276, 100,
                   163,    250, 400, 630,  1000, 1600, 2500,  4000,   6300,   10000,  12000});
    expect_kind(KIND_AUX, 10, codes);
    expect_kind(KIND_AUX, 8, "62:0 74-75:0");
    EXPECT_EQ(d[slot_of(3, 8, 62)], 1200);
    EXPECT_EQ(d[slot_of(3, 9, 62)], 1200);
    EXPECT_EQ(d[slot_of(3, 8, 74)], 1200);
    EXPECT_EQ(d[slot_of(3, 8, 75)], 0);
    EXPECT_EQ(d[slot_of(3, 9, 74)], 0);
    EXPECT_EQ(d[slot_of(3, 9, 75)], 1200);
}

TEST_F(Defaults, EffectsAndGroups) {
    expect_kind(KIND_FX, 2,
                "171:0 172:1 173-180:0 181-182:1200 183-184:0 185-186:1 187:20 188:0x80C4 189:21 190:20600" +
                    bands(191, {0x8320, 400, 2500, 12000, 20000}) + " 212:30 213:78 214-215:0");
    EXPECT_EQ(d[slot_of(2, 0, 211)], 1);
    EXPECT_EQ(d[slot_of(2, 1, 211)], 17);
    expect_kind(KIND_DCA, 4, "217-225:0");
    expect_kind(KIND_MUTE_GROUP, 4, "226-230:0");
    expect_kind(KIND_PHANTOM_GROUP, 4, "231-233:0");
}

TEST_F(Defaults, SystemSlots) {
    // The later set calls overwrite parts of the zero ranges, so the ranges have to be laid down
    // first.
    std::vector<int> expected(DC_SLOT_COUNT, -1);  // -1: a channel block, checked above
    auto set = [&](int first, int last, int v) {
        for (int s = first; s <= last; ++s) expected[s] = v;
    };
    for (auto [first, last] : {std::pair{0, 63}, {2766, 2862}, {2953, 2982}, {3019, 3020}, {3041, 3041}, {3054, 3412}})
        set(first, last, 0);
    set(2, 53, 0x8080);
    set(2766, 2766, 100);
    set(2767, 2767, 1200);
    set(2771, 2771, 1000);
    set(2772, 2772, 800);
    set(2773, 2782, 1200);
    // Two runs of 16 slots, 2783 to 2798 and 2799 to 2814, each counting from 1 to 16.
    for (int i = 0; i < 16; ++i) set(2783 + i, 2783 + i, i + 1), set(2799 + i, 2799 + i, i + 1);
    set(2815, 2846, 50);
    set(2847, 2862, 1);
    set(3061, 3062, 1);
    for (int f = 0; f < 2; ++f)
        for (int n = 0; n < 16; ++n) {
            // Sixteen entries of five slots, starting right after the table at 3090 to 3169; the
            // second unit's copy lies 161 slots higher, from 3331.
            int second = 3170 + 161 * f + 5 * n;
            set(second, second, 1);
            set(second + 2, second + 2, 78);
        }
    for (int s = 0; s < DC_SLOT_COUNT; ++s) {
        if (expected[s] < 0) continue;
        // These two ranges, 16 * 5 slots each, are left to the next test, which checks limits
        // instead of exact values for some of them.
        bool preset_table = (s >= 3090 && s <= 3169) || (s >= 3251 && s <= 3330);
        if (preset_table) continue;
        ASSERT_EQ(d[s], expected[s]) << "slot " << s;
    }
    // Unregistered codes inside channel blocks have defaults too.
    EXPECT_EQ(d[slot_of(1, 0, 4)], 128);
    EXPECT_EQ(d[slot_of(3, 0, 111)], 7);
}

TEST_F(Defaults, EffectPresetTablesHoldTypeAndParametersInRange) {
    for (int f = 0; f < 2; ++f)
        for (int n = 0; n < 16; ++n) {
            // The slot at s + 1 is not compared. For f = 1 and n = 15 the entry starts at 3090 +
            // 161 + 75 = 3326 and ends at 3330.
            int s = 3090 + 161 * f + 5 * n;
            EXPECT_EQ(d[s], n + 1);
            EXPECT_LE(d[s + 2], 100);
            EXPECT_EQ(d[s + 3], 0);
            EXPECT_EQ(d[s + 4], 0);
        }
    EXPECT_EQ(d[3089], 0);
    EXPECT_EQ(d[3250], 0);
}

TEST(DefaultsBuffer, WritesBeyondCountAreSkipped) {
    uint16_t* heap = new uint16_t[10];
    dc_build_defaults(heap, 10);  // ASan reports any write past the 10 values
    // Slots 1 and 9 lie on either side of the start of the 0x8080 run at slot 2, so a short buffer
    // must still get the usual values.
    EXPECT_EQ(heap[1], 0);
    EXPECT_EQ(heap[9], 0x8080);
    delete[] heap;
}
