/*
 * Checks how slots are read from the device and what its replies and change frames do to the
 * store, pages, motor faders and lock screen. Requests go out in type-6 frames of up to 60 slots,
 * and a reply of the same type carries slot and value pairs. Most tests mark reads, run rounds and
 * play the device through answer_reads or single deliver calls. The last test works on the read
 * window alone, passing it times directly without a socket.
 */
#include <algorithm>
#include <set>

#include "core/panel_lock.h"
#include "core/surface.h"
#include "core/sync_read_window.h"
#include "sync_fixture.h"

namespace {

// What the program asked for during one answer_reads run. asked is a set, so a repeated slot shows
// up in request_frames and not there.
struct FullRead {
    int request_frames = 0;
    size_t largest = 0;
    std::set<uint16_t> asked;
    std::vector<std::string> queries;  // type-57 texts
    int channel_name_reads = 0;
};

// What the device holds: the panel unlocked, other slots a pattern of their number.
uint16_t device_value(uint16_t slot) { return slot == SLOT_PANEL_LOCK ? 0 : uint16_t(slot ^ 0x5555); }

}  // namespace

class SyncReadTest : public SyncTest {
protected:
    // Answers every read request with the device's values, and every channel
    // name read, latency_ms after it, until the program stops asking
    // (bounded), recording what it asked for.
    FullRead answer_reads(int max_rounds = 400, uint32_t latency_ms = 0) {
        FullRead r;
        // The latency is the same for all replies, so they fall due in the order they were queued
        // and checking the front is enough.
        std::vector<std::pair<uint32_t, Bytes>> replies;  // due time, frame
        for (int i = 0; i < max_rounds; ++i) {
            round();
            for (Bytes& f : device.take()) {
                if (f[2] == 57) r.queries.push_back(text_of(f));
                if (f[2] == 46) {
                    ++r.channel_name_reads;
                    replies.emplace_back(now + latency_ms, frame_of(46, {f[3], 'n'}));
                }
                if (f[2] != 6) continue;
                std::vector<uint16_t> slots = read_slots_of(f);
                ++r.request_frames;
                r.largest = std::max(r.largest, slots.size());
                r.asked.insert(slots.begin(), slots.end());
                Entries reply;
                for (uint16_t s : slots) reply.emplace_back(s, device_value(s));
                replies.emplace_back(now + latency_ms, frame_of(6, entries_payload(reply)));
            }
            // The signed difference still works when the 32-bit clock wraps: at now 5, a reply due
            // at 0xFFFFFFFB gives 10 and is delivered.
            while (!replies.empty() && int32_t(now - replies.front().first) >= 0) {
                deliver(replies.front().second);
                replies.erase(replies.begin());
            }
        }
        return r;
    }
};

TEST_F(SyncReadTest, ReadRequestsCarrySixtySlotsWithThePanelLockFirst) {
    dc_request_range(100, 199);
    // Requested after the range, yet it must take the first place. The other 59 places then hold
    // slots 100 to 158.
    dc_request(SLOT_PANEL_LOCK);
    round();
    std::vector<Bytes> frames = sent(6);
    ASSERT_EQ(frames.size(), 1u);
    std::vector<uint16_t> slots = read_slots_of(frames[0]);
    ASSERT_EQ(slots.size(), 60u);
    EXPECT_EQ(slots[0], SLOT_PANEL_LOCK);
    EXPECT_EQ(slots[1], 100);
    EXPECT_EQ(slots.back(), 158);

    Entries reply;
    for (uint16_t s : slots) reply.emplace_back(s, 1);
    reply.erase(reply.begin());  // no answer for the panel lock yet
    deliver(6, entries_payload(reply));
    // No round is needed, because deliver runs one after the reply and that sends the remaining 41
    // slots.
    slots = read_slots_of(sent(6).at(0));
    EXPECT_EQ(slots.front(), 159);  // 3085 waits for its retry, the backlog moves on
    EXPECT_EQ(slots.back(), 199);
}

TEST_F(SyncReadTest, FullReadEndsWithReadFinishedTheTextQueriesAndTheChannelNames) {
    go_online();
    testing::internal::CaptureStdout();
    dc_resync();
    FullRead r = answer_reads();
    std::string out = testing::internal::GetCapturedStdout();

    EXPECT_EQ(r.asked.size(), size_t(DC_SLOT_COUNT));
    // 57 frames of 60 slots hold up to 3420 slots. Repeats are allowed here, whereas the slow link
    // test demands exactly 57.
    EXPECT_GE(r.request_frames, 57);
    EXPECT_EQ(r.largest, 60u);
    EXPECT_EQ(dc_get(3000), device_value(3000));
    EXPECT_NE(out.find("read finished!\n"), std::string::npos);
    // The first and the last match are the same place, so the line was printed once.
    EXPECT_EQ(out.find("read finished!"), out.rfind("read finished!"));  // once
    EXPECT_NE(std::find(r.queries.begin(), r.queries.end(), "DEVNAME="), r.queries.end());
    EXPECT_NE(std::find(r.queries.begin(), r.queries.end(), "CMD=SCENEKEYLOCK\nSCENEKEYLOCK=\n"), r.queries.end());
    EXPECT_EQ(r.channel_name_reads, DC_NAME_COUNT);  // each name once
}

TEST_F(SyncReadTest, FullReadOverASlowLinkAsksEverySlotOnce) {
    go_online();
    dc_resync();
    // At 60 ms the replies arrive several 20 ms rounds after their requests. Slots still awaited
    // must not be asked for again, which would raise the frame count above 57.
    FullRead r = answer_reads(400, 60);
    EXPECT_EQ(r.asked.size(), size_t(DC_SLOT_COUNT));
    EXPECT_EQ(r.request_frames, 57);
    EXPECT_TRUE(dc_read_marks().read_finished_announced);
}

TEST_F(SyncReadTest, UnansweredReadIsAskedFourTimesOnTheClockThenAgainAfterTheSilence) {
    go_online();
    dc_request(500);
    std::vector<uint32_t> asked_at;
    for (uint32_t t = 0; t < 1500; t += 10) {
        round(10);
        for (const Bytes& f : sent(6))
            for (uint16_t s : read_slots_of(f))
                if (s == 500) asked_at.push_back(t);
    }
    // Four requests 250 ms apart, although the loop runs every 10 ms. After the last wait the mark
    // is dropped, and a reply about another slot brings it back.
    EXPECT_EQ(asked_at, (std::vector<uint32_t>{0, 250, 500, 750}));  // however often the loop runs
    EXPECT_FALSE(read_pending(500));
    deliver(6, entries_payload({{SLOT_STATUS, 0}}));  // the device is back
    EXPECT_TRUE(read_pending(500));
}

TEST_F(SyncReadTest, WithoutSlot3412TheReadIsNotAnnouncedAsFinished) {
    testing::internal::CaptureStdout();
    dc_request_range(100, 120);
    // The range leaves out slot 3412, so answering all of it must not print the closing line.
    answer_reads(40);
    EXPECT_EQ(testing::internal::GetCapturedStdout().find("read finished!"), std::string::npos);
}

TEST_F(SyncReadTest, WithNoSpectrumAFullReadNeverAsksForMeters) {
    app_flags.no_spectrum = true;
    dc_resync();
    FullRead r = answer_reads();
    // The count shows that 52 slots are missing, and the loop below that these are the meters.
    EXPECT_EQ(r.asked.size(), size_t(DC_SLOT_COUNT - 52));
    for (uint16_t s = SLOT_METER_FIRST; s <= SLOT_METER_LAST; ++s) EXPECT_FALSE(r.asked.count(s)) << s;
}

TEST_F(SyncReadTest, ReadReplyDoesNotOverwriteAPendingWrite) {
    dc_set_notify(76, 900);
    dc_request(76);
    dc_request(77);
    // Drops what the local set may have announced, leaving the effects of the reply. Slot 76 keeps
    // 900 and its read still counts as answered.
    announced.clear();
    deliver(6, entries_payload({{76, 100}, {77, 5}}));
    EXPECT_EQ(dc_get(76), 900);
    EXPECT_FALSE(read_pending(76));
    EXPECT_EQ(dc_get(77), 5);
    EXPECT_EQ(announced, (Entries{{77, 5}}));
}

TEST_F(SyncReadTest, ChangeFramesAreEchoedAndAnnouncedAsDeviceChanges) {
    static std::vector<int> flags;
    flags.clear();
    dc_hooks.page_param_changed = [](uint16_t, uint16_t, int flag) { flags.push_back(flag); };
    deliver(6, entries_payload({{77, 1}}));
    // Slot 77 reaches the page with flag 1, where the read reply before it gave 0. The echo must
    // repeat the whole frame, including the unknown slot 4000.
    Bytes change = frame_of(37, entries_payload({{77, 2}, {40, 9}, {4000, 1}}));
    deliver(change);
    EXPECT_EQ(sent(37), std::vector<Bytes>{change});
    EXPECT_EQ(flags, (std::vector<int>{0, 1}));  // the meter and the unknown slot reach no page
    EXPECT_EQ(dc_get(40), 9);
}

TEST_F(SyncReadTest, ChangeFramesOfFaderSlotsMoveTheMotorFadersOnlyWhileTakenOver) {
    // The motor frame is looked for after two rounds, which move the clock by 40 ms.
    auto after_a_tick = [this] {
        round();
        round();
        return sent(99);
    };
    scr_current_bank = 0;
    surface_init();
    deliver(37, entries_payload({{76, 700}}));  // input 1's fader: motor fader 0
    EXPECT_TRUE(after_a_tick().empty());

    app_flags.surface_takeover = true;
    // The two top bits of 0xC000 | 800 do not reach the motor, which gets 800. Slot 77 moves no
    // fader. Motor fader n is addressed as 104 + n, so fader 0 is 104.
    deliver(37, entries_payload({{76, 0xC000 | 800}, {77, 5}, {SLOT_MAIN_L_FADER, 900}}));
    EXPECT_EQ(after_a_tick(),
              std::vector<Bytes>{frame_of(99, entries_payload({{104, 800}, {104 + FADER_MAIN_L, 900}}))});
}

TEST_F(SyncReadTest, FramesWithoutAPageChangeTheStoreOnly) {
    core_ui_hooks.page_exists = nullptr;
    deliver(6, entries_payload({{77, 3}}));
    EXPECT_EQ(dc_get(77), 3);
    EXPECT_TRUE(announced.empty());
}

TEST_F(SyncReadTest, NewCurrentSceneFromTheDeviceRereadsSlotsAndSceneNames) {
    // Leaves a write pending, which the scene change must drop in favour of the device's values.
    dc_put(76, 1);
    dc_channel_name_reads().clear();
    deliver(37, entries_payload({{SLOT_CURRENT_SCENE, 4}}));
    EXPECT_FALSE(write_pending(76));
    EXPECT_TRUE(read_pending(76) && read_pending(SLOT_LAST));
    // Mark 15 is scene 16, the last one.
    EXPECT_TRUE(dc_scene_name_reads().pending(15));
    EXPECT_FALSE(dc_channel_name_reads().any());

    dc_forget_pending();
    deliver(6, entries_payload({{SLOT_CURRENT_SCENE, 5}}));  // a read reply only tells the page
    EXPECT_FALSE(read_pending(76));
}

TEST_F(SyncReadTest, PanelLockOpensAndClosesTheLockScreenAndHoldsMeterReads) {
    static std::vector<std::string> screens;
    screens.clear();
    core_ui_hooks.lock_screen_open = [] { screens.push_back("open"); };
    core_ui_hooks.lock_screen_close = [] { screens.push_back("close"); };
    deliver(6, entries_payload({{SLOT_PANEL_LOCK, 1}}));
    deliver(6, entries_payload({{SLOT_PANEL_LOCK, 1}}));
    EXPECT_TRUE(panel_locked);
    // Slot 40 is a meter, so its read is refused while the panel is locked. The repeated lock
    // value above must not open the screen twice.
    dc_request(40);
    EXPECT_FALSE(read_pending(40));
    deliver(6, entries_payload({{SLOT_PANEL_LOCK, 0}}));
    EXPECT_FALSE(panel_locked);
    EXPECT_EQ(screens, (std::vector<std::string>{"open", "close"}));
}

// A reply waits as long as the wire needs for every request ahead of it, and
// only so many requests are out at once.
TEST(ReadWindow, WaitFollowsTheWireRateAndTheRequestsInFlight) {
    struct Case {
        int type, speed;
        std::vector<uint32_t> waits;  // of requests of 60 slots sent one after another
    };
    // Each wait is 250 ms plus the wire time of the requests in flight, itself included. At 10
    // bits a byte and 128000 baud, a request of 5 + 60 * 2 bytes and a reply of 5 + 60 * 4 bytes
    // need 30 ms, giving 280 and then 310. The length of a list is also the number of requests
    // allowed out at once: four over UDP, two over serial.
    const Case cases[] = {
        {LINK_UDP, 0, {250, 250, 250, 250}},
        {LINK_SERIAL, 128000, {280, 310}},  // 125 + 245 bytes take 10 + 20 ms
        {LINK_SERIAL, 19200, {444, 638}},   // 66 + 128 ms
    };
    for (const Case& c : cases) {
        link_config.type = c.type;
        link_config.serial_speed = c.speed;
        read_window_reset();
        std::vector<uint32_t> waits;
        // The time stays at 1000, so no request falls overdue and the loop ends when the window is
        // full.
        while (read_window_open(1000)) {
            waits.push_back(read_window_wait(60));
            read_window_sent(1000, waits.back());
        }
        EXPECT_EQ(waits, c.waits) << c.speed;
        read_window_answered();
        EXPECT_TRUE(read_window_open(1000));
        read_window_sent(1000, 250);
        // The answer removed the first request, so the second is now the oldest and decides. At
        // 128000 baud the window opens at 1310, although the request just added with a wait of 250
        // would be overdue at 1250.
        EXPECT_FALSE(read_window_open(1000 + c.waits[1] - 1));
        EXPECT_TRUE(read_window_open(1000 + c.waits[1]));  // the oldest is overdue
    }
    // link_config is shared with the other tests, and this one has no fixture to restore it.
    link_config.type = LINK_UDP;
    link_config.serial_speed = 128000;
}
