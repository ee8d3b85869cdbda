/*
 * Exercises the device's scene messages through frames: saving (17), calling (1), reading blocks,
 * lines and titles (90, 93, 106), and importing the same three (91, 94, 107), which reach the
 * scene only on a commit (92). Scene numbers in messages start at 1, while state().scenes starts
 * at 0. The tests judge either the answers or the stored state.
 */
#include "core/slots.h"
#include "device_fixture.h"

namespace {

class Scenes : public DeviceTest {
protected:
    // k counts from the block's first value, not from slot 0. Two-byte values, high byte first,
    // follow a four-byte head, so k = 52 reads bytes 108 and 109.
    uint16_t value_of(const Sent& block, int k) {
        return uint16_t(block.payload[4 + 2 * k] << 8 | block.payload[5 + 2 * k]);
    }
    // count goes out as given and is not tied to values.size(), so a test can claim more values
    // than it carries.
    Bytes block(uint8_t scene, uint8_t count, uint16_t start, const std::vector<uint16_t>& values) {
        Bytes p = {scene, count, uint8_t(start >> 8), uint8_t(start)};
        for (uint16_t v : values) p.insert(p.end(), {uint8_t(v >> 8), uint8_t(v)});
        return p;
    }
};

TEST_F(Scenes, SaveThenCallBringsTheMixBackAndTellsTheOthers) {
    send(3, words({76, 900, SLOT_PANEL_LOCK, 0}));
    EXPECT_EQ(reply(17, {2}).payload, (Bytes{2}));
    send(3, words({76, 100, SLOT_PANEL_LOCK, 1}));

    std::vector<Sent> sent = send(1, {2});
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].target, SimTarget::SENDER);
    EXPECT_EQ(sent[0].type, 1);
    EXPECT_EQ(sent[0].payload, (Bytes{2}));
    EXPECT_EQ(sent[1].target, SimTarget::OTHERS);
    EXPECT_EQ(sent[1].type, 37);
    EXPECT_EQ(sent[1].entries(), (Entries{{SLOT_CURRENT_SCENE, 2}}));
    EXPECT_EQ(device.get(76), 900);
    EXPECT_EQ(device.get(SLOT_CURRENT_SCENE), 2);
    EXPECT_EQ(device.get(SLOT_PANEL_LOCK), 1) << "the panel lock is no part of a scene";
}

TEST_F(Scenes, BlockReadAnswersTheSceneValuesAndZeroPastTheEnd) {
    send(3, words({3360, 7, 3412, 9}));
    send(17, {4});
    // Slot 3412 is value 52 of this block (3412 - 3360) and the last real slot; what follows is
    // filled with zeros and the answer keeps its length.
    Sent r = reply(90, {4, 60, 0x0D, 0x20});  // start 3360
    ASSERT_EQ(r.payload.size(), 4u + 120);
    EXPECT_EQ(Bytes(r.payload.begin(), r.payload.begin() + 4), (Bytes{4, 60, 0x0D, 0x20}));
    EXPECT_EQ(value_of(r, 0), 7);
    EXPECT_EQ(value_of(r, 52), 9);
    EXPECT_EQ(value_of(r, 53), 0);
    Sent tail = reply(90, {4, 53, 0x0D, 0x55});  // start 3413
    EXPECT_EQ(tail.payload.size(), 4u + 106);
}

TEST_F(Scenes, BlockReadIsBoundedByTheFrame) {
    // The answer's count is what was sent, not the 255 asked for: 123 two-byte values plus the
    // head make 250 bytes.
    Sent r = reply(90, {1, 255, 0, 0});
    EXPECT_EQ(r.payload[1], 123);
    EXPECT_EQ(r.payload.size(), 4u + 246);
}

TEST_F(Scenes, ImportIsKeptApartUntilCommitted) {
    EXPECT_EQ(reply(91, block(6, 2, 100, {11, 12})).payload, (Bytes{6, 0, 0, 100}));
    EXPECT_EQ(reply(94, numbered({6, 59}, "last line")).payload, (Bytes{6, 59}));
    EXPECT_EQ(reply(107, numbered({6}, "Show")).payload, (Bytes{6}));

    // Nothing is committed yet, so reads must still show the stored scene.
    EXPECT_EQ(value_of(reply(90, {6, 1, 0, 100}), 0), device.state().scenes[5].values[100]);
    EXPECT_EQ(reply(106, {6}).payload, numbered({6}, "Scene6"));
    EXPECT_EQ(reply(92, {6}).payload, (Bytes{6}));

    Sent values = reply(90, {6, 2, 0, 100});
    EXPECT_EQ(value_of(values, 0), 11);
    EXPECT_EQ(value_of(values, 1), 12);
    EXPECT_EQ(reply(93, {6, 59}).payload, numbered({6, 59}, "last line"));
    EXPECT_EQ(reply(106, {6}).payload, numbered({6}, "Show"));
    EXPECT_EQ(reply(4, {6}).payload, numbered({6}, "Show"));
}

TEST_F(Scenes, BlockWriteTakesNoMoreThanTheFrameHoldsOrTheSlotsReach) {
    reply(91, block(1, 60, 3411, {1, 2, 3}));  // claims 60, carries 3, and only two slots are left
    reply(92, {1});
    EXPECT_EQ(device.state().scenes[0].values[3411], 1);
    EXPECT_EQ(device.state().scenes[0].values[3412], 2);
}

TEST_F(Scenes, ImportIntoAnotherSceneDropsTheUnfinishedOne) {
    send(91, block(1, 1, 0, {5}));
    send(91, block(2, 1, 0, {6}));
    // Scene 1 is committed first: had its import survived, slot 0 would become 5.
    send(92, {1});
    send(92, {2});
    EXPECT_EQ(device.state().scenes[0].values[0], 0);
    EXPECT_EQ(device.state().scenes[1].values[0], 6);
}

TEST_F(Scenes, LinesAndTitlesKeepThirtyOneBytes) {
    send(94, numbered({1, 0}, std::string(40, 'x')));
    send(107, numbered({1}, std::string(40, 't')));
    send(92, {1});
    EXPECT_EQ(reply(93, {1, 0}).payload, numbered({1, 0}, std::string(31, 'x')));
    EXPECT_EQ(reply(106, {1}).payload, numbered({1}, std::string(31, 't')));
}

TEST_F(Scenes, BadSceneOrLineNumbersAreIgnored) {
    const Bytes cases[] = {
        frame_of(1, {0}),           frame_of(1, {17}),           frame_of(17, {0}),
        frame_of(90, {0, 1, 0, 0}), frame_of(91, {17, 0, 0, 0}), frame_of(92, {17}),
        frame_of(93, {1, 60}),      frame_of(93, {1}),           frame_of(94, {1, 60, 'x'}),
        frame_of(106, {0}),         frame_of(107, {17, 'x'}),    frame_of(91, {1, 1, 0}),
    };
    for (const Bytes& c : cases) EXPECT_TRUE(send_frame(c).empty()) << "type " << int(c[2]);
}

}  // namespace
