/*
 * Drives the link through its online and offline steps and checks what each one sends, shows and
 * marks for reading. A status reply makes sync_online true at once, while the greeting, the layer
 * query and the screen hook follow in app_tick_1s, and the full read comes from dc_service a
 * second later. Silence of 5100 ms ends the connection at the next tick. The tests move the clock
 * by hand, so the order of deliver, tick and service round decides what is seen.
 */
#include "sync_fixture.h"

namespace {
std::vector<std::string> texts(const std::vector<Bytes>& frames) {
    std::vector<std::string> t;
    for (const Bytes& f : frames) t.push_back(text_of(f));
    return t;
}
}  // namespace

TEST_F(SyncTest, OnlineStepGreetsAndReadsEverythingASecondLaterOfflineAfter5100ms) {
    // The 5100 ms of silence count from this reply, not from the tick that follows it.
    uint32_t reply = now;
    deliver(6, entries_payload({{SLOT_STATUS, 0}}));
    EXPECT_TRUE(sync_online());
    app_tick_1s();
    EXPECT_EQ(online_shown, std::vector<bool>{true});
    std::vector<Bytes> frames = device.take();
    // Both types are picked from one list, because looking for the first with sent() would drop
    // frames of the second.
    auto of_type = [&](uint8_t t) {
        std::vector<Bytes> r;
        for (const Bytes& f : frames)
            if (f[2] == t) r.push_back(f);
        return r;
    };
    EXPECT_EQ(of_type(0), std::vector<Bytes>{frame_of(0, {0})});
    EXPECT_EQ(texts(of_type(57)), std::vector<std::string>{"LAYER="});

    // One millisecond short of the full read, which slots 76 and SLOT_LAST stand for below.
    now += 999;
    dc_service();
    EXPECT_FALSE(read_pending(76));
    now += 1;
    dc_service();
    EXPECT_TRUE(read_pending(76) && read_pending(SLOT_LAST));

    now = reply + 5099;
    app_tick_1s();
    EXPECT_TRUE(sync_online());
    now = reply + 5100;
    app_tick_1s();
    EXPECT_FALSE(sync_online());
    EXPECT_EQ(online_shown, (std::vector<bool>{true, false}));

    device.take();
    deliver(6, entries_payload({{SLOT_STATUS, 0}}));
    app_tick_1s();
    EXPECT_EQ(online_shown, (std::vector<bool>{true, false, true}));
    EXPECT_EQ(sent(0).size(), 1u);  // greeted again
}

TEST_F(SyncTest, WithNoResyncOnlyTheFirstConnectionReadsEverything) {
    app_flags.no_resync = true;
    for (bool expect_read : {true, false}) {
        deliver(6, entries_payload({{SLOT_STATUS, 0}}));
        app_tick_1s();  // online step
        // Clears earlier marks, so that slot 76 can become pending here through the timed full
        // read alone.
        dc_forget_pending();
        now += 1000;
        dc_service();
        EXPECT_EQ(read_pending(76), expect_read);
        now += 5100;
        app_tick_1s();  // offline
    }
}

TEST_F(SyncTest, OneSecondTickAsksForTheStatusSlots) {
    struct Case {
        bool heartbeat, no_lock_poll, dev_list_open;
        bool slot_1, status_block;
    };
    // Without heartbeat the tick asks for nothing. no_lock_poll leaves out SLOT_STATUS, and an
    // open device list leaves out the block sampled at 3073 and 3086.
    const Case cases[] = {
        {true, false, false, true, true},
        {true, true, false, false, true},
        {true, false, true, true, false},
        {false, false, false, false, false},
    };
    static bool dev_list_open;
    core_ui_hooks.dev_list_is_open = [] { return dev_list_open; };
    for (const Case& c : cases) {
        dc_forget_pending();
        app_flags.heartbeat = c.heartbeat;
        app_flags.no_lock_poll = c.no_lock_poll;
        dev_list_open = c.dev_list_open;
        app_tick_1s();
        EXPECT_EQ(read_pending(SLOT_STATUS), c.slot_1);
        EXPECT_EQ(read_pending(3073) && read_pending(3086) && read_pending(SLOT_MAIN_BALANCE), c.status_block);
        EXPECT_FALSE(read_pending(3087));
    }
}

TEST_F(SyncTest, ForgettingTheDeviceDropsEverythingPendingAndGoesOffline) {
    go_online();
    dc_set_notify(76, 5);
    // 30 rounds of 20 ms leave the write unanswered for 600 ms.
    for (int i = 0; i < 30; ++i) round();  // given up: due for a re-read
    sync_forget_device();
    EXPECT_FALSE(sync_online());
    EXPECT_EQ(link_config.peer_address.load(), 0u);
    app_tick_1s();
    EXPECT_EQ(online_shown.back(), false);
    link_config.peer_address = 0x7F000001;
    deliver(6, entries_payload({{SLOT_STATUS, 0}}));
    // The clock stands still here, so the new connection's full read is not due and a pending slot
    // 76 could come from the old device alone.
    app_tick_1s();
    app_tick_1s();
    EXPECT_FALSE(read_pending(76));  // the old device's re-reads are gone
}

TEST_F(SyncTest, ReconnectingWithinOneSecondStillTakesTheOnlineStep) {
    go_online();
    // No tick runs between this and the next reply, so no tick sees the link offline. The online
    // step must still be taken.
    sync_forget_device();
    link_config.peer_address = 0x7F000001;
    deliver(6, entries_payload({{SLOT_STATUS, 0}}));  // the next device answers within the second
    device.take();
    app_tick_1s();
    std::vector<Bytes> frames = device.take();
    int greetings = 0;
    std::vector<std::string> queries;
    for (const Bytes& f : frames) {
        greetings += f[2] == 0;
        if (f[2] == 57) queries.push_back(text_of(f));
    }
    EXPECT_EQ(greetings, 1);
    EXPECT_EQ(queries, std::vector<std::string>{"LAYER="});
    EXPECT_EQ(online_shown.back(), true);
    now += 1000;
    dc_service();
    EXPECT_TRUE(read_pending(SLOT_LAST));  // and the full read follows
}
