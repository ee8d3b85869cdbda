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

TEST_F(SyncTest, UnconfirmedWriteIsSentFourTimesThenReadBackWhileOnline) {
    go_online();
    dc_set_notify(FADER_SLOT, 900);
    std::vector<uint32_t> sent_at;
    for (int i = 0; i < 30; ++i) {
        uint32_t at = now;
        round();
        for (const Bytes& f : sent(3))
            if (has_entry(f, FADER_SLOT)) sent_at.push_back(at);
    }
    ASSERT_FALSE(sent_at.empty());
    uint32_t first = sent_at.front();
    for (uint32_t& t : sent_at) t -= first;
    EXPECT_EQ(sent_at, (std::vector<uint32_t>{0, 120, 240, 360}));
    EXPECT_FALSE(write_pending(FADER_SLOT));
    EXPECT_EQ(dc_get(FADER_SLOT), 900);  // the store keeps the written value

    deliver(6, entries_payload({{SLOT_STATUS, 0}}));  // still online
    app_tick_1s();                                    // the give-up waits one tick for a late answer
    round();
    EXPECT_FALSE(asks_for(sent(6), FADER_SLOT));
    app_tick_1s();
    round();
    EXPECT_TRUE(asks_for(sent(6), FADER_SLOT));

    deliver(6, entries_payload({{FADER_SLOT, 640}}));  // the device's own value
    EXPECT_EQ(dc_get(FADER_SLOT), 640);
    app_tick_1s();
    app_tick_1s();
    round();
    EXPECT_FALSE(asks_for(sent(6), FADER_SLOT));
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
