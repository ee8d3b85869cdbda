/*
 * Presses surface keys and checks the store, the recorded hook calls, the lamps and the printed
 * messages. Strip keys depend on the current layer: select starts at 1, mute at 17 and solo at 33,
 * with main R at offset 15 whatever the layer. Scene keys start at 54, where a press calls a scene
 * and a hold, marked by 0x8000, saves it. The tests that lock the panel or start a blink show that
 * keys are then ignored.
 */
#include <string>
#include <vector>

#include "core/channel_links.h"
#include "core/level_bits.h"
#include "surface_fixture.h"

using Calls = std::vector<std::string>;

TEST_F(SurfaceTest, MuteKeyTogglesTheStripOfTheCurrentLayer) {
    scr_current_bank = 1;
    dc_store_raw(on_slot(KIND_INPUT, 15), 1);
    key(18);  // strip 1 of layer 1: input 15
    EXPECT_EQ(dc_get(on_slot(KIND_INPUT, 15)), 0);
    EXPECT_TRUE(write_pending(on_slot(KIND_INPUT, 15)));
    key(18);
    EXPECT_EQ(dc_get(on_slot(KIND_INPUT, 15)), 1);
    dc_store_raw(on_slot(KIND_AUX, MAIN_R), 0);
    key(32);  // main R, in any layer
    EXPECT_EQ(dc_get(on_slot(KIND_AUX, MAIN_R)), 1);
}

TEST_F(SurfaceTest, MuteKeyFollowsStereoLinks) {
    // Linking input 4 pairs it with input 5. Both are then set to 1, so the test shows that the
    // key of the second partner mutes the first one too.
    input_link_set(4, true);
    dc_forget_pending();
    dc_store_raw(on_slot(KIND_INPUT, 4), 1);
    dc_store_raw(on_slot(KIND_INPUT, 5), 1);
    key(22);  // strip 5: input 5, linked with input 4
    EXPECT_EQ(dc_get(on_slot(KIND_INPUT, 4)), 0);
    EXPECT_EQ(dc_get(on_slot(KIND_INPUT, 5)), 0);
}

// Strips whose channel the mixer does not have: inputs above 25 (layer 1
// strips 12, 13; layer 2 strips 0, 1, 6), FX above 1, AUX above 9, layers 4, 5.
TEST_F(SurfaceTest, UnusedStripsDoNothing) {
    const struct {
        int layer;
        std::vector<int> strips;
    } unused[] = {
        {1, {12, 13}}, {2, {0, 1, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}}, {3, {10, 11, 12, 13}}, {4, {0, 7, 13}},
        {5, {0, 13}},
    };
    // Without takeover no motor command would be sent in any case, and the last check below would
    // prove nothing.
    app_flags.surface_takeover = true;
    for (const auto& u : unused) {
        scr_current_bank = u.layer;
        for (int strip : u.strips) {
            SCOPED_TRACE("layer " + std::to_string(u.layer) + " strip " + std::to_string(strip));
            key(uint16_t(1 + strip));
            key(uint16_t(17 + strip));
            key(uint16_t(33 + strip));
            events({{uint16_t(2 + strip), 800}});
            EXPECT_FALSE(dc_pending_writes().any());
            EXPECT_TRUE(announced.empty());
            EXPECT_TRUE(calls.empty());
        }
    }
    EXPECT_TRUE(sent_surface_frames().empty());
}

TEST_F(SurfaceTest, SoloKeySwitchesTheWholeSoloPairKeepingFlags) {
    const struct {
        // The level bits decide, not the flags: 0x8010 has level 16 and goes off to 0x8000, while
        // 0x8000 has level 0 and goes on to 0x8000 | 1200.
        uint16_t before, after;
    } cases[] = {{0x04B0, 0x0000}, {0x0000, 1200}, {0x8010, 0x8000}, {0x8000, 0x8000 | 1200}};
    const uint16_t first = solo_slot(KIND_INPUT, 0);
    for (const auto& c : cases) {
        dc_store_raw(first, c.before);
        // An unrelated value, to show that the second slot takes the result of the first and is
        // not toggled by itself.
        dc_store_raw(first + 1, 0x1234);
        key(33);
        EXPECT_EQ(dc_get(first), c.after) << std::hex << c.before;
        EXPECT_EQ(dc_get(first + 1), c.after) << std::hex << c.before;
    }
    scr_current_bank = 2;
    dc_store_raw(solo_slot(KIND_FX, 1), 0);
    key(33 + 3);  // strip 3 of layer 2: FX 1
    EXPECT_EQ(dc_get(solo_slot(KIND_FX, 1)), 1200);
    // Main R's solo sits in its second code: the key reads and writes it there.
    const uint16_t main_r = slot_of(KIND_AUX, MAIN_R, 75);
    dc_store_raw(main_r, 0x8000);
    // A key that read this first code would see 1200 and switch the solo off. The press clears it
    // to 0 although the solo goes on.
    dc_store_raw(main_r - 1, 1200);
    key(48);
    EXPECT_EQ(dc_get(main_r), 0x8000 | 1200);
    EXPECT_EQ(dc_get(main_r - 1), 0);
    key(48);
    EXPECT_EQ(dc_get(main_r), 0x8000);
}

TEST_F(SurfaceTest, SelectKeyOpensTheEditorOrReturnsToTheChannelPage) {
    scr_current_bank = 3;
    key(4);  // strip 3: AUX 3
    shown = {VIEW_EDITOR, KIND_AUX, 3};
    key(4);
    key(16);  // main R, in any layer
    // Same number but another kind: the key has to compare both, or it would return to the channel
    // page here.
    shown = {VIEW_EDITOR, KIND_INPUT, 3};
    key(4);  // another channel's editor is showing
    EXPECT_EQ(calls, (Calls{"editor 3 3", "channel page " + std::to_string(position_of(KIND_AUX, 3)), "editor 3 9",
                            "editor 3 3"}));
}

TEST_F(SurfaceTest, LayerKeySelectsTheBankAndRefreshesLampsAndFaders) {
    app_flags.surface_takeover = true;
    dc_store_raw(fader_slot(KIND_AUX, 0), 0x4000 | 700);
    // 49 + 3 = 52 selects layer 3, whose lamp is 83 + 3 = 86.
    key(52);
    EXPECT_EQ(scr_current_bank, 3);
    EXPECT_EQ(calls, (Calls{"channel page -1"}));
    EXPECT_TRUE(lamp_is_on(86));
    EXPECT_FALSE(lamp_is_on(83));
    surface_send_faders();
    auto frames = sent_surface_frames();
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0].front(), (std::pair<uint16_t, uint16_t>{104, 700}));
}

TEST_F(SurfaceTest, AllChannelKeysAddressInputsAuxAndFx) {
    key(61);                                                                                  // mute all
    for (int c = 0; c < INPUT_COUNT; ++c) EXPECT_EQ(dc_get(on_slot(KIND_INPUT, c)), 0) << c;  // 25 through DIGI
    for (int c = 0; c < AUX_COUNT; ++c) EXPECT_EQ(dc_get(on_slot(KIND_AUX, c)), 0) << c;
    for (int c = 0; c < FX_COUNT; ++c) EXPECT_EQ(dc_get(on_slot(KIND_FX, c)), 0) << c;
    // The DCA kind is not part of mute all, so its slot keeps the default.
    EXPECT_EQ(dc_get(on_slot(KIND_DCA, 0)), dc_default(on_slot(KIND_DCA, 0)));
    key(64);  // unmute all
    for (int c = 0; c < INPUT_COUNT; ++c) EXPECT_EQ(dc_get(on_slot(KIND_INPUT, c)), 1) << c;
    for (int c = 0; c < AUX_COUNT; ++c) EXPECT_EQ(dc_get(on_slot(KIND_AUX, c)), 1) << c;
    for (int c = 0; c < FX_COUNT; ++c) EXPECT_EQ(dc_get(on_slot(KIND_FX, c)), 1) << c;

    // The solos differ on purpose: an input with a flag that must survive in both of its codes,
    // AUX 9, which is main R, and an FX at 300 to show that levels other than 1200 are cleared
    // too.
    dc_store_raw(solo_slot(KIND_INPUT, 7), 0x8000 | 1200);
    dc_store_raw(solo_slot(KIND_INPUT, 7) + 1, 0x8000 | 1200);
    dc_store_raw(solo_slot(KIND_AUX, 9), 1200);
    dc_store_raw(solo_slot(KIND_FX, 1), 300);
    key(60);  // solo off everywhere
    EXPECT_EQ(dc_get(solo_slot(KIND_INPUT, 7)), 0x8000);
    EXPECT_EQ(dc_get(solo_slot(KIND_INPUT, 7) + 1), 0x8000);
    EXPECT_EQ(dc_get(solo_slot(KIND_AUX, 9)), 0);
    EXPECT_EQ(dc_get(solo_slot(KIND_FX, 1)), 0);
}

TEST_F(SurfaceTest, HeldSceneKeySavesAndPrints) {
    testing::internal::CaptureStdout();
    // 0x8037 is the held bit plus 55, and 55 - 54 = 1. The hook gets this index, while the message
    // counts from 1 and says 2.
    key(0x8037);
    std::fflush(stdout);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "save scene 2\n");
    EXPECT_EQ(calls, (Calls{"store 1"}));
    EXPECT_TRUE(scene_blink_running());
}

TEST_F(SurfaceTest, RefusedSceneKeysPrintButDoNotBlink) {
    scenes_start = false;
    testing::internal::CaptureStdout();
    key(0x803A);  // held 58: the scene manager refuses
    key(56);
    key(0x8011);  // other held keys do nothing
    std::fflush(stdout);
    // 58 - 54 = 4 is printed as scene 5. The refused call of key 56 prints nothing.
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "save scene 5\n");
    EXPECT_EQ(calls, (Calls{"store 4", "call 2"}));
    EXPECT_FALSE(scene_blink_running());
    // 0x8011 is key 17 held, which as a plain press would toggle the mute of strip 0. No
    // announcement means that it did not.
    EXPECT_TRUE(announced.empty());
}

TEST_F(SurfaceTest, SceneCallKeyBlinksAndSwitchesSceneLampsOff) {
    dc_store_raw(SLOT_CURRENT_SCENE, 4);
    lamps_refresh_all();
    ASSERT_TRUE(lamp_is_on(91));
    key(54 + 2);
    EXPECT_EQ(calls, (Calls{"call 2"}));
    EXPECT_TRUE(scene_blink_running());
    // The lamp of the current scene goes dark with the key press itself, before any timer round.
    EXPECT_FALSE(lamp_is_on(91));
}

TEST_F(SurfaceTest, SceneKeyLockIgnoresSceneKeysWithAMessage) {
    scene_key_lock = true;
    testing::internal::CaptureStdout();
    key(54);
    key(0x8037);
    std::fflush(stdout);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "scene key is locked!\nscene key is locked!\n");
    EXPECT_TRUE(calls.empty());
    key(74);  // other keys still work
    EXPECT_EQ(calls, (Calls{"popup pin"}));
}

TEST_F(SurfaceTest, KeysAreIgnoredWhileLockedOrBlinking) {
    dc_store_raw(on_slot(KIND_INPUT, 0), 1);
    panel_locked = true;
    key(17);
    key(75);
    key(0x8036);
    EXPECT_EQ(dc_get(on_slot(KIND_INPUT, 0)), 1);
    EXPECT_TRUE(calls.empty());

    panel_locked = false;
    // Started directly, so that the list of calls stays empty unless one of the keys below gets
    // through.
    scene_blink_start(0);
    key(17);
    key(54);
    EXPECT_EQ(dc_get(on_slot(KIND_INPUT, 0)), 1);
    EXPECT_TRUE(calls.empty());
}

TEST_F(SurfaceTest, PageKeys) {
    key(69);
    key(70);  // only while the player's source is the USB disk
    key(71);
    key(75);
    EXPECT_EQ(calls, (Calls{"player 2", "player 6", "settings"}));
    EXPECT_TRUE(lamp_is_on(83));  // each refreshed the lamps

    // This status makes the USB disk the player's source, so key 70 now opens its page.
    Bytes status = frame_of(113, {0, 2, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    media_on_status(status.data(), int(status.size()));
    calls.clear();
    key(70);
    EXPECT_EQ(calls, (Calls{"player 5"}));
}

TEST_F(SurfaceTest, HeadphoneKeyTogglesPinningAndItsLamp) {
    key(74);
    EXPECT_TRUE(popup_pinned);
    EXPECT_TRUE(lamp_is_on(6));
    key(74);
    EXPECT_FALSE(popup_shown);
    EXPECT_FALSE(lamp_is_on(6));

    // Shown by the level encoder, not pinned: the key pins it instead of hiding it.
    popup_shown = true;
    calls.clear();
    key(74);
    EXPECT_EQ(calls, (Calls{"popup pin"}));
    EXPECT_TRUE(lamp_is_on(6));
}

TEST_F(SurfaceTest, LockKeyForcesTheLockAndLightsItsLamp) {
    key(63);
    EXPECT_EQ(calls, (Calls{"lock"}));
    // The hook sets panel_locked, so the lamps have to be worked out after the hook has run.
    EXPECT_TRUE(lamp_is_on(123));
}

TEST_F(SurfaceTest, MediaKeysSendTransportCommands) {
    // Picks the type-114 frames and strips the 3 bytes before and the 2 after the payload. Each
    // call drains the socket, so the second check sees only the last key.
    auto media_payloads = [&] {
        std::vector<Bytes> out;
        for (const Bytes& f : sent())
            if (f.size() == 8 && f[2] == 114) out.push_back(Bytes(f.begin() + 3, f.end() - 2));
        return out;
    };
    key(66);
    key(67);
    key(68);
    EXPECT_EQ(media_payloads(), (std::vector<Bytes>{{0, 0, 0xA0}, {0, 0, 0xA4}, {0, 0, 0xA6}}));
    Bytes playing = frame_of(113, {2, 2, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    media_on_status(playing.data(), int(playing.size()));
    // With playing reported, the key that sent 0xA0 before now sends 0xA1.
    key(66);
    EXPECT_EQ(media_payloads(), (std::vector<Bytes>{{0, 0, 0xA1}}));
}

TEST_F(SurfaceTest, AbsentHooksSkipTheirActions) {
    surface_hooks = SurfaceHooks{};
    core_ui_hooks = CoreUiHooks{};
    // Tries the codes 0 to 0x7F both pressed and held, so that a hook used without a check for its
    // presence would fail here.
    for (int k = 0; k < 0x80; ++k) {
        key(uint16_t(k));
        key(uint16_t(0x8000 | k));
    }
    events({{53, 1}, {54, 1}, {55, 0xFFFF}});
    EXPECT_FALSE(scene_blink_running());  // without the scene manager nothing starts
}
