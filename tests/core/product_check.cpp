/*
 * Checks what a device's identify reply does to the link: the expected code and model leave it
 * running, while another code or model sets the link type to LINK_REFUSED and stops sending.
 * Replies come in through deliver or by a direct call to product_check. Both ways act on the
 * globals app_flags and link_config.
 */
#include "core/product_check.h"

#include "sync_fixture.h"

TEST_F(SyncTest, IdentifyReplyOfThisMixerChangesNothing) {
    // Bytes 1 and 2 carry the code 0xE001, high byte first, and byte 3 the model 0x21.
    deliver(0, {0, 0xE0, 0x01, 0x21, 0, 'M', 'i', 'x'});
    EXPECT_EQ(link_config.type, LINK_UDP);
    EXPECT_TRUE(app_flags.heartbeat);
    EXPECT_FALSE(app_flags.no_resync || app_flags.no_lock_poll);
}

TEST_F(SyncTest, ForeignDeviceIsRefusedAndNothingIsSentAnyMore) {
    // Static, so that the lambda can count without a capture; it is set to zero again because it
    // outlives a repeated run.
    static int refused = 0;
    refused = 0;
    core_ui_hooks.refused_device = [] { ++refused; };
    deliver(0, {0, 0xE0, 0x01});  // too short to check
    EXPECT_EQ(refused, 0);
    deliver(0, {0, 0xE0, 0x01, 0x22, 0});
    EXPECT_EQ(refused, 1);
    EXPECT_TRUE(app_flags.no_resync && app_flags.no_lock_poll);
    EXPECT_FALSE(app_flags.heartbeat);
    EXPECT_EQ(link_config.peer_address.load(), 0u);
    EXPECT_EQ(link_config.type, LINK_REFUSED);

    dc_set_notify(76, 3);
    round();
    EXPECT_TRUE(device.take().empty());
}

TEST(ProductCheck, OtherCodeOrModelIsRefused) {
    struct Case {
        uint16_t code;
        uint8_t model;
        bool refused;
    };
    for (Case c : {Case{0xE001, 0x21, false}, Case{0xE002, 0x21, true}, Case{0xE001, 0x20, true}}) {
        app_flags = AppFlags{};
        link_config.type = LINK_UDP;
        product_check(c.code, c.model);
        EXPECT_EQ(link_config.type == LINK_REFUSED, c.refused);
        EXPECT_EQ(app_flags.no_resync, c.refused);
    }
    // The last case leaves the link refused, so the globals are put back for the tests that
    // follow.
    app_flags = AppFlags{};
    link_config.type = LINK_UDP;
}
