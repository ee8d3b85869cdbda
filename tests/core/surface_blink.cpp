/*
 * Checks the blinking of a scene key's lamp by stepping the driven clock 200 ms at a time. The lit
 * scene lamps are sampled after the steps and compared with a sequence worked out by hand.
 */
#include <vector>

#include "surface_fixture.h"

namespace {
std::vector<int> lit_scene_lamps() {
    std::vector<int> lit;
    for (int b = 88; b <= 93; ++b)
        if (lamp_is_on(b)) lit.push_back(b);
    return lit;
}
}  // namespace

TEST_F(SurfaceTest, SceneBlinkTogglesTheKeyLampThenShowsTheCurrentScene) {
    dc_store_raw(SLOT_CURRENT_SCENE, 4);
    lamps_refresh_all();
    key(55);               // call scene 2
    scene_blink_start(3);  // one blink at a time
    ASSERT_TRUE(scene_blink_running());
    std::vector<std::vector<int>> lamps;
    std::vector<bool> running;
    for (int step = 0; step < 26; ++step) {
        advance(200);
        lamps.push_back(lit_scene_lamps());
        running.push_back(scene_blink_running());
    }
    std::vector<std::vector<int>> expected_lamps;
    std::vector<bool> expected_running;
    // Odd counters show lamp 89, which is 88 + 1 for scene 2, and even ones are dark. Counting
    // from 25 down to 2 makes 24 steps; the 25th step ends the blink.
    for (int counter = 25; counter > 1; --counter) {
        expected_lamps.push_back(counter & 1 ? std::vector<int>{89} : std::vector<int>{});
        expected_running.push_back(true);
    }
    for (int step = 0; step < 2; ++step) {
        expected_lamps.push_back({91});  // the current scene again
        expected_running.push_back(false);
    }
    EXPECT_EQ(lamps, expected_lamps);
    EXPECT_EQ(running, expected_running);
}

TEST_F(SurfaceTest, SceneBlinkEndsDarkWithoutASceneOfTheKeys) {
    dc_store_raw(SLOT_CURRENT_SCENE, 9);
    // Indexes run from 0 to 5, so -1 and 6 start nothing.
    scene_blink_start(-1);
    scene_blink_start(6);
    EXPECT_FALSE(scene_blink_running());
    scene_blink_start(5);
    advance(200);
    EXPECT_EQ(lit_scene_lamps(), std::vector<int>{93});
    // With the first 200 ms this makes 25 steps, the whole blink.
    advance(24 * 200);
    EXPECT_FALSE(scene_blink_running());
    EXPECT_TRUE(lit_scene_lamps().empty());
}
