/*
 * Checks identification and the names of scenes and channels by sending requests to the device and
 * comparing the answers byte for byte. A rename is confirmed with the number alone, so the tests
 * read the name back to see what was stored.
 */
#include "device_fixture.h"

namespace {

class Identify : public DeviceTest {};

TEST_F(Identify, AnswersProductModelAndName) {
    Sent r = reply(0, {0});
    EXPECT_EQ(r.target, SimTarget::SENDER);
    EXPECT_EQ(r.payload, (Bytes{0, 0xE0, 0x01, 0x21, 0, 'K', 'E', 'L', 'V', 'O', 'R', 'A', '-', 'S', 'I', 'M'}));
}

TEST(IdentifyAs, AnotherModelOrTheUnnamedName) {
    SimIdentity foreign;
    foreign.model = 0x22;
    foreign.name = "unnamed";
    SimDevice device(foreign);
    Bytes request = frame_of(0, {0});
    SimOutput out;
    device.handle(request.data(), int(request.size()), out);
    ASSERT_EQ(out.frames.size(), 1u);
    // The model is the fourth payload byte and the name follows the fifth, without a terminating
    // zero.
    EXPECT_EQ(out.frames[0].bytes, frame_of(0, {0, 0xE0, 0x01, 0x22, 0, 'u', 'n', 'n', 'a', 'm', 'e', 'd'}));
}

class Names : public DeviceTest {};

TEST_F(Names, SceneNamesStartAsSceneNumberAndCanBeRenamed) {
    // Scenes count from 1 to 16, and the default name is built from that number.
    EXPECT_EQ(reply(4, {16}).payload, numbered({16}, "Scene16"));
    Sent ack = reply(16, numbered({3}, "Drums"));
    EXPECT_EQ(ack.type, 16);
    EXPECT_EQ(ack.payload, (Bytes{3}));
    EXPECT_EQ(reply(4, {3}).payload, numbered({3}, "Drums"));
}

TEST_F(Names, ChannelNamesStartEmptyAndCanBeRenamed) {
    // Channels count from 0 to 59; an unnamed one is answered with just its number.
    EXPECT_EQ(reply(46, {59}).payload, (Bytes{59}));
    EXPECT_EQ(reply(47, numbered({5}, "Kick")).payload, (Bytes{5}));
    EXPECT_EQ(reply(46, {5}).payload, numbered({5}, "Kick"));
}

TEST_F(Names, NamesKeepThirtyOneBytesAndStopAtAZero) {
    // Of 40 characters 31 are kept; the name is cut, not refused.
    send(16, numbered({1}, std::string(40, 'n')));
    EXPECT_EQ(reply(4, {1}).payload, numbered({1}, std::string(31, 'n')));
    send(47, {0, 'A', 'b', 0, 'c'});
    EXPECT_EQ(reply(46, {0}).payload, (Bytes{0, 'A', 'b'}));
}

TEST_F(Names, NumbersOutsideTheTablesAreIgnored) {
    // 0 and 17 are the neighbours of the range 1 to 16, and 60 follows the last channel. Reading
    // and renaming must both stay unanswered.
    for (uint8_t type : {4, 16})
        for (uint8_t n : {0, 17}) EXPECT_TRUE(send(type, numbered({n}, "x")).empty());
    for (uint8_t type : {46, 47}) EXPECT_TRUE(send(type, numbered({60}, "x")).empty());
}

}  // namespace
