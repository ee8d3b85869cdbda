/*
 * Feeds the simulated device surface messages and local key, fader and encoder events, and checks
 * which frames come out, for whom and with which entries. The meter tests write slots with
 * device.set, run one round with step() and then decode the levels from the device's slots with
 * meter(). A changed fader, route or mute is checked after a further step().
 */
#include "core/meters.h"
#include "core/slot_address.h"
#include "core/slots.h"
#include "device_fixture.h"

namespace {

class Surface : public DeviceTest {};

TEST_F(Surface, FaderPositionsAreAcknowledgedAndLampWordsKept) {
    // The words are pairs of number and value. The pairs for 300 and 103 are missing from the
    // acknowledgement, and the words from 157 on show up as lamps.
    Sent ack = reply(99, words({104, 1200, 157 + 5, 0x8009, 154, 7, 300, 1, 103, 2, 157, 0x0001}));
    EXPECT_EQ(ack.target, SimTarget::SENDER);
    EXPECT_EQ(ack.type, 99);
    EXPECT_EQ(ack.entries(), (Entries{{104, 1200}, {154, 7}}));
    // A lamp's number is 16 times its word's offset from 157, plus the bit. Offset 5 with bits 0,
    // 3 and 15 gives 80, 83 and 95.
    EXPECT_EQ(device.lamps_on(), (std::vector<int>{0, 80, 83, 95}));
}

TEST_F(Surface, LampsOnlyAreNotAnswered) {
    EXPECT_TRUE(send(99, words({157, 0xFFFF})).empty());
    EXPECT_EQ(device.lamps_on().size(), 16u);
}

TEST_F(Surface, EventsGoToEveryClient) {
    SimOutput out;
    device.key(0x8037, out);
    device.fader(15, 1200, out);
    device.encoder(1, -3, out);
    std::vector<Sent> sent = take(out);
    ASSERT_EQ(sent.size(), 3u);
    for (const Sent& s : sent) {
        EXPECT_EQ(s.target, SimTarget::ALL);
        EXPECT_EQ(s.type, 96);
    }
    EXPECT_EQ(sent[0].entries(), (Entries{{1, 0x8037}}));
    EXPECT_EQ(sent[1].entries(), (Entries{{17, 1200}}));
    // A turn of -3 travels as 16-bit two's complement, 0xFFFD.
    EXPECT_EQ(sent[2].entries(), (Entries{{54, 0xFFFD}}));
}

class Meters : public DeviceTest {
protected:
    std::vector<Sent> step() {
        SimOutput out;
        device.meters_step(out);
        return take(out);
    }
    // Two levels share a slot, one in each byte. The cast to int8_t restores the sign, so 0x80
    // reads as -128, silence.
    int8_t meter(int kind, int channel) {
        MeterRef m = meter_slot(kind, channel);
        return int8_t(device.get(uint16_t(m.slot)) >> (m.byte ? 8 : 0));
    }
};

TEST_F(Meters, InputsShowSignalBusesWithoutFeedShowSilence) {
    std::vector<Sent> sent = step();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].target, SimTarget::METER_CLIENTS);
    EXPECT_EQ(sent[0].type, 37);
    Entries e = sent[0].entries();
    ASSERT_EQ(e.size(), 20u);  // 13 input slots, 2 FX, 5 AUX and main
    EXPECT_EQ(e.front().first, 2);
    EXPECT_EQ(e.back().first, 47);
    for (int c = 0; c < INPUT_COUNT; ++c) {
        EXPECT_GE(meter(KIND_INPUT, c), -30);
        EXPECT_LE(meter(KIND_INPUT, c), -8);
    }
    EXPECT_EQ(meter(KIND_AUX, 0), -128);
    EXPECT_EQ(meter(KIND_FX, 1), -128);
}

TEST_F(Meters, MutedInputIsSilentAndFeedsNothing) {
    SimOutput out;
    // Raising just input 3 lets the main level be compared with that one source.
    device.set(slot_of(KIND_INPUT, 3, CODE_IN_FADER), 1200, out);
    step();
    EXPECT_EQ(meter(KIND_AUX, MAIN_L), meter(KIND_INPUT, 3));  // unity fader, unity route
    EXPECT_EQ(meter(KIND_AUX, MAIN_R), meter(KIND_INPUT, 3));

    device.set(slot_of(KIND_INPUT, 3, CODE_ON), 0, out);
    step();
    EXPECT_EQ(meter(KIND_INPUT, 3), -128);
    EXPECT_EQ(meter(KIND_AUX, MAIN_L), -128);
}

TEST_F(Meters, BusFollowsTheSendLevel) {
    SimOutput out;
    device.set(slot_of(KIND_INPUT, 0, 13 + 2), 1000, out);  // input 0 to AUX 2 at -20 dB
    step();
    // Both levels come from the same step, so the moving signal cancels out of the comparison.
    EXPECT_EQ(meter(KIND_AUX, 2), meter(KIND_INPUT, 0) - 20);
    device.set(slot_of(KIND_AUX, 2, CODE_ON), 0, out);
    step();
    EXPECT_EQ(meter(KIND_AUX, 2), -128);
}

TEST_F(Meters, HeldSourceKeepsItsLevelUntilReleased) {
    SimOutput out;
    device.set(slot_of(KIND_INPUT, 3, CODE_IN_FADER), 1200, out);
    device.hold_signal(3, 20);
    for (int i = 0; i < 5; ++i) {
        step();
        EXPECT_EQ(meter(KIND_INPUT, 3), 20);
    }
    EXPECT_EQ(meter(KIND_AUX, MAIN_L), 0);  // the bus stops at full scale
    // Holding -128 is still a hold: the input stays silent until release_signal brings the moving
    // signal back.
    device.hold_signal(3, -128);
    step();
    EXPECT_EQ(meter(KIND_INPUT, 3), -128);
    device.release_signal(3);
    step();
    EXPECT_GE(meter(KIND_INPUT, 3), -30);
    EXPECT_LE(meter(KIND_INPUT, 3), -8);
}

TEST(MetersSeed, SameSeedSameMotion) {
    // Three devices take the same number of steps, so the seed is all that differs.
    SimDevice a(SimIdentity{}, 7), b(SimIdentity{}, 7), c(SimIdentity{}, 8);
    SimOutput out;
    for (int i = 0; i < 20; ++i) {
        a.meters_step(out);
        b.meters_step(out);
        c.meters_step(out);
    }
    EXPECT_EQ(a.state().values, b.state().values);
    EXPECT_NE(a.state().values, c.state().values);
}

}  // namespace
