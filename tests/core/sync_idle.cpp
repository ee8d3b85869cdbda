#include "core/core_timer.h"
#include "sync_fixture.h"

// When the service needs its next round without a wake: on the 20 ms grid
// while online or while anything is pending, at the next read retry offline,
// and never with nothing to do, so the host's timer can stop.
TEST_F(SyncTest, ServiceIsIdleWithNothingScheduledAndDueWhenWorkIsPending) {
    round(0);
    EXPECT_EQ(dc_service_due_ms(), DC_SERVICE_IDLE);

    dc_set_notify(76, 900);  // a write waits for the tick
    EXPECT_LE(dc_service_due_ms(), 20u);
    dc_forget_pending();
    round(0);
    round(0);
    EXPECT_EQ(dc_service_due_ms(), DC_SERVICE_IDLE);

    dc_request(SLOT_STATUS);  // offline: due at once, then at its retry
    EXPECT_EQ(dc_service_due_ms(), 0u);
    round(0);
    const uint32_t wait = dc_service_due_ms();
    EXPECT_GT(wait, 20u);
    EXPECT_NE(wait, DC_SERVICE_IDLE);
    now += 100;
    EXPECT_EQ(dc_service_due_ms(), wait - 100);
    deliver(6, entries_payload({{SLOT_STATUS, 0}}));  // answered
    round(0);
    round(0);
    app_tick_1s();  // online: nothing pending sleeps until the first full read's timer
    dc_forget_pending();
    round(0);
    EXPECT_EQ(dc_service_due_ms(), 1000u);
    dc_set_notify(76, 901);
    EXPECT_LE(dc_service_due_ms(), 20u);
}

TEST_F(SyncTest, ServiceIsDueWhenACoreTimerFires) {
    static CoreTimer timer;
    timer.fire = [] {};
    round(0);
    core_timer_start(timer, 300, false);
    EXPECT_EQ(dc_service_due_ms(), 300u);
    now += 300;
    EXPECT_EQ(dc_service_due_ms(), 0u);
    round(0);
    EXPECT_EQ(dc_service_due_ms(), DC_SERVICE_IDLE);
}

// With no device to send to, a read keeps its tries and the loop sleeps; the
// read goes out, with all its retries, once a device is known.
TEST_F(SyncTest, ReadsKeepTheirTriesWhileTheLinkHasNoDevice) {
    link_config.peer_address = 0;
    dc_request(SLOT_STATUS);
    EXPECT_EQ(dc_service_due_ms(), DC_SERVICE_IDLE);
    for (int i = 0; i < 100; ++i) round(50);

    link_config.peer_address = 0x7F000001;
    int sends = 0;
    for (int i = 0; i < 100; ++i) {
        round(50);
        for (const Bytes& f : sent(6)) sends += read_slots_of(f) == std::vector<uint16_t>{SLOT_STATUS};
    }
    EXPECT_EQ(sends, 4);
}
