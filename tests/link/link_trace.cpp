/*
 * Checks the text of trace lines and the masking of secret values in them. Most tests compare a
 * line with one built separately by expected_line, after overwritten has put the stars where the
 * values were. link_trace_line gets its SecretMask from the caller, while link_trace prints and
 * takes none, so masking across its calls rests on what it remembers. The piecewise tests exercise
 * that by cutting one stream at every position.
 */
#include "link/link_trace.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "frame_bytes.h"
#include "link/transport.h"
#include "link_fixture.h"

namespace {

// A literal passed in ends at its first zero byte, because it becomes a std::string on the way.
Bytes text_bytes(const std::string& text) { return Bytes(text.begin(), text.end()); }

// The trace line as the test expects it, built independently.
std::string expected_line(const Bytes& shown) {
    // Prefix and tick are fixed here and have to match the "R: " and 9 that traced() passes.
    std::string line = "R: ";
    for (uint8_t b : shown) {
        char two[3];
        std::snprintf(two, sizeof two, "%02X", b);
        line += two;
    }
    return line + " ts: 9\n";
}

// A new mask for each call, so no half-read frame carries over from an earlier one.
std::string traced(const Bytes& bytes) {
    SecretMask mask;
    return link_trace_line("R: ", bytes.data(), bytes.size(), 9, mask);
}

// `bytes` with `text` written over it from offset at.
Bytes overwritten(Bytes bytes, size_t at, const std::string& text) {
    // The text must fit between the offset and the end of the bytes; nothing here extends the
    // block.
    std::copy(text.begin(), text.end(), bytes.begin() + long(at));
    return bytes;
}

TEST(LinkTrace, PrefixHexWithoutSeparatorsAndTick) {
    const Bytes hello = {0x80, 0x04, 0x00, 0x00, 0x25, 0x68};
    SecretMask mask;
    EXPECT_EQ(link_trace_line("S: ", hello.data(), hello.size(), 4242, mask), "S: 800400002568 ts: 4242\n");
}

// The shown text must be as long as the original, since it is written over it: a longer one would
// run into the CRC.
struct MaskCase {
    const char* name;
    const char* text;
    const char* shown;
};

// GoogleTest finds this by its name and signature and prints the case name in failure messages.
void PrintTo(const MaskCase& c, std::ostream* os) { *os << c.name; }

class LinkTraceMask : public ::testing::TestWithParam<MaskCase> {};

// A text in one frame: the value bytes become '*', header and CRC stay as sent.
TEST_P(LinkTraceMask, HidesPasswordValuesInAFrame) {
    const Bytes frame = frame_of(58, text_bytes(GetParam().text));
    // Kept to prove that masking changes the printed line and not the buffer.
    const Bytes sent = frame;
    EXPECT_EQ(traced(frame), expected_line(overwritten(frame, 3, GetParam().shown)));
    EXPECT_EQ(frame, sent);
}

// Blanks after the equals sign count as value, so " ab " becomes four stars. The last two cases
// show that a key has to match as a whole and stand before the equals sign.
INSTANTIATE_TEST_SUITE_P(Texts, LinkTraceMask,
                         ::testing::Values(MaskCase{"ChangePassword", "CMD=CHGPWD\nPWD=old1\nNEWPWD=new22",
                                                    "CMD=CHGPWD\nPWD=****\nNEWPWD=*****"},
                                           MaskCase{"CarriageReturnEndsValue", "CMD=CHGLOCK\nPWD=1234\r\nLOCK=ON",
                                                    "CMD=CHGLOCK\nPWD=****\r\nLOCK=ON"},
                                           MaskCase{"SpacesAroundEquals", "PWD = ab \nX=1", "PWD =****\nX=1"},
                                           MaskCase{"EmptyValue", "PWD=\nLOCK=ON", "PWD=\nLOCK=ON"},
                                           MaskCase{"WordInAValue", "DEVNAME=PWD", "DEVNAME=PWD"},
                                           MaskCase{"SceneKeyLockIsNoSecret", "CMD=SCENEKEYLOCK\nSCENEKEYLOCK=ON",
                                                    "CMD=SCENEKEYLOCK\nSCENEKEYLOCK=ON"}),
                         [](const ::testing::TestParamInfo<MaskCase>& info) { return std::string(info.param.name); });

TEST(LinkTrace, MasksEachFrameOfABlockAndACutTextToTheBlockEnd) {
    const Bytes first = frame_of(58, text_bytes("PWD=aa"));
    const Bytes second = frame_of(58, text_bytes("NEWPWD=bb\nX=1"));
    Bytes block = first;
    block.insert(block.end(), second.begin(), second.end());
    const size_t cut_at = block.size();
    // The escape ends after 3A because P is no hex digit; a text starting with A to F would be
    // swallowed by it. 0x3A is type 58, as in the whole frames before it.
    const Bytes cut = text_bytes("\x80\x10\x3APWD=cc");  // the start of a frame still arriving
    block.insert(block.end(), cut.begin(), cut.end());

    Bytes shown = overwritten(block, 3, "PWD=**");
    // Text starts 3 bytes into a frame. The first frame takes 3 + 6 + 2 = 11 bytes, so the second
    // text starts at 14.
    shown = overwritten(shown, first.size() + 3, "NEWPWD=**");
    shown = overwritten(shown, cut_at + 3, "PWD=**");
    EXPECT_EQ(traced(block), expected_line(shown));
}

// The hex digits of every line printed, run together.
std::string printed_hex(const std::string& printed) {
    // In "R: 80AB ts: 9" the digits start at 3 and the next space is at 7, which gives 4
    // characters. Hex digits hold no R, so the search finds prefixes alone.
    std::string hex;
    for (size_t at = 0; (at = printed.find("R: ", at)) != std::string::npos; at += 3)
        hex += printed.substr(at + 3, printed.find(' ', at + 3) - at - 3);
    return hex;
}

std::string hex_of(const Bytes& bytes) {
    const std::string line = expected_line(bytes);
    return line.substr(3, line.find(' ', 3) - 3);
}

// Received traffic in the given pieces, as printed by the receive trace.
std::string received_in_pieces(const Bytes& stream, const std::vector<size_t>& sizes) {
    // The sizes must not add up to more than the stream. Ticks are cut away by printed_hex, so no
    // driven clock is needed.
    testing::internal::CaptureStdout();
    size_t at = 0;
    for (size_t size : sizes) {
        link_trace("R: ", stream.data() + at, size);
        at += size;
    }
    return printed_hex(testing::internal::GetCapturedStdout());
}

class LinkTraceSecretKey : public ::testing::TestWithParam<const char*> {};

// Junk, then a text frame with the key's value ended by a line feed and by the
// CRC: whatever the pieces, the printed bytes are those of the whole masked.
TEST_P(LinkTraceSecretKey, MaskedAtEveryCutPoint) {
    const std::string key = GetParam();
    // The 0x80 in the junk looks like a frame start and must not make the mask miss the real
    // frame.
    const Bytes junk = {0x00, 0x80, 0x01};
    const std::string text = "CMD=SET\n" + key + "=s3cr3t\nX=1\n" + key + " = zz9";
    const std::string shown = "CMD=SET\n" + key + "=******\nX=1\n" + key + " =****";
    Bytes stream = junk;
    const Bytes frame = frame_of(58, text_bytes(text));
    stream.insert(stream.end(), frame.begin(), frame.end());
    const std::string whole = hex_of(overwritten(stream, junk.size() + 3, shown));

    // Both pieces hold at least one byte. Every stream ends with a complete frame, so the next
    // round starts at a frame boundary.
    for (size_t cut = 1; cut < stream.size(); ++cut)
        EXPECT_EQ(received_in_pieces(stream, {cut, stream.size() - cut}), whole) << "cut at " << cut;
    EXPECT_EQ(received_in_pieces(stream, std::vector<size_t>(stream.size(), 1)), whole) << "byte by byte";
}

INSTANTIATE_TEST_SUITE_P(Keys, LinkTraceSecretKey, ::testing::Values("PWD", "NEWPWD", "AP_KEY", "STA_KEY"),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

class LinkSendTrace : public LinkTest {};

TEST_F(LinkSendTrace, SentBlocksArePrintedOnlyWhenAsked) {
    link_open();  // UDP without a peer: nothing leaves the machine
    now = 31337;
    testing::internal::CaptureStdout();
    // trace_tx is still off, so this hello must print nothing; the expected output holds just the
    // second one. That line appears although there is no peer to send to.
    link_send_hello();
    link_config.trace_tx = true;
    link_send_hello();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "S: 800400002568 ts: 31337\n");
}

}  // namespace
