/*
 * Drives the media status decoder with hand-built payloads and checks what it announces in events
 * and what the media_ getters return afterwards. regular() builds a payload, status() delivers it,
 * and changes() returns the events without the raw status lines and empties the list. The decoder
 * announces differences from the status before, so the order of the calls inside a test matters.
 * The idle tests move the shared now forward and run media_service() instead of sending another
 * status.
 */
#include <gtest/gtest.h>

#include "media/media_fixture.h"

namespace {

using Strings = std::vector<std::string>;

// A regular status payload: storage, mode, state, then bytes 6..14 of the frame.
Bytes regular(uint8_t storage, uint8_t mode, uint8_t state, Bytes rest = {}) {
    // Frame byte 3 is payload[0], so rest[0] lands in frame byte 6. Padding rest to 9 gives 3 + 9
    // = 12 bytes, the count seen in "status 12 bytes from 2".
    Bytes payload{storage, mode, state};
    rest.resize(9);
    payload.insert(payload.end(), rest.begin(), rest.end());
    return payload;
}

class StatusTest : public MediaTest {
protected:
    // Events other than the raw status that every regular status reports.
    static Strings changes() {
        Strings out;
        // rfind with position 0 tests for a prefix: "state 2" is kept, "status 12 bytes from 2" is
        // left out.
        for (const std::string& e : events)
            if (e.rfind("status ", 0) != 0) out.push_back(e);
        // Emptying the list here makes the next call report only what later statuses cause.
        events.clear();
        return out;
    }
};

TEST_F(StatusTest, StorageChangesAnnounceAttachAndRemoveOnce) {
    status(regular(2, 0, 0));
    EXPECT_EQ(events, (Strings{"disk attached", "status 12 bytes from 2"}));
    events.clear();
    status(regular(2, 0, 0));
    EXPECT_EQ(changes(), Strings{});

    // Going straight from storage 2 to 4 must report the removal before the new attachment; the
    // vectors are compared in order.
    status(regular(4, 0, 0));
    EXPECT_EQ(changes(), (Strings{"disk removed", "usb audio attached"}));
    status(regular(0, 0, 0));
    EXPECT_EQ(changes(), Strings{"usb audio removed"});
    EXPECT_EQ(media_storage(), 0);
}

TEST_F(StatusTest, FieldsOfARegularStatus) {
    // Bytes 8-9 total, 10-11 current (low byte first), 12 minutes, 13 seconds,
    // 14 format (high nibble) and repeat (low nibble 8 = repeat one).
    status(regular(0, 2, 2, {0, 0, 0x2C, 0x01, 0x05, 0x00, 3, 7, 0x28}));
    // 0x2C, 0x01 is 0x012C = 300 and 0x05, 0x00 is 5. In 0x28 the high nibble gives format 2 and
    // the low nibble 8 sets repeat one.
    EXPECT_EQ(changes(), (Strings{"mode 2", "state 2", "play 300 5 3:7 format 2 repeat one 1"}));
    status(regular(0, 5, 5, {0, 0, 1, 0, 1, 0, 0, 9, 0x31}));
    EXPECT_EQ(changes(), (Strings{"mode 5", "state 5", "play 1 1 0:9 format 3 repeat one 0"}));
    status(regular(0, 6, 2, {0, 0, 1, 0, 1, 0, 0, 1, 0x31}));  // no play information outside player and recorder
    EXPECT_EQ(changes(), (Strings{"mode 6", "state 2"}));
    EXPECT_EQ(media_mode(), 6);
    EXPECT_EQ(media_state(), 2);
}

struct BluetoothCase {
    const char* name;
    uint8_t mode, byte13, byte14;
    bool connected, playing;
};

class BluetoothTest : public MediaTest, public ::testing::WithParamInterface<BluetoothCase> {};

TEST_P(BluetoothTest, FlagsFollowModeAndBytes13And14) {
    const BluetoothCase& c = GetParam();
    status(regular(0, c.mode, 0, {0, 0, 0, 0, 0, 0, 0, c.byte13, c.byte14}));
    EXPECT_EQ(media_bt_connected(), c.connected);
    EXPECT_EQ(media_bt_playing(), c.playing);
    // A bool goes through std::to_string as 1 or 0, so the "Paused" case looks for "bt 1 0".
    const bool announced =
        std::find(events.begin(), events.end(),
                  "bt " + std::to_string(c.connected) + " " + std::to_string(c.playing)) != events.end();
    EXPECT_EQ(announced, c.connected);  // from (false, false) only a change is announced
}

INSTANTIATE_TEST_SUITE_P(Cases, BluetoothTest,
                         ::testing::Values(BluetoothCase{"Playing", 6, 0, 0, true, true},
                                           BluetoothCase{"Paused", 6, 0, 1, true, false},
                                           BluetoothCase{"NotConnected", 6, 1, 0, false, false},
                                           BluetoothCase{"OtherMode", 2, 0, 0, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(StatusTest, TimeInformationAndOtherKinds) {
    // The bytes map onto the text in order: 12, then 4:35, then A1 B2 C3 D4 and 00 00 00 09
    // printed as two hexadecimal words.
    status({0x80, 12, 4, 35, 0xA1, 0xB2, 0xC3, 0xD4, 0, 0, 0, 9});
    EXPECT_EQ(events, Strings{"time 12 of 4:35 file A1B2C3D4 00000009"});
    events.clear();

    // These first bytes must not even yield a raw status event.
    status({0x81, 2, 2});
    status({0xFF, 2, 2});
    for (int len : {16, 18}) {
        Bytes frame = status_frame(regular(2, 2, 2));
        // Cutting or stretching the frame to 16 or 18 bytes must make it ignored as a whole, so
        // mode stays 0 although the payload carries 2.
        frame.resize(size_t(len));
        media_on_status(frame.data(), len);
    }
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(media_mode(), 0);
}

struct IdleCase {
    const char* name;
    Bytes status;
    Strings reported;
};

class IdleTest : public MediaTest, public ::testing::WithParamInterface<IdleCase> {};

TEST_P(IdleTest, After4sWithoutStatusNoSourceIsActive) {
    status(GetParam().status);
    events.clear();
    // The limit is exclusive: after exactly MEDIA_IDLE_MS nothing happens, one millisecond later
    // the source is dropped.
    now += MEDIA_IDLE_MS;
    media_service();
    EXPECT_TRUE(events.empty());

    now += 1;
    media_service();
    EXPECT_EQ(events, GetParam().reported);
    EXPECT_EQ(media_mode(), 0);
    EXPECT_EQ(media_state(), 1);
    EXPECT_EQ(media_storage(), 0);

    // Going idle is reported once; further rounds without a status must stay quiet.
    events.clear();
    rounds(3);
    EXPECT_TRUE(events.empty());
}

// The Bluetooth row has bytes 13 and 14 at zero in mode 6, which means connected and playing,
// hence the additional "bt 0 0" when it goes idle.
INSTANTIATE_TEST_SUITE_P(
    Sources, IdleTest,
    ::testing::Values(IdleCase{"Player", regular(2, 2, 2), {"state 1", "mode 0", "disk removed"}},
                      IdleCase{"Bluetooth", regular(4, 6, 2), {"state 1", "mode 0", "bt 0 0", "usb audio removed"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(StatusTest, InfoLinesNeedLevelAbove2) {
    media_log_level = 2;
    testing::internal::CaptureStdout();
    status(regular(2, 0, 0));
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");

    // Fetching the captured text ends the capture, so it is started again. The storage 2
    // remembered from the first status is what makes the next one a removal.
    media_log_level = 3;
    testing::internal::CaptureStdout();
    status(regular(0, 0, 0));
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "[INFO] u-disk pulled!\n");
}

}  // namespace
