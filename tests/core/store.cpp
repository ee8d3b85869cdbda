/*
 * Checks the slot store and the marks that decide what is sent to and read from the device.
 * Setting a value may mark a write, announce it or call a surface hook, depending on the function
 * used and on app_flags; storing a received value marks no write. Pending sets combine one bit per
 * entry with a summary flag, and the slot sets also have a retry byte per slot. Hooks are plain
 * functions without captures, so the tests collect their calls in static variables.
 */
#include <cstring>
#include <string>

#include "core/slot_address.h"
#include "core/slots.h"
#include "store_fixture.h"

TEST_F(StoreTest, OutOfRangeSlotsReadZeroAndAreNeverWritten) {
    EXPECT_EQ(dc_get(3413), 0);
    EXPECT_EQ(dc_default(0xFFFF), 0);
    // 3413 is one past the last slot. Neither a mark nor an announcement may come of it, since a
    // pending bit there would belong to no slot.
    dc_set_notify(3413, 5);
    dc_put(3413, 5);
    dc_store_raw(0xFFFF, 5);
    dc_request(3413);
    EXPECT_EQ(dc_get(3413), 0);
    EXPECT_FALSE(dc_pending_writes().any());
    EXPECT_FALSE(dc_pending_reads().any());
    EXPECT_TRUE(announced.empty());
}

TEST_F(StoreTest, PutMarksWriteAndArmsRetryKeepingTopBits) {
    dc_pending_writes().retry[76] = 0xC3;
    dc_put(76, 900);
    EXPECT_EQ(dc_get(76), 900);
    EXPECT_TRUE(write_pending(76));
    EXPECT_TRUE(dc_pending_writes().flag);
    // The top two bits of 0xC3 are kept and the lower six become 0x20: 0xC0 | 0x20 = 0xE0.
    EXPECT_EQ(dc_pending_writes().retry[76], 0xE0);
    EXPECT_TRUE(announced.empty());
}

TEST_F(StoreTest, StoreRawDoesNotMarkAWrite) {
    dc_store_raw(76, 900);
    EXPECT_EQ(dc_get(76), 900);
    EXPECT_FALSE(write_pending(76));
}

TEST_F(StoreTest, QuietWriteAnnouncesNothingNotifyingWriteAnnouncesTheValue) {
    dc_set_quiet(76, 10);
    EXPECT_TRUE(announced.empty());
    dc_set_notify(76, 11);
    ASSERT_EQ(announced.size(), 1u);
    EXPECT_EQ(announced[0], std::make_pair(uint16_t(76), uint16_t(11)));
    dc_announce(77);  // announce alone tells the page the current value
    EXPECT_EQ(announced.back(), std::make_pair(uint16_t(77), dc_get(77)));
}

TEST_F(StoreTest, GlobalBarHearsOnlyFaderSlotsWhenItExists) {
    static std::vector<uint16_t> bar;
    // Statics outlive a test, so a repeated run in the same process would otherwise start with old
    // entries.
    bar.clear();
    dc_hooks.global_bar_level = [](uint16_t slot, uint16_t) { bar.push_back(slot); };
    dc_set_notify(76, 1);  // input 1 fader, type 15
    EXPECT_TRUE(bar.empty());
    app_flags.global_bar = true;
    dc_set_notify(76, 2);
    dc_set_notify(77, 2);  // a send, type 16
    EXPECT_EQ(bar, std::vector<uint16_t>{76});
}

TEST_F(StoreTest, SurfaceHooksFollowLampsAndFaders) {
    static int lamps = 0;
    static std::vector<uint16_t> faders;
    lamps = 0;
    faders.clear();
    dc_hooks.lamps_recompute_soon = [] { ++lamps; };
    dc_hooks.fader_follow = [](uint16_t slot, uint16_t) { faders.push_back(slot); };
    dc_put(76, 1);
    EXPECT_EQ(lamps, 0);  // lamps are not driven
    app_flags.local_device = true;
    dc_put(76, 1);
    dc_store_raw(77, 1);
    dc_put(SLOT_CURRENT_SCENE, 2);  // a system slot
    // The put to slot 76 and the raw store to 77 count; the system slot does not, nor does the put
    // made before local_device was set.
    EXPECT_EQ(lamps, 2);
    EXPECT_TRUE(faders.empty());
    app_flags.surface_takeover = true;
    dc_put(76, 3);
    dc_put(77, 3);                       // a send is no fader
    dc_store_raw(SLOT_MAIN_L_FADER, 3);  // raw stores do not move motor faders
    EXPECT_EQ(faders, std::vector<uint16_t>{76});
}

TEST_F(StoreTest, RequestSkipsMetersWhenSpectraAreBlockedButArmsTheRetry) {
    static bool scene_call = false, locked = false;
    dc_hooks.scene_call_pending = [] { return scene_call; };
    dc_hooks.panel_locked = [] { return locked; };
    // One row with nothing blocking, then each of the three reasons on its own, so that none can
    // hide behind another.
    struct Case {
        bool no_spectrum, scene_call, locked, meter_read;
    } cases[] = {{false, false, false, true},
                 {true, false, false, false},
                 {false, true, false, false},
                 {false, false, true, false}};
    for (const Case& c : cases) {
        dc_forget_pending();
        app_flags.no_spectrum = c.no_spectrum;
        scene_call = c.scene_call;
        locked = c.locked;
        // dc_forget_pending leaves retry bytes alone, so the byte is reset here; otherwise the
        // 0x20 of the previous case would satisfy the check below.
        dc_pending_reads().retry[40] = 0;
        dc_request(40);
        dc_request(1);
        EXPECT_EQ(read_pending(40), c.meter_read);
        EXPECT_EQ(dc_pending_reads().retry[40], 0x20);
        // Slot 1 is no meter, so it is read whatever blocks the meters.
        EXPECT_TRUE(read_pending(1));
    }
}

TEST_F(StoreTest, RequestRangeIsInclusiveAndEmptyWhenReversed) {
    dc_request_range(3073, 3086);
    // Looks one slot beyond each end, so a range that is one too long fails as well.
    for (uint16_t s = 3072; s <= 3087; ++s) EXPECT_EQ(read_pending(s), s >= 3073 && s <= 3086) << s;
    dc_forget_pending();
    dc_request_range(10, 9);
    EXPECT_FALSE(dc_pending_reads().any());
    // The end is cut to the last slot before use; a 16-bit counter running up to and including
    // 0xFFFF would wrap to 0 and not stop.
    dc_request_range(3410, 0xFFFF);  // stops at the last slot
    EXPECT_TRUE(read_pending(3412));
}

TEST_F(StoreTest, ResyncDropsWritesAndReadsEverythingButBlockedMeters) {
    dc_put(100, 1);
    // Both marks start as true so that the resync can be seen to clear them.
    dc_read_marks() = {true, true};
    app_flags.no_spectrum = true;
    dc_resync();
    EXPECT_FALSE(write_pending(100));
    EXPECT_FALSE(dc_read_marks().slot_3412_seen);
    EXPECT_FALSE(dc_read_marks().read_finished_announced);
    // Blocked meters are left out, as with a single request; the rest of the store is read again.
    for (uint16_t s = 0; s < DC_SLOT_COUNT; ++s) ASSERT_EQ(read_pending(s), !is_meter_slot(s)) << s;
    for (int n = 0; n < DC_SCENE_COUNT; ++n) EXPECT_TRUE(dc_scene_name_reads().pending(n));
    for (int q = 0; q < DC_NAME_COUNT; ++q) EXPECT_TRUE(dc_channel_name_reads().pending(q));
    EXPECT_TRUE(dc_scene_name_reads().flag && dc_channel_name_reads().flag);

    // Starts from empty sets, so the channel name check below is not answered by marks from the
    // first resync.
    dc_forget_pending();
    app_flags.no_spectrum = false;
    dc_resync_without_channel_names();
    EXPECT_TRUE(read_pending(40));
    EXPECT_FALSE(dc_channel_name_reads().any());
}

TEST_F(StoreTest, ForgetPendingClearsBitsAndFlagsButKeepsRetryBytes) {
    dc_put(5, 1);
    dc_request(6);
    dc_set_scene_name(3, "x");
    dc_set_channel_name(4, "y");
    // Marks the slots and both kinds of names for reading, so the read sets have plenty to clear.
    dc_resync();
    dc_forget_pending();
    for (auto* p : {&dc_pending_writes(), &dc_pending_reads()}) EXPECT_FALSE(p->any() || p->flag);
    for (auto* p : {&dc_scene_name_reads(), &dc_scene_name_writes()}) EXPECT_FALSE(p->any() || p->flag);
    for (auto* p : {&dc_channel_name_reads(), &dc_channel_name_writes()}) EXPECT_FALSE(p->any() || p->flag);
    // The byte armed by the request for slot 6 is still there. Code that reuses a slot after a
    // forget must not expect it to be 0.
    EXPECT_EQ(dc_pending_reads().retry[6], 0x20);
}

TEST_F(StoreTest, NamesAreCutTo31BytesAndMarkedForWriting) {
    const std::string long_name(40, 'n');
    dc_set_scene_name(16, long_name.c_str());
    EXPECT_EQ(std::string(dc_scene_name(16)), long_name.substr(0, 31));
    // Scenes are numbered from 1 but their bits from 0, so scene 16 is bit 15. Channel names count
    // from 0 in both.
    EXPECT_TRUE(dc_scene_name_writes().pending(15));
    dc_set_channel_name(59, long_name.c_str());
    EXPECT_EQ(std::strlen(dc_channel_name(59)), 31u);
    EXPECT_TRUE(dc_channel_name_writes().pending(59));

    // Out of range: nothing stored, nothing marked, empty text.
    dc_set_scene_name(0, "a");
    dc_set_scene_name(17, "a");
    dc_set_channel_name(60, "a");
    dc_set_channel_name(-1, "a");
    EXPECT_STREQ(dc_scene_name(0), "");
    EXPECT_STREQ(dc_scene_name(17), "");
    EXPECT_STREQ(dc_channel_name(60), "");
    // Comparing the whole word shows that the calls out of range set no other bit. Channel 59 is
    // bit 59 - 32 = 27 of the second word.
    EXPECT_EQ(dc_scene_name_writes().bits[0], 1u << 15);
    EXPECT_EQ(dc_channel_name_writes().bits[1], 1u << 27);
}

TEST_F(StoreTest, ReceivedNamesStopAtTheirLengthAndAreNotSentBack) {
    const char bytes[] = {'V', 'o', 'x', 'Z', 'Z'};  // no terminator
    // The length of 3 ends the name before the two Z bytes, as the array has no terminator to stop
    // at.
    dc_store_channel_name(3, bytes, 3);
    EXPECT_STREQ(dc_channel_name(3), "Vox");
    // Here the length of 10 takes in the bytes after the zero, but the name still ends at the
    // zero.
    dc_store_scene_name(2, "Intro\0junk", 10);
    EXPECT_STREQ(dc_scene_name(2), "Intro");
    EXPECT_FALSE(dc_channel_name_writes().any() || dc_scene_name_writes().any());
}

TEST_F(StoreTest, DefaultsFillTheStoreAndScenesAreNamed) {
    EXPECT_EQ(dc_default(76), 0);
    EXPECT_EQ(dc_default(SLOT_MAIN_L_FADER), 1200);
    EXPECT_EQ(dc_default(4000), 0);
    // A changed value must not reach the table of defaults, which is read again below.
    dc_put(SLOT_MAIN_L_FADER, 5);
    EXPECT_EQ(dc_default(SLOT_MAIN_L_FADER), 1200);
    EXPECT_STREQ(dc_scene_name(1), "Scene1");
    EXPECT_STREQ(dc_scene_name(16), "Scene16");
    EXPECT_STREQ(dc_channel_name(0), "");
}
