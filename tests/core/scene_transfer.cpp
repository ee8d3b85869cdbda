/*
 * Exercises the single steps of a scene transfer. A valid xfer_ call sends one request, and a
 * reply sets the matching flag in the shared set_scene_xfer once its scene and its start or line
 * fit what was asked. Data passes through that same struct: reads store into it and writes send
 * what it holds, so the order of the steps within a test matters.
 */
#include <cstring>
#include <string>

#include "sync_fixture.h"

namespace {
SceneTransfer& x = set_scene_xfer;

// count is separate from the number of values, so a test can claim more than the frame carries.
// Start and values go high byte first: 3411 becomes 0x0D, 0x53.
Bytes values_reply(uint8_t scene, uint8_t count, uint16_t start, const std::vector<uint16_t>& values) {
    Bytes p = {scene, count, uint8_t(start >> 8), uint8_t(start)};
    for (uint16_t v : values) p.insert(p.end(), {uint8_t(v >> 8), uint8_t(v)});
    return frame_of(90, p);
}
}  // namespace

class SceneTransferTest : public SyncTest {
protected:
    void reply(const Bytes& frame) { sync_handle_frame(frame.data(), int(frame.size())); }
    void reply(uint8_t type, const Bytes& payload) { reply(frame_of(type, payload)); }
};

TEST_F(SceneTransferTest, BlockRequestsAndTheirReplies) {
    xfer_read_block(5, 60, 3);
    EXPECT_EQ(sent(90), std::vector<Bytes>{frame_of(90, {5, 3, 0, 60})});

    reply(values_reply(5, 3, 61, {1, 2, 3}));  // not the expected start
    reply(values_reply(4, 3, 60, {1, 2, 3}));  // another scene
    EXPECT_FALSE(x.block_received);
    reply(values_reply(5, 3, 60, {7, 8, 9}));
    EXPECT_TRUE(x.block_received);
    EXPECT_EQ((std::vector<uint16_t>{x.values[60], x.values[61], x.values[62]}), (std::vector<uint16_t>{7, 8, 9}));

    x.values[3412] = 0;
    xfer_read_block(5, 3411, 60);
    reply(values_reply(5, 200, 3411, {1, 2, 3}));  // claims 200 values, carries 3; index 3413 dropped
    EXPECT_TRUE(x.block_received);
    EXPECT_EQ(x.values[3411], 1);
    EXPECT_EQ(x.values[3412], 2);

    x.values[3412] = 0x1234;
    // Index 3412, 0x0D54, is the last one stored; the second value lies past it and goes out as 0.
    xfer_write_block(5, 3412, 2);
    EXPECT_EQ(sent(91), std::vector<Bytes>{frame_of(91, {5, 2, 0x0D, 0x54, 0x12, 0x34, 0, 0})});
    reply(91, {5, 2, 0x0D, 0x53});
    EXPECT_FALSE(x.block_written);
    reply(91, {5, 2, 0x0D, 0x54});
    EXPECT_TRUE(x.block_written);

    xfer_write_block(5, 0, 124);  // would not fit a frame
    xfer_read_block(5, -1, 3);
    EXPECT_TRUE(sent(91).empty() && sent(90).empty());
}

TEST_F(SceneTransferTest, LineAndNameRequestsAndTheirReplies) {
    xfer_read_line(2, 7);
    EXPECT_EQ(sent(93), std::vector<Bytes>{frame_of(93, {2, 7})});
    std::string long_text(40, 't');
    Bytes line = {2, 7};
    line.insert(line.end(), long_text.begin(), long_text.end());
    reply(93, {2, 6, 'a'});  // not the expected line
    EXPECT_FALSE(x.line_received);
    reply(93, line);
    EXPECT_TRUE(x.line_received);
    EXPECT_EQ(std::string(x.lines[7]), long_text.substr(0, 31));

    xfer_read_line(2, 60);
    reply(93, {2, 60, 'a'});
    EXPECT_FALSE(x.line_received);

    std::strcpy(x.lines[59], "Bass");
    xfer_write_line(2, 59);
    EXPECT_EQ(sent(94), std::vector<Bytes>{frame_of(94, {2, 59, 'B', 'a', 's', 's'})});
    xfer_write_line(2, 60);
    EXPECT_TRUE(sent(94).empty());
    reply(94, {2, 59});
    EXPECT_TRUE(x.line_written);

    xfer_read_name(2);
    EXPECT_EQ(sent(106), std::vector<Bytes>{frame_of(106, {2})});
    reply(106, {2, 'M', 'i', 'x'});
    EXPECT_TRUE(x.name_received);
    EXPECT_STREQ(x.name, "Mix");
    // Sends the name that the read above left in x.name.
    xfer_write_name(2);
    EXPECT_EQ(sent(107), std::vector<Bytes>{frame_of(107, {2, 'M', 'i', 'x'})});
    reply(107, {2});
    EXPECT_TRUE(x.name_written);

    xfer_commit(2);
    EXPECT_EQ(sent(92), std::vector<Bytes>{frame_of(92, {2})});
    reply(92, {3});
    EXPECT_FALSE(x.commit_done);
    reply(92, {2});
    EXPECT_TRUE(x.commit_done);
}
