/*
 * Checks which lamps are lit for a given layer, view and store content, and when the lamp words
 * are sent. A refresh works out the lamps at once and sends them 50 ms later. A store change waits
 * 50 ms for the recomputing and another 50 ms for the sending. The tests start from a quiet mixer,
 * so that a lit lamp can be traced to one setting.
 */
#include <algorithm>
#include <vector>

#include "surface_fixture.h"

namespace {

// Every channel unmuted, no solo, no current scene.
void quiet_mixer() {
    const struct { int kind, count; } kinds[] = {{KIND_INPUT, INPUT_COUNT}, {KIND_FX, FX_COUNT}, {KIND_AUX, AUX_COUNT}};
    for (auto k : kinds)
        for (int c = 0; c < k.count; ++c) {
            dc_store_raw(slot_of(k.kind, c, CODE_ON), 1);
            // solo_slot also finds the solo of main R, which sits in its second code. If it stayed
            // set after its table case, lamp 81 would be lit in the next one.
            dc_store_raw(solo_slot(k.kind, c), 0);
        }
    dc_store_raw(SLOT_CURRENT_SCENE, 0);
}

std::vector<int> lit_lamps() {
    std::vector<int> lit;
    for (int b = 0; b < LAMP_COUNT; ++b)
        if (lamp_is_on(b)) lit.push_back(b);
    return lit;
}

// lit_lamps returns ascending numbers, while the table lists lamps in groups; sorting makes the
// two comparable.
std::vector<int> sorted(std::vector<int> v) {
    std::sort(v.begin(), v.end());
    return v;
}

Entries words_of(const std::vector<int>& lamps) {
    Entries e;
    for (int k = 0; k < LAMP_WORDS; ++k) e.emplace_back(157 + k, 0);
    // Sixteen lamps share a word: lamp 37 is bit 5 of word 2, which has id 159. Words without a
    // lit lamp stay in the list as 0.
    for (int b : lamps) e[b / 16].second = uint16_t(e[b / 16].second | 1u << (b % 16));
    return e;
}

}  // namespace

class SurfaceLampTest : public SurfaceTest {
protected:
    void SetUp() override {
        SurfaceTest::SetUp();
        quiet_mixer();
    }
};

TEST_F(SurfaceLampTest, RulesByLayerScreenAndStore) {
    // Strip lamps repeat every three: 35 + 3s for select, 36 + 3s for solo and 37 + 3s for mute.
    // Input 15 on layer 1 is strip 1, so its mute lamp is 40, and the solo of input 16 is 36 + 6 =
    // 42. The mains count as strips 14 and 15, which gives 36 + 45 = 81 for the solo of main R.
    const struct {
        const char* name;
        int layer;
        SurfaceShown shown;
        bool locked, popup;
        void (*setup)();
        // Layers 0 to 4 light 83 + layer, and scenes 1 to 6 light 87 + scene. Layer 5 adds no
        // lamp, so it suits the cases about scenes and views.
        std::vector<int> lit;
    } cases[] = {
        {"layer 0", 0, {}, false, false, [] {}, {83, 102, 96, 99}},
        {"layer 1 mutes and solos",
         1,
         {},
         false,
         false,
         [] {
             dc_store_raw(slot_of(KIND_INPUT, 15, CODE_ON), 0);
             dc_store_raw(slot_of(KIND_INPUT, 16, CODE_SOLO), 1200);
             dc_store_raw(slot_of(KIND_INPUT, 17, CODE_SOLO), 0x4000 | 1200);  // off: not active
             dc_store_raw(slot_of(KIND_INPUT, 18, CODE_SOLO), 0x8000);         // no level
             dc_store_raw(slot_of(KIND_INPUT, 13, CODE_ON), 0);                // layer 0
         },
         {84, 101, 95, 98, 40, 42}},
        {"layer 2 FX",
         2,
         {},
         false,
         false,
         [] { dc_store_raw(slot_of(KIND_FX, 0, CODE_ON), 0); },
         {85, 100, 94, 97, 43}},
        {"layer 3 main R as strip 9, its solo in its second code",
         3,
         {},
         false,
         false,
         [] { dc_store_raw(slot_of(KIND_AUX, MAIN_R, 75), 0x8000 | 5); },
         {86, 102, 96, 99, 100, 94, 97, 63, 81}},
        {"layer 4 main L",
         4,
         {},
         false,
         false,
         [] { dc_store_raw(slot_of(KIND_AUX, MAIN_L, CODE_ON), 0); },
         {87, 101, 95, 98, 100, 94, 97, 79}},
        {"layer 5", 5, {}, false, false, [] {}, {}},
        {"scene 3", 5, {}, false, false, [] { dc_store_raw(SLOT_CURRENT_SCENE, 3); }, {90}},
        {"scene 7", 5, {}, false, false, [] { dc_store_raw(SLOT_CURRENT_SCENE, 7); }, {}},
        {"locked", 5, {VIEW_SETTINGS, 0, 0}, true, false, [] {}, {123}},
        {"input editor on the layer", 1, {VIEW_EDITOR, KIND_INPUT, 15}, false, false, [] {}, {84, 101, 95, 98, 38}},
        {"input editor off the layer", 0, {VIEW_EDITOR, KIND_INPUT, 15}, false, false, [] {}, {83, 102, 96, 99}},
        {"output editor main R", 5, {VIEW_EDITOR, KIND_AUX, MAIN_R}, false, false, [] {}, {80}},
        {"output editor main L in layer 3",
         3,
         {VIEW_EDITOR, KIND_AUX, MAIN_L},
         false,
         false,
         [] {},
         {86, 102, 96, 99, 100, 94, 97, 77}},
        {"output editor AUX 3 in layer 3",
         3,
         {VIEW_EDITOR, KIND_AUX, 3},
         false,
         false,
         [] {},
         {86, 102, 96, 99, 100, 94, 97, 44}},
        {"output editor AUX 3 in layer 0", 0, {VIEW_EDITOR, KIND_AUX, 3}, false, false, [] {}, {83, 102, 96, 99}},
        {"FX editor in layer 2", 2, {VIEW_EDITOR, KIND_FX, 1}, false, false, [] {}, {85, 100, 94, 97, 44}},
        {"settings", 5, {VIEW_SETTINGS, 0, 0}, false, false, [] {}, {7}},
        {"player", 5, {VIEW_PLAYER, 0, 0}, false, false, [] {}, {3}},
        {"headphone popup", 5, {}, false, true, [] {}, {6}},
    };
    for (const auto& c : cases) {
        // Undoes what the previous case stored; it has to come before this case's own setup.
        quiet_mixer();
        scr_current_bank = c.layer;
        shown = c.shown;
        panel_locked = c.locked;
        popup_shown = c.popup;
        c.setup();
        lamps_refresh_all();
        EXPECT_EQ(lit_lamps(), sorted(c.lit)) << c.name;
    }
}

TEST_F(SurfaceLampTest, NeverSentWithoutLocalDeviceOrTakeover) {
    dc_store_raw(slot_of(KIND_INPUT, 0, CODE_ON), 0);
    lamps_refresh_all();
    lamp_set(120, true);
    advance(500);
    EXPECT_TRUE(lamp_is_on(37));
    EXPECT_TRUE(lamp_is_on(120));
    EXPECT_TRUE(sent().empty());
}

TEST_F(SurfaceLampTest, RefreshSendsEveryWordAfter50Ms) {
    for (bool* driven : {&app_flags.local_device, &app_flags.surface_takeover}) {
        app_flags = AppFlags{};
        *driven = true;
        // Clears the lamps left from the first round, since each flag has to be enough by itself.
        surface_init();
        dc_store_raw(slot_of(KIND_INPUT, 0, CODE_ON), 0);
        dc_store_raw(slot_of(KIND_INPUT, 13, CODE_SOLO), 1200);
        dc_store_raw(slot_of(KIND_AUX, MAIN_R, CODE_ON), 0);
        lamps_refresh_all();
        advance(40);
        EXPECT_TRUE(sent_surface_frames().empty());
        advance(10);
        // One frame carries all the words, those with 0 included. Strip 0 mute is 37, strip 13
        // solo is 36 + 39 = 75 and main R mute is 37 + 45 = 82.
        EXPECT_EQ(sent_surface_frames(), (std::vector<Entries>{words_of({83, 102, 96, 99, 37, 75, 82})}));
        advance(500);
        EXPECT_TRUE(sent_surface_frames().empty());
    }
}

TEST_F(SurfaceLampTest, StoreChangesRecomputeAndSendOnlyChangedWords) {
    app_flags.local_device = true;
    shown = {VIEW_EDITOR, KIND_INPUT, 0};
    lamps_refresh_all();
    advance(100);
    // Drains the full refresh, so that only the later changes are seen.
    sent();
    // No refresh follows, so lamp 35 of the editor stays lit and its word counts as unchanged.
    shown = {};

    dc_set_notify(slot_of(KIND_INPUT, 5, CODE_ON), 0);  // strip 5 mute: lamp 52
    dc_set_notify(slot_of(KIND_INPUT, 6, CODE_ON), 0);  // lamp 55, same word
    advance(50);
    EXPECT_TRUE(lamp_is_on(52));
    EXPECT_TRUE(lamp_is_on(55));
    EXPECT_TRUE(sent_surface_frames().empty());
    advance(50);
    // Bits 4 and 7 make 0x90 in word 3, whose id is 157 + 3 = 160. Both changes share this one
    // entry.
    uint16_t word3 = uint16_t(1u << (52 - 48) | 1u << (55 - 48));
    EXPECT_EQ(sent_surface_frames(), (std::vector<Entries>{Entries{{160, word3}}}));

    // A select lamp only switches on: it stays lit until the next refresh.
    EXPECT_TRUE(lamp_is_on(35));
    lamps_refresh_all();
    EXPECT_FALSE(lamp_is_on(35));
}

TEST_F(SurfaceLampTest, InitClearsLampsAndStopsTheirTimers) {
    app_flags.local_device = true;
    lamp_set(LAMP_COUNT, true);  // out of range: ignored
    lamp_set(-1, true);
    EXPECT_FALSE(lamp_is_on(LAMP_COUNT));
    dc_set_notify(slot_of(KIND_INPUT, 0, CODE_ON), 0);
    lamps_refresh_all();
    // A recomputing and a send are both waiting now. Input 0 is still muted in the store, so a
    // timer that survived would light lamp 37 again.
    surface_init();
    advance(500);
    EXPECT_TRUE(lit_lamps().empty());
    EXPECT_TRUE(sent().empty());
}
