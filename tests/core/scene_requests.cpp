/*
 * Drives scene calls and saves through simulated ticks and checks which frames go out, which
 * replies count and what is marked for reading afterwards. round() advances one tick, sent() hands
 * over the frames that have gone out since it was last asked, and deliver() plays the device's
 * answer. A request stays pending until its reply or its last try. The end of a call also acts on
 * the read and write marks of the slot store, so the tests look there too.
 */
#include "sync_fixture.h"

class SceneTest : public SyncTest {
protected:
    // Ticks of 20 ms at which frames of the type went out, over the given ticks.
    std::vector<int> send_ticks(uint8_t type, int ticks) {
        std::vector<int> at;
        for (int t = 0; t < ticks; ++t) {
            round();
            // Each frame must carry scene 3, so the helper suits tests of that scene alone; two
            // frames in one tick would list that tick twice.
            for (const Bytes& f : sent(type)) {
                at.push_back(t);
                EXPECT_EQ(f, frame_of(type, {3}));
            }
        }
        return at;
    }
};

TEST_F(SceneTest, CallIsTriedThreeTimesTwoSecondsApartThenDropped) {
    dc_call_scene(3);
    EXPECT_EQ(dc_scene_call_pending(), 3);
    // The gap of 101 ticks is 2020 ms, the first tick past two seconds. 400 ticks are 8 s, long
    // enough for a fourth try to show up.
    EXPECT_EQ(send_ticks(1, 400), (std::vector<int>{0, 101, 202}));
    EXPECT_EQ(dc_scene_call_pending(), 0);
    EXPECT_FALSE(scene_call_done);
}

TEST_F(SceneTest, SaveIsTriedLikeACallAndRefusedWhileOneIsPending) {
    dc_save_scene(3);
    // Unlike a second call, a second save does not replace the first: scene 3 stays pending, and 5
    // is accepted only after the third try has cleared it.
    dc_save_scene(5);
    EXPECT_EQ(dc_scene_save_pending(), 3);
    EXPECT_EQ(send_ticks(17, 400), (std::vector<int>{0, 101, 202}));
    dc_save_scene(5);
    EXPECT_EQ(dc_scene_save_pending(), 5);
}

TEST_F(SceneTest, ANewCallReplacesAPendingOne) {
    dc_call_scene(3);
    round();
    EXPECT_EQ(sent(1), std::vector<Bytes>{frame_of(1, {3})});
    dc_call_scene(4);
    EXPECT_EQ(dc_scene_call_pending(), 4);
    round();
    EXPECT_EQ(sent(1), std::vector<Bytes>{frame_of(1, {4})});  // at once: a fresh request
    // Scenes run from 1 to 16; the numbers just outside leave the pending call as it was.
    dc_call_scene(0);
    dc_call_scene(17);
    EXPECT_EQ(dc_scene_call_pending(), 4);
}

TEST_F(SceneTest, CallReplyForThePendingSceneRereadsSlotsOnly) {
    dc_call_scene(3);
    // This unsent edit must survive the reply for another scene. The matching reply drops it and
    // marks the slot for reading, since the recalled scene has replaced the value on the device.
    dc_put(76, 5);
    deliver(1, {4});  // another scene
    EXPECT_EQ(dc_scene_call_pending(), 3);
    EXPECT_FALSE(scene_call_done);
    EXPECT_TRUE(write_pending(76));

    dc_read_marks().slot_3412_seen = true;
    testing::internal::CaptureStdout();
    deliver(1, {3});
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "call scene 3 success!\n");
    EXPECT_TRUE(scene_call_done);
    EXPECT_EQ(dc_scene_call_pending(), 0);
    EXPECT_FALSE(write_pending(76));
    EXPECT_TRUE(read_pending(76) && read_pending(40) && read_pending(SLOT_LAST));
    EXPECT_FALSE(dc_read_marks().slot_3412_seen);
    EXPECT_FALSE(dc_scene_name_reads().any() || dc_channel_name_reads().any());

    deliver(1, {3});  // no longer pending: ignored
    deliver(1, {});
    EXPECT_EQ(dc_scene_call_pending(), 0);
}

TEST_F(SceneTest, MeterReadsWaitWhileACallIsPending) {
    dc_call_scene(2);
    dc_request(40);
    dc_request(76);
    EXPECT_FALSE(read_pending(40));
    EXPECT_TRUE(read_pending(76));
}

TEST_F(SceneTest, SaveReplyEndsThePendingSave) {
    dc_save_scene(2);
    testing::internal::CaptureStdout();
    deliver(17, {2});
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "save scene success!\n");
    EXPECT_TRUE(scene_save_done);
    EXPECT_EQ(dc_scene_save_pending(), 0);
}

TEST_F(SceneTest, AReplyToTheLastTryStillCompletesTheCall) {
    dc_call_scene(3);
    EXPECT_EQ(send_ticks(1, 250), (std::vector<int>{0, 101, 202}));
    // Pending is 0 already, yet the wait that began at tick 202 still runs, so a reply for scene 3
    // counts. Pending alone does not tell that a call is over.
    EXPECT_EQ(dc_scene_call_pending(), 0);
    dc_put(76, 5);
    deliver(1, {4});  // another scene: still ignored
    EXPECT_FALSE(scene_call_done);
    EXPECT_TRUE(write_pending(76));

    testing::internal::CaptureStdout();
    deliver(1, {3});
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "call scene 3 success!\n");
    EXPECT_TRUE(scene_call_done);
    EXPECT_TRUE(read_pending(SLOT_CURRENT_SCENE) && read_pending(76) && read_pending(SLOT_LAST));
}

TEST_F(SceneTest, ACallWithoutAnyReplyRereadsTheDeviceAfterItsLastWait) {
    dc_call_scene(3);
    for (int t = 0; t <= 202 + 99; ++t) round();  // the last try, then all but one tick of its wait
    EXPECT_FALSE(read_pending(SLOT_CURRENT_SCENE) || read_pending(76));
    // This is tick 302, 100 ticks or 2 s after the last try at tick 202.
    round();
    EXPECT_TRUE(read_pending(SLOT_CURRENT_SCENE) && read_pending(76) && read_pending(SLOT_LAST));
    EXPECT_FALSE(scene_call_done);  // the device never confirmed it

    // Clearing the marks left by the re-read lets the next check show whether the late reply sets
    // them again.
    dc_forget_pending();
    deliver(1, {3});  // too late: the re-read has taken its place
    EXPECT_FALSE(scene_call_done || read_pending(76));
}

TEST_F(SceneTest, ANewCallEndsTheWaitForTheOldOnesLastReply) {
    dc_call_scene(3);
    // Ticks 0 to 202 include the third try, so scene 3 is in its last wait when the new call
    // comes.
    send_ticks(1, 203);
    dc_call_scene(5);
    deliver(1, {3});
    EXPECT_FALSE(scene_call_done);
    EXPECT_EQ(dc_scene_call_pending(), 5);
}

TEST_F(SceneTest, ADeviceSwitchForgetsScenesTransfersAndNameWrites) {
    dc_call_scene(5);
    dc_save_scene(6);
    round();  // the first tries reach the old device
    xfer_read_block(5, 0, 3);
    dc_set_scene_name(5, "Old");
    dc_set_channel_name(3, "Kick");
    sync_forget_device();

    link_config.peer_address = 0x7F000001;  // the next device
    device.take();
    // 400 ticks outlast the full schedule of tries and last wait, about 302 ticks, so a leftover
    // request would show.
    for (int t = 0; t < 400; ++t) round();
    for (const Bytes& f : device.take())
        EXPECT_TRUE(f[2] != 1 && f[2] != 17 && f[2] != 16 && f[2] != 47) << "frame type " << int(f[2]);
    EXPECT_EQ(dc_scene_call_pending() + dc_scene_save_pending(), 0);

    deliver(1, {5});
    deliver(90, {5, 3, 0, 0, 0, 1, 0, 2, 0, 3});  // the old transfer's reply shape
    EXPECT_FALSE(scene_call_done || set_scene_xfer.block_received);
    EXPECT_FALSE(read_pending(76));
}
