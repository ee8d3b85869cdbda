/*
 * Checks both directions of the faders: moves reported by the surface are written to the store,
 * and store changes become motor commands. Reported moves use id 2 + index and motor commands 104
 * + index, with the mains at 14 and 15. The tests call surface_send_faders by hand while stepping
 * the clock, then read the frames from the device socket. Motor commands need surface_takeover,
 * which is off by default here.
 */
#include <vector>

#include "core/channel_links.h"
#include "surface_fixture.h"

TEST_F(SurfaceTest, FaderIndexOfSlotsByLayer) {
    const struct {
        int layer;
        uint16_t slot;
        int index;
    } cases[] = {
        {0, fader_slot(KIND_INPUT, 5), 5},    {0, fader_slot(KIND_INPUT, 14), -1},
        {1, fader_slot(KIND_INPUT, 14), 0},   {1, fader_slot(KIND_INPUT, 25), 11},
        {1, fader_slot(KIND_INPUT, 13), -1},  {2, fader_slot(KIND_FX, 0), 2},
        {2, fader_slot(KIND_FX, 1), 3},       {2, fader_slot(KIND_INPUT, 0), -1},
        {3, fader_slot(KIND_AUX, 3), 3},      {3, fader_slot(KIND_AUX, 7), 7},
        {0, SLOT_MAIN_L_FADER, FADER_MAIN_L}, {3, SLOT_MAIN_L_FADER, FADER_MAIN_L},
        {5, SLOT_MAIN_R_FADER, FADER_MAIN_R}, {4, fader_slot(KIND_INPUT, 0), -1},
        {0, on_slot(KIND_INPUT, 0), -1},      {3, solo_slot(KIND_AUX, 3), -1},
        {4, fader_slot(KIND_DCA, 0), -1},     {0, 5000, -1},
    };
    // Layer 1 starts at input 14, so input 25 has index 25 - 14 = 11, while layer 2 puts FX 0 on
    // strip 2. The mains keep their index even in layer 5. A slot that is not on the layer, or is
    // no fader, gives -1.
    for (const auto& c : cases) {
        scr_current_bank = c.layer;
        EXPECT_EQ(surface_fader_index(c.slot), c.index) << "layer " << c.layer << " slot " << c.slot;
    }
}

TEST_F(SurfaceTest, FaderMoveWritesTheLevelKeepingFlagsAndIsNotSentBack) {
    app_flags.surface_takeover = true;
    scr_current_bank = 3;
    aux_link_set(2, true);
    dc_store_raw(fader_slot(KIND_AUX, 3), 0x8000 | 300);
    // Drops whatever the linking may have queued, so that the pending write checked below comes
    // from the move.
    dc_forget_pending();
    events({{2 + 3, 1200}});
    EXPECT_EQ(dc_get(fader_slot(KIND_AUX, 3)), 0x8000 | 1200);
    EXPECT_EQ(dc_get(fader_slot(KIND_AUX, 2)), 0x8000 | 1200);  // linked partner
    EXPECT_TRUE(write_pending(fader_slot(KIND_AUX, 3)));
    // 400 ms is long enough for all four sends of a motor command. One for the moved strip itself
    // would show up as id 107.
    for (int tick = 0; tick < 20; ++tick, now += 20) surface_send_faders();
    std::vector<uint16_t> ids;
    for (const Entries& f : sent_surface_frames())
        for (auto [id, value] : f) ids.push_back(id);
    EXPECT_EQ(ids, (std::vector<uint16_t>(4, 104 + 2)));  // only the partner's motor moves
}

TEST_F(SurfaceTest, FaderMoveTargets) {
    scr_current_bank = 1;
    dc_store_raw(SLOT_MAIN_L_FADER, 0x4000);
    dc_store_raw(SLOT_MAIN_R_FADER, 0);
    // Ids 18 and 52 lie between the last fader, id 17, and the first encoder, id 53, so only three
    // of the five entries are announced.
    events({{2 + 15, 900}, {2 + 14, 0xC000 | 700}, {2 + 0, 1000}, {2 + 16, 1000}, {2 + 50, 1000}});
    EXPECT_EQ(dc_get(SLOT_MAIN_R_FADER), 900);
    EXPECT_EQ(dc_get(SLOT_MAIN_L_FADER), 0x4000 | 700);  // the reported flag bits are not taken
    EXPECT_EQ(dc_get(fader_slot(KIND_INPUT, 14)) & LEVEL_MASK, 1000);
    EXPECT_EQ(announced.size(), 3u);

    panel_locked = true;
    events({{2 + 15, 100}});
    EXPECT_EQ(dc_get(SLOT_MAIN_R_FADER), 900);
}

TEST_F(SurfaceTest, MotorFaderIsSentFourTimesUntilAcknowledged) {
    app_flags.surface_takeover = true;
    // The flag bit 0x4000 stays out of the command; only the level 1100 is sent.
    dc_set_notify(fader_slot(KIND_INPUT, 2), 0x4000 | 1100);
    std::vector<int> sent_at;
    for (int tick = 0; tick < 30; ++tick, now += 20) {
        surface_send_faders();
        for (const Entries& f : sent_surface_frames()) {
            EXPECT_EQ(f, (Entries{{104 + 2, 1100}}));
            sent_at.push_back(tick);
        }
    }
    EXPECT_EQ(sent_at, (std::vector<int>{0, 6, 12, 18}));  // 120 ms apart

    dc_set_notify(fader_slot(KIND_INPUT, 2), 1000);
    surface_send_faders();
    EXPECT_EQ(sent_surface_frames().size(), 1u);
    // Strip and level must both match. Here the level is wrong, then the strip, and the last id is
    // no fader.
    fader_ack({{104 + 2, 999}, {104 + 3, 1000}, {157, 1000}});  // no match
    for (int tick = 0; tick < 6; ++tick) {
        now += 20;
        surface_send_faders();
    }
    EXPECT_EQ(sent_surface_frames().size(), 1u);  // again 120 ms later
    fader_ack({{104 + 2, 1000}});
    // Only two of the four sends have been used, so the silence comes from the acknowledgement.
    for (int tick = 0; tick < 30; ++tick, now += 20) surface_send_faders();
    EXPECT_TRUE(sent_surface_frames().empty());
}

TEST_F(SurfaceTest, MotorFadersAreDrivenOnlyUnderTakeover) {
    dc_set_notify(fader_slot(KIND_INPUT, 0), 500);
    surface_follow_fader(fader_slot(KIND_INPUT, 1), 500);
    faders_refresh_all();
    surface_send_faders();
    EXPECT_TRUE(sent_surface_frames().empty());

    app_flags.surface_takeover = true;
    // The 500 from before takeover is not sent late: the frame below holds strip 1 alone, with
    // 0xC000 masked off its level.
    surface_follow_fader(fader_slot(KIND_INPUT, 1), 0xC000 | 600);  // a change frame from the device
    surface_follow_fader(fader_slot(KIND_INPUT, 20), 600);          // not on this layer
    surface_send_faders();
    EXPECT_EQ(sent_surface_frames(), (std::vector<Entries>{Entries{{104 + 1, 600}}}));
}

TEST_F(SurfaceTest, FadersRefreshDrivesTheUsedStripsAndMains) {
    app_flags.surface_takeover = true;
    scr_current_bank = 1;
    for (int c = 14; c < INPUT_COUNT; ++c) dc_store_raw(fader_slot(KIND_INPUT, c), uint16_t(c * 10));
    dc_store_raw(SLOT_MAIN_L_FADER, 0x8000 | 1);
    dc_store_raw(SLOT_MAIN_R_FADER, 2);
    faders_refresh_all();
    surface_send_faders();
    Entries expected;
    // Input 14 gives id 104 with 140, and input 25 gives id 115 with 250. Strips 12 and 13 have no
    // input and are left out.
    for (int j = 0; j < 12; ++j) expected.emplace_back(104 + j, (14 + j) * 10);
    expected.emplace_back(104 + 14, 1);
    expected.emplace_back(104 + 15, 2);
    EXPECT_EQ(sent_surface_frames(), std::vector<Entries>{expected});
}

TEST_F(SurfaceTest, InitClearsTheMirror) {
    app_flags.surface_takeover = true;
    faders_refresh_all();
    // The refresh has queued levels that were not sent yet; initialising has to drop them.
    surface_init();
    surface_send_faders();
    EXPECT_TRUE(sent_surface_frames().empty());
}
