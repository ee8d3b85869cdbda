/*
 * Feeds event frames to the surface and checks which entries act. The id of an entry picks a key,
 * fader or encoder, and its value carries the key code, level or signed step. Results are read
 * from the recorded hook calls and from the store.
 */
#include <string>
#include <vector>

#include "surface_fixture.h"

using Calls = std::vector<std::string>;

TEST_F(SurfaceTest, EncodersStepTheHeadphonesOrGoToThePage) {
    // Encoder 1 passes on only the direction, so 3 becomes 1 and 0xFFFE, which is -2, becomes -1;
    // encoder 4 passes the whole -2.
    events({{53 + 1, 3}, {53 + 1, 0xFFFE}, {53 + 4, 0xFFFE}, {53 + 0, 5}, {53 + 50, 1}});
    EXPECT_EQ(calls, (Calls{"phones 1", "popup show", "phones -1", "popup show", "encoder 4 -2", "encoder 0 5",
                            "encoder 50 1"}));
    calls.clear();
    page_shown = false;
    events({{53 + 1, 3}, {53 + 4, 1}});
    page_shown = true;
    panel_locked = true;
    events({{53 + 1, 3}, {53 + 4, 1}});
    EXPECT_TRUE(calls.empty());
}

TEST_F(SurfaceTest, EntriesOfOneFrameApplyInOrder) {
    dc_store_raw(slot_of(KIND_INPUT, 14, CODE_FADER), 0);
    dc_store_raw(slot_of(KIND_INPUT, 0, CODE_FADER), 0);
    // If the fader still used the old layer, 640 would go to input 0 instead of input 14.
    events({{1, 50}, {2, 640}});  // layer 1, then strip 0 of it
    EXPECT_EQ(scr_current_bank, 1);
    EXPECT_EQ(dc_get(slot_of(KIND_INPUT, 14, CODE_FADER)), 640);
    EXPECT_EQ(dc_get(slot_of(KIND_INPUT, 0, CODE_FADER)), 0);
}

TEST_F(SurfaceTest, MalformedOrForeignEntriesAreIgnored) {
    events({{0, 17}, {104, 5}, {0xFFFF, 0xFFFF}, {157, 1}});
    Bytes f = frame_with(96, {{1, 61}, {2, 100}});
    for (int len : {0, 5, 8}) surface_on_events(f.data(), len);  // no whole entry
    surface_on_events(nullptr, 20);
    surface_on_fader_ack(nullptr, 20);
    surface_on_fader_ack(f.data(), 8);
    // Ten bytes cut the second entry short, so its level 100 must not reach input 0.
    surface_on_events(f.data(), 10);  // the first entry only: mute all
    EXPECT_EQ(dc_get(slot_of(KIND_INPUT, 0, CODE_FADER)), dc_default(slot_of(KIND_INPUT, 0, CODE_FADER)));
    EXPECT_EQ(dc_get(slot_of(KIND_INPUT, 0, CODE_ON)), 0);
    EXPECT_TRUE(calls.empty());
}
