/*
 * Exercises how scene and channel names travel between the service and the loopback device. Frame
 * types 4 and 46 read a scene or channel name, 16 and 47 rename one. A test marks reads or sets
 * names, lets service rounds send them on the driven clock, then looks at the frames the device
 * got or delivers answers and checks the stored name, the pending marks and the hooks. Scene marks
 * count from 0 but scene frames from 1, while a channel has the same number in both.
 */
#include <cstring>

#include "sync_fixture.h"

namespace {
const std::string long_name(40, 'n');
}

class SyncNameTest : public SyncTest {
protected:
    // Taking the frames empties the socket, so frames of other types are lost to the test. Arrival
    // order is kept, because one test compares it.
    std::vector<Bytes> name_frames() {
        std::vector<Bytes> r;
        for (Bytes& f : device.take())
            if (f[2] == 4 || f[2] == 16 || f[2] == 46 || f[2] == 47) r.push_back(f);
        return r;
    }
};

TEST_F(SyncTest, ReceivedNamesAreCutTo31BytesAndReachThePage) {
    // The hook lambdas capture nothing, so what they record has to be static, and is cleared
    // because it outlives a single run.
    static std::vector<std::pair<int, std::string>> told;
    told.clear();
    core_ui_hooks.on_scene_name = [](int n, const char* name) { told.emplace_back(n, name); };
    core_ui_hooks.on_channel_name = [](int q, const char* name) { told.emplace_back(100 + q, name); };
    // Mark 2 stands for scene 3, the number in the frame delivered below.
    dc_scene_name_reads().mark(2);
    dc_channel_name_reads().mark(59);
    Bytes scene = {3};
    scene.insert(scene.end(), long_name.begin(), long_name.end());
    deliver(4, scene);
    deliver(46, {59, 'K', 'i', 'c', 'k'});
    EXPECT_EQ(dc_scene_name(3), long_name.substr(0, 31));
    EXPECT_STREQ(dc_channel_name(59), "Kick");
    EXPECT_FALSE(dc_scene_name_reads().pending(2) || dc_channel_name_reads().pending(59));
    EXPECT_EQ(told, (std::vector<std::pair<int, std::string>>{{3, long_name.substr(0, 31)}, {159, "Kick"}}));
}

TEST_F(SyncTest, NameNumbersOutsideTheTablesAreIgnored) {
    const std::string before = dc_scene_name(16);
    for (uint8_t d : {0, 17, 255}) deliver(4, {d, 'x'});
    deliver(46, {60, 'x'});
    deliver(4, {});  // no number at all
    EXPECT_EQ(dc_scene_name(16), before);
    EXPECT_STREQ(dc_channel_name(60), "");

    dc_set_scene_name(16, "s");
    dc_set_channel_name(59, "c");
    // The renames must be sent first, since an acknowledgement does not count for a rename still
    // waiting to go out.
    round();  // both renames go out
    // Numbers just past the 16 scenes. Taken modulo 16, 32 would fall on mark 15 and wrongly
    // confirm scene 16.
    for (uint8_t d = 17; d <= 32; ++d) deliver(16, {d});
    for (uint8_t d = 60; d <= 63; ++d) deliver(47, {d});
    EXPECT_TRUE(dc_scene_name_writes().pending(15));
    EXPECT_TRUE(dc_channel_name_writes().pending(59));
    deliver(16, {16});
    deliver(47, {59});
    EXPECT_FALSE(dc_scene_name_writes().pending(15) || dc_channel_name_writes().pending(59));
}

TEST_F(SyncNameTest, EachNameSenderSendsOneNamePerTick) {
    dc_scene_name_reads().mark(0);
    dc_scene_name_reads().mark(4);
    dc_set_scene_name(2, "Verse");
    dc_set_channel_name(5, "Kick");
    dc_channel_name_reads().mark(7);
    round();
    std::vector<Bytes> frames = name_frames();
    // The order follows the four senders, not the order of the calls above: scene read, scene
    // rename, channel read, channel rename. Mark 0 goes out as scene 1.
    std::vector<Bytes> expected = {frame_of(4, {1}), frame_of(16, {2, 'V', 'e', 'r', 's', 'e'}), frame_of(46, {7}),
                                   frame_of(47, {5, 'K', 'i', 'c', 'k'})};
    EXPECT_EQ(frames, expected);
    round();
    EXPECT_EQ(name_frames(), std::vector<Bytes>{frame_of(4, {5})});  // scene 1 waits for its retry
}

// Every frame type with short and odd payloads: nothing is read outside the
// frame and the store keeps its bounds (run under the sanitizers).
TEST_F(SyncTest, ShortAndOddFramesOfEveryTypeAreHandledSafely) {
    for (int type = 0; type < 256; ++type) {
        if (type == 96 || type == 99 || type == 113) continue;  // the surface's and the media service's
        for (int n = 0; n <= 12; ++n) {
            Bytes payload(size_t(n), uint8_t(0xFF));
            // Types such as 4, 46 and 56 take the first byte as a number or count, so it runs
            // through small values while the rest stays 0xFF.
            if (n > 0) payload[0] = uint8_t(n);
            Bytes frame = frame_of(uint8_t(type), payload);
            // Called directly, because deliver would wait for the receive thread on each of the
            // 253 * 14 frames.
            sync_handle_frame(frame.data(), int(frame.size()));
        }
        Bytes full(251, uint8_t(type));
        Bytes frame = frame_of(uint8_t(type), full);
        sync_handle_frame(frame.data(), int(frame.size()));
    }
    EXPECT_EQ(dc_get(3413), 0);
}

TEST_F(SyncTest, NetworkListHandsOnOnlyTheNamesThatEndInsideTheFrame) {
    static int count;
    static std::string first;
    core_ui_hooks.network_list = [](const char* names, int n) { count = n, first = names; };
    // The first byte announces three names, but "cc" has no closing zero inside the frame, so two
    // are handed on. In the next frame the count of 1 is the limit, although two names follow.
    deliver(56, {3, 'a', 'p', 0, 'b', 0, 'c', 'c'});
    EXPECT_EQ(count, 2);
    EXPECT_EQ(first, "ap");
    deliver(56, {1, 'x', 0, 'y', 0});
    EXPECT_EQ(count, 1);
}

TEST_F(SyncNameTest, RenameWinsOverAReadOfTheSamePositionAndIsRetriedUntilConfirmed) {
    static int told;
    told = 0;
    core_ui_hooks.on_channel_name = [](int, const char*) { ++told; };
    go_online();
    dc_set_channel_name(5, "Kick");
    dc_channel_name_reads().mark(5);
    // Times count from the start of each run, so the second run's 0 is 40 ms after the first
    // rename.
    std::vector<uint32_t> renames;
    auto run = [&](uint32_t ms) {
        for (uint32_t t = 0; t < ms; t += 20) {
            round();
            for (const Bytes& f : name_frames())
                if (f[2] == 47) renames.push_back(t);
        }
    };
    run(40);
    ASSERT_EQ(renames.size(), 1u);
    deliver(46, {5, 'o', 'l', 'd'});  // the read met the rename
    EXPECT_STREQ(dc_channel_name(5), "Kick");
    EXPECT_EQ(told, 0);
    EXPECT_FALSE(dc_channel_name_reads().pending(5));
    renames.clear();
    run(1500);
    EXPECT_EQ(renames, (std::vector<uint32_t>{0, 120, 240, 360, 1360}));  // sent again, then every second

    deliver(6, entries_payload({{SLOT_STATUS, 0}}));  // after the silence it goes out again at once
    renames.clear();
    run(40);
    EXPECT_EQ(renames.size(), 1u);
    deliver(47, {5});
    EXPECT_FALSE(dc_channel_name_writes().pending(5));
    deliver(46, {5, 'K', 'i', 'c', 'k', '2'});
    EXPECT_STREQ(dc_channel_name(5), "Kick2");  // no rename pending: the device's name
}

TEST_F(SyncNameTest, AcknowledgementOfAnEarlierRenameDoesNotConfirmOneNotYetSent) {
    dc_set_scene_name(3, "A");
    round();
    round();
    // No round runs between this call and the acknowledgement. That frame carries just the scene
    // number, so it cannot show which name it answers.
    dc_set_scene_name(3, "B");
    deliver(16, {3});  // answers "A"
    EXPECT_TRUE(dc_scene_name_writes().pending(2));
}
