/*
 * Feeds byte streams through status frames into the listing parser and checks which playing-file
 * notices come out, then tests the UTF-16 to UTF-8 conversion on its own. The stream cases mix
 * good frames with garbage, bad sums and impossible lengths, and the parser has to find its place
 * again without losing a good frame. Bytes are handed in first; the service rounds that follow
 * report them.
 */
#include <gtest/gtest.h>

#include "media/media_fixture.h"
#include "media/utf16.h"

namespace {

using Strings = std::vector<std::string>;

Bytes notice(const std::string& name) { return listing_frame(0, 7, 0, {0xA1, 0xB2, 0xC3, 0xD4}, text(name)); }
std::string played(const std::string& name) { return "playing " + name + " id A1B2C3D4 index 7"; }

Bytes operator+(Bytes a, const Bytes& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

Bytes bad_checksum(Bytes frame) {
    frame.back() = uint8_t(frame.back() + 1);
    return frame;
}

struct StreamCase {
    const char* name;
    Bytes bytes;
    Strings reported;
};

// GoogleTest calls this to print a parameter; without it a failure would dump the raw bytes of the
// struct.
void PrintTo(const StreamCase& c, std::ostream* os) { *os << c.name; }

class ListingStreamTest : public MediaTest, public ::testing::WithParamInterface<StreamCase> {};

TEST_P(ListingStreamTest, FindsTheGoodFrames) {
    stream(GetParam().bytes);
    rounds(10);
    EXPECT_EQ(events, GetParam().reported);
}

// Thirteen bytes surround the name, so 244 name bytes make a frame of 257 with a correct sum: only
// its length can get it dropped.
const Bytes too_long = listing_frame(0, 1, 0, {0, 0, 0, 1}, Bytes(257 - 13, 'x'));

// BadChecksumCostsOneByte puts AA 00 0E before a 14-byte notice, so the false frame is complete at
// exactly 17 bytes; its sum fails, and the search must resume at its second byte to find the
// notice. NameEndsAtZero passes length 5 so that the zero stays inside the string. Flag 0x80 marks
// a UTF-16LE name.
INSTANTIATE_TEST_SUITE_P(
    Cases, ListingStreamTest,
    ::testing::Values(
        StreamCase{"Plain", notice("a.mp3"), {played("a.mp3")}},
        StreamCase{"OneFramePerRound", notice("a") + notice("b"), {played("a"), played("b")}},
        StreamCase{"GarbageBefore", Bytes{1, 2, 0x80, 3} + notice("a"), {played("a")}},
        // The bad frame spans the good one: only its first byte may be lost.
        StreamCase{
            "BadChecksumCostsOneByte", Bytes{0xAA, 0x00, uint8_t(notice("b").size())} + notice("b"), {played("b")}},
        StreamCase{"BadChecksumSkipped", bad_checksum(notice("x")) + notice("c"), {played("c")}},
        StreamCase{"LongerThan256Dropped", too_long + notice("d"), {played("d")}},
        // A start byte whose length cannot be costs only itself.
        StreamCase{"StrayStartWithLongLength", Bytes{0xAA, 0x7F, 0xFF} + notice("f"), {played("f")}},
        StreamCase{"StrayStartsBetweenFrames",
                   notice("a") + Bytes{0xAA, 0x01, 0x00, 0xAA, 0xFF} + notice("b"),
                   {played("a"), played("b")}},
        StreamCase{"TooShortForTheFields", listing_frame(0, 0, 0, {0, 0}, {}) + notice("e"), {played("e")}},
        StreamCase{"NameCut", notice(std::string(200, 'n')), {played(std::string(126, 'n'))}},
        StreamCase{"NameEndsAtZero", notice(std::string("ab\0cd", 5)), {played("ab")}},
        StreamCase{"Utf16Name",
                   listing_frame(0, 7, 0x80, {0xA1, 0xB2, 0xC3, 0xD4}, {0x41, 0x00, 0xE9, 0x00, 0x2D, 0x4E, 0, 0}),
                   {played("A\xC3\xA9\xE4\xB8\xAD")}},
        // Items only count while a scan runs.
        StreamCase{"ItemWithoutScan", listing_frame(1, 0, 0x41, {0, 0, 0, 1}, text("a.mp3")), {}}),
    [](const auto& info) { return std::string(info.param.name); });

using StreamFrameTest = MediaTest;

// A candidate that may still complete is waited for, never searched; once it
// proves bad, the frames it spanned are found one byte after its start.
TEST_F(StreamFrameTest, IncompleteCandidateWaitsThenCostsOneByte) {
    // 0x30 announces 48 bytes after the first three, 51 in all, while only 17 are here. The next
    // three notices bring 42 more and complete the candidate six bytes into the last one; only
    // then can its sum be checked and refused.
    stream(Bytes{0xAA, 0x00, 0x30} + notice("g"));
    rounds(5);
    EXPECT_TRUE(events.empty());
    stream(notice("h") + notice("i") + notice("j"));
    rounds(10);
    EXPECT_EQ(events, (Strings{played("g"), played("h"), played("i"), played("j")}));
}

TEST_F(StreamFrameTest, StreamCountIsBoundedToTheFrame) {
    const Bytes frame = notice("song.mp3");
    // Only ten bytes follow the count in a 12-byte payload. Believing 255 would take in bytes from
    // beyond the payload and break the frame, whose other 11 bytes arrive next.
    Bytes first{0x82, 0xFF};  // claims 255 bytes, carries 10
    first.insert(first.end(), frame.begin(), frame.begin() + 10);
    status(first);
    stream(Bytes(frame.begin() + 10, frame.end()));
    rounds(2);
    EXPECT_EQ(events, Strings{played("song.mp3")});
}

struct Utf16Case {
    const char* name;
    std::vector<uint16_t> units;
    std::string utf8;
};

class Utf16Test : public ::testing::TestWithParam<Utf16Case> {};

TEST_P(Utf16Test, ConvertsWithinTheBound) {
    Bytes in;
    for (uint16_t u : GetParam().units) {
        in.push_back(uint8_t(u));
        in.push_back(uint8_t(u >> 8));
    }
    char out[MEDIA_NAME_MAX + 1];
    const size_t len = utf16le_to_utf8(in.data(), in.size(), out, MEDIA_NAME_MAX);
    EXPECT_EQ(std::string(out, len), GetParam().utf8);
    EXPECT_EQ(out[len], 0);
}

std::string repeat(const std::string& s, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += s;
    return out;
}

// The pair D83D DE00 is U+1F600 and takes four bytes; a surrogate without its partner becomes
// U+FFFD, EF BF BD. The bound is 126 bytes, so 42 three-byte characters fill it. The literal
// before the A is split because A is a hex digit and would join the escape.
INSTANTIATE_TEST_SUITE_P(
    Cases, Utf16Test,
    ::testing::Values(Utf16Case{"OneTwoThreeBytes", {0x0041, 0x00E9, 0x4E2D}, "A\xC3\xA9\xE4\xB8\xAD"},
                      Utf16Case{"SurrogatePair", {0xD83D, 0xDE00}, "\xF0\x9F\x98\x80"},
                      Utf16Case{"LoneHighSurrogate",
                                {0xD83D, 0x0041},
                                "\xEF\xBF\xBD"
                                "A"},
                      Utf16Case{"LoneLowSurrogate", {0xDE00}, "\xEF\xBF\xBD"},
                      Utf16Case{"HighSurrogateAtEnd", {0x0041, 0xD83D}, "A\xEF\xBF\xBD"},
                      Utf16Case{"StopsAtZeroUnit", {0x0041, 0x0000, 0x0042}, "A"},
                      Utf16Case{"FillsTheBoundExactly", std::vector<uint16_t>(50, 0x4E2D), repeat("\xE4\xB8\xAD", 42)},
                      Utf16Case{"NeverSplitsACharacter",
                                [] {
                                    // One byte for A and 41 times three make 124; a further
                                    // character would need 127, so two bytes stay unused rather
                                    // than hold part of it.
                                    std::vector<uint16_t> u(43, 0x4E2D);
                                    u[0] = 0x0041;
                                    return u;
                                }(),
                                "A" + repeat("\xE4\xB8\xAD", 41)}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Utf16OddLength, IgnoresAHalfUnit) {
    // 0x42 has no second byte, and pairing it would read past the array.
    const uint8_t in[] = {0x41, 0x00, 0x42};
    char out[8];
    EXPECT_EQ(utf16le_to_utf8(in, sizeof in, out, 7), 1u);
    EXPECT_STREQ(out, "A");
}

}  // namespace
