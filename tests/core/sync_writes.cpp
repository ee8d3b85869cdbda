#include "sync_fixture.h"

namespace {
constexpr uint16_t FADER_SLOT = 76;  // input 1 fader

bool has_entry(const Bytes& f, uint16_t slot) {
    for (auto [s, v] : entries_of(f))
        if (s == slot) return true;
    return false;
}
bool asks_for(const std::vector<Bytes>& reads, uint16_t slot) {
    for (const Bytes& f : reads)
        for (uint16_t s : read_slots_of(f))
            if (s == slot) return true;
    return false;
}
}  // namespace

class SyncWriteTest : public SyncTest {
protected:
    // Runs rounds every step_ms for ms; the times the slot was written, from the first round.
    std::vector<uint32_t> write_times(uint16_t slot, uint32_t ms, uint32_t step_ms = 20) {
        std::vector<uint32_t> at;
        for (uint32_t t = 0; t < ms; t += step_ms) {
            round(step_ms);
            for (const Bytes& f : sent(3))
                if (has_entry(f, slot)) at.push_back(t);
        }
        return at;
    }
    static std::vector<uint32_t> from_first(std::vector<uint32_t> at) {
        const uint32_t first = at.empty() ? 0 : at.front();
        for (uint32_t& t : at) t -= first;
        return at;
    }
    // The device answers the status poll: still online, nothing else.
    void keep_online() { deliver(6, entries_payload({{SLOT_STATUS, 0}})); }
};

TEST_F(SyncWriteTest, UnconfirmedWriteIsRetriedUntilConfirmedAndWinsOverReadReplies) {
    go_online();
    dc_set_notify(FADER_SLOT, 900);
    EXPECT_EQ(from_first(write_times(FADER_SLOT, 2400)), (std::vector<uint32_t>{0, 120, 240, 360, 1360, 2360}));
    EXPECT_TRUE(write_pending(FADER_SLOT));

    keep_online();
    sent(3);
    dc_request(FADER_SLOT);
    deliver(6, entries_payload({{FADER_SLOT, 640}}));  // the device's old value
    EXPECT_EQ(dc_get(FADER_SLOT), 900);
    EXPECT_EQ(write_times(FADER_SLOT, 40).size(), 1u);  // sent again at the next tick

    deliver(3, entries_payload({{FADER_SLOT, 900}}));
    EXPECT_FALSE(write_pending(FADER_SLOT));
    EXPECT_TRUE(write_times(FADER_SLOT, 3000).empty());
}

TEST_F(SyncWriteTest, RetriesKeepTheirTimesHoweverTheRoundsFall) {
    go_online();
    for (uint32_t step : {3u, 13u, 19u}) {
        SCOPED_TRACE(step);
        dc_set_notify(FADER_SLOT, uint16_t(step));
        std::vector<uint32_t> at = from_first(write_times(FADER_SLOT, 400, step));
        ASSERT_EQ(at.size(), 4u);
        for (int i = 1; i < 4; ++i) EXPECT_NEAR(double(at[i]), 120.0 * i, double(step));
        deliver(3, entries_payload({{FADER_SLOT, uint16_t(step)}}));
    }
}

TEST_F(SyncWriteTest, OfflineHoldsTheWriteAndComingBackSendsItAtOnce) {
    static int dropped;
    dropped = 0;
    core_ui_hooks.changes_dropped = [](int n) { dropped += n; };
    go_online();
    uint32_t reply = now;
    dc_set_notify(FADER_SLOT, 900);
    dc_set_notify(FADER_SLOT + 1, 901);
    now = reply + 5100;
    app_tick_1s();  // offline
    ASSERT_FALSE(sync_online());
    // The quick tries, then held while offline.
    EXPECT_EQ(from_first(write_times(FADER_SLOT, 3000)), (std::vector<uint32_t>{0, 120, 240, 360}));
    ASSERT_TRUE(write_pending(FADER_SLOT));

    keep_online();
    std::vector<Bytes> writes = sent(3);
    ASSERT_EQ(writes.size(), 1u);
    EXPECT_EQ(entries_of(writes[0]), (Entries{{FADER_SLOT, 900}, {FADER_SLOT + 1, 901}}));
    deliver(3, entries_payload({{FADER_SLOT, 900}}));

    app_tick_1s();  // online step; a second later the full read drops what is left
    now += 1000;
    dc_service();
    EXPECT_FALSE(write_pending(FADER_SLOT + 1));
    EXPECT_EQ(dropped, 1);
    EXPECT_EQ(dc_get(FADER_SLOT + 1), 901);  // until the read brings the device's value

    dc_set_notify(FADER_SLOT, 5);
    dc_set_scene_name(2, "x");
    sync_forget_device();
    EXPECT_EQ(dropped, 3);
}

// Taps of M (on, off, on) faster than the link's round trip: the device applies
// them in order and echoes each.
TEST_F(SyncWriteTest, EchoOfAnOlderEqualValueDoesNotConfirmTheNewestWrite) {
    const uint16_t on = 77;
    struct Case {
        const char* name;
        bool echo_before_third_send;
    };
    for (Case c : {Case{"echo before the third send", true}, Case{"echo after it", false}}) {
        SCOPED_TRACE(c.name);
        dc_forget_pending();
        go_online();
        std::vector<uint16_t> device_got;
        auto send_ticks = [&] {
            round();
            round();
            for (const Bytes& f : sent(3))
                for (auto [s, value] : entries_of(f))
                    if (s == on) device_got.push_back(value);
        };
        auto tap = [&](uint16_t v) {
            dc_set_notify(on, v);
            send_ticks();
        };
        tap(0);
        tap(1);
        dc_set_notify(on, 0);
        if (c.echo_before_third_send) deliver(3, entries_payload({{on, 0}}));
        send_ticks();
        if (!c.echo_before_third_send) deliver(3, entries_payload({{on, 0}}));
        EXPECT_TRUE(write_pending(on));
        deliver(3, entries_payload({{on, 1}}));
        EXPECT_TRUE(write_pending(on));
        EXPECT_EQ(device_got.back(), 0);         // the newest value went out
        deliver(3, entries_payload({{on, 0}}));  // its own echo
        EXPECT_FALSE(write_pending(on));
    }
}

TEST_F(SyncWriteTest, ChangeFrameInDoubtIsStoredAndTheSlotReadBack) {
    go_online();
    dc_set_notify(FADER_SLOT, 3359);
    ASSERT_EQ(write_times(FADER_SLOT, 40).size(), 1u);
    deliver(3, entries_payload({{FADER_SLOT, 3359}}));
    ASSERT_FALSE(write_pending(FADER_SLOT));
    device.take();

    deliver(37, entries_payload({{FADER_SLOT, 3360}, {FADER_SLOT + 1, 7}}));  // another client's older value
    EXPECT_EQ(dc_get(FADER_SLOT), 3360);
    EXPECT_TRUE(read_pending(FADER_SLOT));
    EXPECT_FALSE(read_pending(FADER_SLOT + 1));  // not written here: no doubt
    deliver(6, entries_payload({{FADER_SLOT, 3359}}));
    EXPECT_EQ(dc_get(FADER_SLOT), 3359);

    for (int i = 0; i < 8; ++i) {  // long after the write, the device answering all along
        now += 400;
        keep_online();
    }
    deliver(37, entries_payload({{FADER_SLOT, 3361}}));
    EXPECT_FALSE(read_pending(FADER_SLOT));
}

TEST_F(SyncWriteTest, ChangeFrameMeetingAPendingWriteLetsTheWriteWin) {
    go_online();
    dc_set_notify(FADER_SLOT, 900);
    ASSERT_EQ(write_times(FADER_SLOT, 40).size(), 1u);
    announced.clear();
    deliver(37, entries_payload({{FADER_SLOT, 100}}));
    EXPECT_EQ(dc_get(FADER_SLOT), 900);
    EXPECT_TRUE(announced.empty());
    EXPECT_EQ(write_times(FADER_SLOT, 20), std::vector<uint32_t>{0});  // again at once
    deliver(3, entries_payload({{FADER_SLOT, 900}}));
    EXPECT_FALSE(write_pending(FADER_SLOT));
}

TEST_F(SyncWriteTest, AfterASilenceEverySlotIsReadAgainAndPendingWritesGoOut) {
    go_online();
    dc_set_notify(FADER_SLOT, 900);
    struct Case {
        uint32_t silence_ms;
        bool reread;
    };
    for (Case c : {Case{400, false}, Case{700, true}}) {
        SCOPED_TRACE(c.silence_ms);
        dc_pending_reads().clear();
        dc_request(SLOT_STATUS);
        write_times(FADER_SLOT, c.silence_ms);  // the request goes unanswered
        keep_online();
        EXPECT_EQ(read_pending(3000), c.reread);
        EXPECT_EQ(read_pending(SLOT_LAST), c.reread);
        EXPECT_TRUE(write_pending(FADER_SLOT));
        EXPECT_EQ(dc_channel_name_reads().pending(5), c.reread);
    }
    EXPECT_EQ(write_times(FADER_SLOT, 20), std::vector<uint32_t>{0});
}

TEST_F(SyncTest, GivenUpWritesAreNotReadBackWhileOffline) {
    dc_set_notify(FADER_SLOT, 900);
    for (int i = 0; i < 30; ++i) round();
    EXPECT_FALSE(write_pending(FADER_SLOT));
    device.take();
    app_tick_1s();
    app_tick_1s();
    round();
    EXPECT_FALSE(asks_for(sent(6), FADER_SLOT));
}

TEST_F(SyncTest, OnlyAnEchoOfTheStoredValueConfirmsAWrite) {
    dc_set_notify(FADER_SLOT, 900);
    round();
    ASSERT_EQ(sent(3).size(), 1u);
    deliver(3, entries_payload({{FADER_SLOT, 800}}));
    EXPECT_TRUE(write_pending(FADER_SLOT));
    int again = 0;
    for (int i = 0; i < 6; ++i) {
        round();
        for (const Bytes& f : sent(3)) again += has_entry(f, FADER_SLOT);
    }
    EXPECT_EQ(again, 1);  // 6 ticks after the first send

    deliver(3, entries_payload({{FADER_SLOT, 900}, {3413, 0}}));
    EXPECT_FALSE(write_pending(FADER_SLOT));
    for (int i = 0; i < 20; ++i) round();
    EXPECT_TRUE(sent(3).empty());
    EXPECT_EQ(copy_cleared, 1);  // the pending writes flag fell once
}

TEST_F(SyncTest, TwoWritesInOneTickSendTheLastValueOnce) {
    dc_set_notify(FADER_SLOT, 1);
    dc_set_notify(FADER_SLOT, 2);
    round();
    std::vector<Bytes> frames = sent(3);
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(entries_of(frames[0]), (std::vector<std::pair<uint16_t, uint16_t>>{{FADER_SLOT, 2}}));
}

TEST_F(SyncTest, WritesGoOutSixtyPerTickAndTheBacklogFollowsTheAcknowledgements) {
    for (uint16_t s = 100; s < 170; ++s) dc_put(s, s);
    round(10);  // a tick
    round(10);  // no tick: only 10 ms since
    std::vector<Bytes> frames = sent(3);
    ASSERT_EQ(frames.size(), 1u);
    auto first = entries_of(frames[0]);
    ASSERT_EQ(first.size(), 60u);
    EXPECT_EQ(frames[0].size(), 245u);
    EXPECT_EQ(first.front(), std::make_pair(uint16_t(100), uint16_t(100)));
    EXPECT_EQ(first.back().first, 159);

    round();  // the first sixty wait for their retry and fill the step
    EXPECT_TRUE(sent(3).empty());
    deliver(3, Bytes(frames[0].begin() + 3, frames[0].end() - 2));  // the device echoes them
    round();
    frames = sent(3);
    ASSERT_EQ(frames.size(), 1u);
    auto second = entries_of(frames[0]);
    ASSERT_EQ(second.size(), 10u);
    EXPECT_EQ(second.front().first, 160);
}

// The 20 ms senders keep their grid: a round a little late does not push the
// next tick back, and a round early on the grid sends nothing.
TEST_F(SyncTest, WritesGoOutOnAFixedTwentyMillisecondGrid) {
    round(0);
    sent(3);
    const uint32_t grid = now;
    struct Step {
        uint32_t at;  // after the first tick
        bool sends;
        uint32_t due_after;  // dc_service_due_ms after the round
    };
    const Step steps[] = {{21, true, 19}, {39, false, 1}, {40, true, 20}, {61, true, 19}, {130, true, 20}};
    uint16_t value = 1;
    for (const Step& s : steps) {
        now = grid + s.at;
        dc_set_notify(FADER_SLOT, value++);
        round(0);
        EXPECT_EQ(sent(3).size(), s.sends ? 1u : 0u) << "at " << s.at;
        EXPECT_EQ(dc_service_due_ms(), s.due_after) << "at " << s.at;
    }
}
