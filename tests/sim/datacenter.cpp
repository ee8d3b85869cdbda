/*
 * Checks how the simulated device stores slot values and whom it tells about them. Requests go in
 * as frames through the fixture, and the answers are compared by target, type and entries. A read
 * is answered to the sender alone; a write is echoed to the sender and sends a change frame to the
 * others if a value really changed. The defaults computed by the fixture are the yardstick for
 * slots that were not touched and for the state after a factory reset.
 */
#include "core/defaults.h"
#include "core/slots.h"
#include "device_fixture.h"

namespace {

class DataCenter : public DeviceTest {
protected:
    // The vector gets its full length here, before the constructor body writes the defaults into
    // it.
    std::vector<uint16_t> defaults = std::vector<uint16_t>(DC_SLOT_COUNT);
    DataCenter() { dc_build_defaults(defaults.data(), DC_SLOT_COUNT); }
};

TEST_F(DataCenter, ReadAnswersStoredValuesAndSkipsSlotsPastTheEnd) {
    // Slots 3413 and 65535 lie past the last one, 3412, and are left out of the answer; the others
    // keep the order of the request.
    Sent r = reply(6, words({76, 3413, 0xFFFF, 2767, 3412}));
    EXPECT_EQ(r.target, SimTarget::SENDER);
    EXPECT_EQ(r.type, 6);
    EXPECT_EQ(r.entries(), (Entries{{76, defaults[76]}, {2767, 1200}, {3412, defaults[3412]}}));
    EXPECT_FALSE(meters_asked);
}

TEST_F(DataCenter, LongReadIsAnsweredInFramesOfSixtyEntries) {
    Bytes slots;
    // Slots 100 to 219 are 120 numbers of two bytes, high byte first, which fill two answers of 60
    // entries.
    for (uint16_t s = 100; s < 220; ++s) slots.insert(slots.end(), {uint8_t(s >> 8), uint8_t(s)});
    std::vector<Sent> sent = send(6, slots);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].entries().size(), 60u);
    EXPECT_EQ(sent[1].entries().size(), 60u);
    EXPECT_EQ(sent[1].entries().back(), (std::pair<uint16_t, uint16_t>{219, defaults[219]}));
}

TEST_F(DataCenter, ReadOfAMeterSlotIsNoted) {
    Sent r = reply(6, words({40}));
    EXPECT_EQ(r.entries(), (Entries{{40, 0x8080}}));
    EXPECT_TRUE(meters_asked);
}

// The serial link's (slot, value) answer reads as a list of slots and is answered.
TEST_F(DataCenter, EntryFormOfAReadIsAnswered) {
    // The four bytes of slot 0 with value 0 are read as two slot numbers, both 0, so slot 0 comes
    // back twice.
    Sent r = reply(6, words({0, 0}));
    EXPECT_EQ(r.entries(), (Entries{{0, defaults[0]}, {0, defaults[0]}}));
}

TEST_F(DataCenter, WriteIsEchoedAndOnlyChangesGoToTheOthers) {
    // Three pairs meet three fates: 76 changes, 77 already holds its default and is only echoed,
    // and 5000 is past the end and left out of both frames.
    std::vector<Sent> sent = send(3, words({76, 900, 77, defaults[77], 5000, 1}));
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].target, SimTarget::SENDER);
    EXPECT_EQ(sent[0].type, 3);
    EXPECT_EQ(sent[0].entries(), (Entries{{76, 900}, {77, defaults[77]}}));
    EXPECT_EQ(sent[1].target, SimTarget::OTHERS);
    EXPECT_EQ(sent[1].type, 37);
    EXPECT_EQ(sent[1].entries(), (Entries{{76, 900}}));
    EXPECT_EQ(device.get(76), 900);
}

TEST_F(DataCenter, RewritingTheSameValueTellsNobodyElse) {
    send(3, words({76, 900}));
    std::vector<Sent> sent = send(3, words({76, 900}));
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].type, 3);
}

TEST_F(DataCenter, ControlSetTellsEveryClient) {
    SimOutput out;
    // A value set at the device has no sending client to leave out, so a single change frame goes
    // to all.
    device.set(2548, 1000, out);
    std::vector<Sent> sent = take(out);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].target, SimTarget::ALL);
    EXPECT_EQ(sent[0].type, 37);
    EXPECT_EQ(sent[0].entries(), (Entries{{2548, 1000}}));
    EXPECT_EQ(device.get(2548), 1000);
}

// Frames that must change nothing and answer nothing.
TEST_F(DataCenter, IgnoresBrokenUnknownAndAcknowledgementFrames) {
    Bytes bad_crc = frame_of(3, words({76, 1}));
    // Flipping one bit of the last byte spoils the checksum while type and payload stay intact.
    bad_crc.back() ^= 1;
    Bytes short_length = frame_of(6, words({76}));
    // Byte 1 counts type, payload and checksum, here 1 + 2 + 2 = 5; with 2 it no longer fits the
    // frame.
    short_length[1] = 2;
    const Bytes cases[] = {
        bad_crc,
        short_length,
        {0x80},
        frame_of(37, words({76, 1})),
        frame_of(96, words({1, 5})),
        frame_of(200, words({76, 1})),
        frame_of(3, {0x00, 0x4C, 0x00}),  // less than one entry
        frame_of(1, {}),
        frame_of(90, {1, 60}),
        frame_of(4, {}),
    };
    for (const Bytes& c : cases) {
        // The one-byte case has no type at index 2, hence the size test before it is printed.
        EXPECT_TRUE(send_frame(c).empty()) << "type " << int(c.size() > 2 ? c[2] : 0);
    }
    EXPECT_EQ(device.get(76), defaults[76]);
}

TEST_F(DataCenter, DevicesHoldValuesOfTheirOwn) {
    SimDevice other{SimIdentity{}};
    send(3, words({76, 900}));
    EXPECT_EQ(other.get(76), defaults[76]);
}

class FactoryReset : public DataCenter {};

TEST_F(FactoryReset, RestoresEverythingAndTellsEveryClient) {
    // Each kind of state is altered first: values, current scene, a scene name, a channel name,
    // settings and the password. Otherwise the comparisons below would hold without any reset.
    send(3, words({76, 900, SLOT_CURRENT_SCENE, 4}));
    send(16, {2, 'X'});
    send(47, {7, 'K', 'i', 'c', 'k'});
    send(17, {5});
    send_text(58, "DEVNAME=Stage");
    send_text(58, "CMD=CHGPWD\nPWD=\nNEWPWD=abc");
    send_text(58, "ETH_IP=10.0.0.9");

    std::vector<Sent> sent = send(3, words({SLOT_COMMAND, FACTORY_RESET_VALUE}));
    // The order is fixed: the echo of the write, the text result for the sender, then scene 0 for
    // all clients.
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(sent[0].entries(), (Entries{{SLOT_COMMAND, FACTORY_RESET_VALUE}}));
    EXPECT_EQ(sent[1].target, SimTarget::SENDER);
    EXPECT_EQ(sent[1].type, 58);
    EXPECT_EQ(sent[1].text(), "CMD=RESET\nRESULT=OK");
    EXPECT_EQ(sent[2].target, SimTarget::ALL);
    EXPECT_EQ(sent[2].entries(), (Entries{{SLOT_CURRENT_SCENE, 0}}));

    EXPECT_EQ(device.state().values, defaults);
    EXPECT_EQ(device.state().scenes[4].values, defaults);
    EXPECT_EQ(reply(4, {2}).payload, (Bytes{2, 'S', 'c', 'e', 'n', 'e', '2'}));
    EXPECT_EQ(reply(46, {7}).payload, (Bytes{7}));
    EXPECT_EQ(reply_text(57, "DEVNAME=\nETH_IP=").text(), "DEVNAME=KELVORA-SIM\nETH_IP=127.0.0.2");
    // The password "abc" is gone after the reset, so a change that gives it as the old one must
    // fail.
    EXPECT_EQ(reply_text(58, "CMD=CHGPWD\nPWD=abc\nNEWPWD=x").text(), "CMD=CHGPWD\nRESULT=ERR");
}

TEST_F(FactoryReset, OtherValuesOfTheCommandSlotAreStoredOnly) {
    std::vector<Sent> sent = send(3, words({SLOT_COMMAND, 0x1234, 76, 900}));
    // Two frames, the echo and the change, mean that no reset ran; 900 in slot 76 would not have
    // survived one.
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(device.get(SLOT_COMMAND), 0x1234);
    EXPECT_EQ(device.get(76), 900);
}

}  // namespace
