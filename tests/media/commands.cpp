/*
 * Calls the media commands and compares the type-114 payload that reaches the device socket with a
 * table, then checks how long a command holds back listing input. MediaTest supplies the socket,
 * the clock and the trace of callbacks, so the hold-off passes without real waiting.
 */
#include <gtest/gtest.h>

#include "media/media_fixture.h"

namespace {

struct CommandCase {
    const char* name;
    void (*send)();
    Bytes payload;  // empty: nothing is sent
};

class CommandTest : public MediaTest, public ::testing::WithParamInterface<CommandCase> {};

TEST_P(CommandTest, SendsItsPayloadAsType114Frame) {
    GetParam().send();
    // A refused command expects an empty list, so a frame sent by mistake fails the comparison
    // just as a wrong payload does.
    const std::vector<Bytes> expected =
        GetParam().payload.empty() ? std::vector<Bytes>{} : std::vector<Bytes>{GetParam().payload};
    EXPECT_EQ(sent(), expected);
}

// PlayFile sends each half of the id low byte first, followed by a code byte: 0xA1B2C3D4 gives B2
// A1 D1, then D4 C3 D2. S/PDIF input n is sent as n + 1, so 0 gives 01 and 2 gives 03; 3 and -1
// are out of range and send nothing.
INSTANTIATE_TEST_SUITE_P(
    Table, CommandTest,
    ::testing::Values(CommandCase{"SelectPlayer", media_select_player, {0x00, 0x00, 0xA8}},
                      CommandCase{"SelectRecorder", media_select_recorder, {0x00, 0x00, 0xC8}},
                      CommandCase{"SelectBluetooth", media_select_bluetooth, {0x00, 0x00, 0xC7}},
                      CommandCase{"SelectUsbAudio", media_select_usb_audio, {0x00, 0x00, 0xB5}},
                      CommandCase{"SelectSpdif0", [] { media_select_spdif(0); }, {0x01, 0x00, 0xC3}},
                      CommandCase{"SelectSpdif2", [] { media_select_spdif(2); }, {0x03, 0x00, 0xC3}},
                      CommandCase{"SelectSpdif3", [] { media_select_spdif(3); }, {}},
                      CommandCase{"SelectSpdifNegative", [] { media_select_spdif(-1); }, {}},
                      CommandCase{"Play", media_play, {0x00, 0x00, 0xA0}},
                      CommandCase{"Pause", media_pause, {0x00, 0x00, 0xA1}},
                      CommandCase{"Previous", media_previous, {0x00, 0x00, 0xA4}},
                      CommandCase{"Next", media_next, {0x00, 0x00, 0xA6}},
                      CommandCase{"BtPlayPause", media_bt_play_pause, {0x00, 0x00, 0xA2}},
                      CommandCase{"Repeat", media_repeat, {0x00, 0x00, 0xAA}},
                      CommandCase{"Record", media_record, {0x00, 0x00, 0xE0}},
                      CommandCase{"PlayFile",
                                  [] { media_play_file(0xA1B2C3D4); },
                                  {0xB2, 0xA1, 0xD1, 0xD4, 0xC3, 0xD2, 0x01, 0x00, 0xD0}}),
    [](const auto& info) { return std::string(info.param.name); });

using HoldOffTest = MediaTest;

TEST_F(HoldOffTest, ListingWaits2sAfterACommand) {
    media_next();
    stream(listing_frame(0, 3, 0, {0, 0, 0, 9}, text("next.mp3")));
    // One millisecond before the hold-off ends nothing may be reported; at exactly MEDIA_HOLD_OFF
    // the frame comes out, so its bytes are delayed and not lost.
    now += MEDIA_HOLD_OFF - 1;
    media_service();
    EXPECT_TRUE(events.empty());

    now += 1;
    media_service();
    EXPECT_EQ(events, std::vector<std::string>{"playing next.mp3 id 00000009 index 3"});
}

}  // namespace
