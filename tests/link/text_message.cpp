/*
 * Covers both directions of the KEY=value text: KvReader takes it apart, text_query and
 * text_command send it as frames. The reader tests run on plain strings, mostly through read_all,
 * which calls next() until it returns false. The send tests use the UDP device of the fixture and
 * compare whole datagrams with frames built by frame_of, so a wrong type, length or extra byte
 * shows up.
 */
#include "link/text_message.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "frame_bytes.h"
#include "link/link_config.h"
#include "link/transport.h"
#include "link_fixture.h"

namespace {

using Pairs = std::vector<std::pair<std::string, std::string>>;

// The buffer sizes include the terminating zero, so the default of 64 admits keys and values of up
// to 63 characters.
Pairs read_all(const std::string& text, size_t key_size = 64, size_t value_size = 64) {
    KvReader reader(text.data(), text.size());
    Pairs pairs;
    std::vector<char> key(key_size), value(value_size);
    while (reader.next(key.data(), key.size(), value.data(), value.size()))
        pairs.emplace_back(key.data(), value.data());
    return pairs;
}

TEST(KvReader, TrimsSpacesAroundKeyAndValue) { EXPECT_EQ(read_all("  FW_VER =  1.2  "), (Pairs{{"FW_VER", "1.2"}})); }

TEST(KvReader, LinesEndAtLineFeedAndValuesAlsoAtCarriageReturn) {
    // The carriage return ends B's value and the rest of that line is lost. An empty value still
    // gives a pair, an empty line none, and D is split at its first equals sign.
    EXPECT_EQ(read_all("A=1\r\nB=2\rjunk\nC=\n\nD=x=y"), (Pairs{{"A", "1"}, {"B", "2"}, {"C", ""}, {"D", "x=y"}}));
}

TEST(KvReader, SkipsLinesWithoutEqualsAndOverlongFields) {
    // 63 characters are the longest that fit in 64 bytes. Longer fields make the reader skip the
    // line rather than shorten them, and reading goes on with the next line.
    const std::string key63(63, 'K'), value63(63, 'v');
    const std::string text = "just words\n" + std::string(64, 'K') + "=1\nA=" + std::string(64, 'v') + "\n" + key63 +
                             "=" + value63 + "\nB=2";
    EXPECT_EQ(read_all(text), (Pairs{{key63, value63}, {"B", "2"}}));
    // Fields that do not fit the caller's buffers skip the line as well.
    EXPECT_EQ(read_all("LONGKEY=1\nK=longvalue\nK=ok", 4, 4), (Pairs{{"K", "ok"}}));
}

TEST(KvReader, NeverReadsPastTheLength) {
    const std::string text = "A=12345";
    KvReader reader(text.data(), 4);  // "A=12"
    char key[8], value[8];
    ASSERT_TRUE(reader.next(key, sizeof key, value, sizeof value));
    EXPECT_STREQ(value, "12");
    EXPECT_FALSE(reader.next(key, sizeof key, value, sizeof value));
    // A null text counts as empty, whatever length comes with it.
    KvReader empty(nullptr, 10);
    EXPECT_FALSE(empty.next(key, sizeof key, value, sizeof value));
    EXPECT_FALSE(empty.find("A", value, sizeof value));
}

TEST(KvReader, FindSearchesFromTheStartWithoutMovingTheReader) {
    const std::string text = "CMD=CHGPWD\nRESULT=OK\nRESULT=ERR";
    KvReader reader(text.data(), text.size());
    char key[32], value[64];
    // Two calls leave the reader before the third line, so the final next() returns ERR if the
    // searches in between have not moved it.
    ASSERT_TRUE(reader.next(key, sizeof key, value, sizeof value));
    ASSERT_TRUE(reader.next(key, sizeof key, value, sizeof value));
    ASSERT_TRUE(reader.find("CMD", value, sizeof value));
    EXPECT_STREQ(value, "CHGPWD");
    ASSERT_TRUE(reader.find("RESULT", value, sizeof value));
    EXPECT_STREQ(value, "OK");
    // A failed search empties the value, which still held "OK" from the search before.
    EXPECT_FALSE(reader.find("LOCK", value, sizeof value));
    EXPECT_STREQ(value, "");
    ASSERT_TRUE(reader.next(key, sizeof key, value, sizeof value));
    EXPECT_STREQ(value, "ERR");
}

// Text frames go over UDP to a stand-in device on loopback.
class TextSendTest : public UdpDeviceTest {
protected:
    // One call takes one datagram and so one frame. It returns empty bytes when nothing arrives in
    // time, instead of blocking in recv.
    Bytes sent(int timeout_ms = 1000) {
        if (!readable(device, timeout_ms)) return {};
        Bytes bytes(1024);
        const ssize_t n = recv(device, bytes.data(), bytes.size(), 0);
        bytes.resize(n > 0 ? size_t(n) : 0);
        return bytes;
    }
    static Bytes text_frame(uint8_t type, const std::string& text) {
        return frame_of(type, Bytes(text.begin(), text.end()));
    }

};

TEST_F(TextSendTest, QueryAndCommandFramesCarryTheTextWithoutTerminator) {
    text_query("DEVNAME=\nFW_VER=\nFW_BUILD=");
    // The whole datagram is compared, so a terminating zero sent along would fail here.
    EXPECT_EQ(sent(), text_frame(57, "DEVNAME=\nFW_VER=\nFW_BUILD="));
    text_command("DEVNAME=KELVORA");
    EXPECT_EQ(sent(), text_frame(58, "DEVNAME=KELVORA"));
}

TEST_F(TextSendTest, CommandsOver249BytesAreNotSent) {
    const std::string longest(249, 'x'), too_long(300, 'x');
    // 300 and 250 bytes are refused, 249 is sent. The short second wait then shows that nothing
    // else followed.
    text_command(too_long.c_str());
    text_command((longest + "y").c_str());
    text_command(longest.c_str());
    EXPECT_EQ(sent(), text_frame(58, longest));  // the first datagram is the one that fits
    EXPECT_TRUE(sent(50).empty());
}

}  // namespace
