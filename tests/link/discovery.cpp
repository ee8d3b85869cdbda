/*
 * Tests how a search for devices on the network picks whom to ask and which answers it accepts.
 * The address functions are called directly. The search itself runs against five UDP sockets on
 * loopback addresses: a thread collects one request on each, then sends the scripted replies while
 * the test's own thread is inside discover_search. Standard output is captured around the search,
 * because it prints a line per address asked.
 */
#include "link/discovery.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <atomic>
#include <string>
#include <thread>

#include "frame_bytes.h"
#include "loopback.h"

namespace {

TEST(DiscoverTargets, BroadcastOfEachAdapterFirstAddress) {
    // The first address of an adapter counts, with its last byte set to 255: 0xC0A80311 gives
    // 0xC0A803FF. The second eth0 entry, the virtual adapter and the address 0 give nothing.
    const std::vector<AdapterAddress> adapters = {
        {"eth0", 0xC0A80311},  // 192.168.3.17
        {"eth0", 0x0A000005},  // a second address of the same adapter
        {"VMware Network Adapter VMnet8", 0xC0A88A01},
        {"wlan0", 0},
        {"wlan1", 0x0A01020A},  // 10.1.2.10
    };
    EXPECT_EQ(discover_broadcasts(adapters), (std::vector<uint32_t>{0xC0A803FF, 0x0A0102FF}));
}

TEST(DiscoverTargets, ListsSkipWhatIsNotAnAddress) {
    EXPECT_EQ(discover_parse_list(" 127.0.0.2, 127.0.0.3 ,bogus,,0.0.0.0,127.0.0.300,127.1"),
              (std::vector<uint32_t>{0x7F000002, 0x7F000003}));
    EXPECT_TRUE(discover_parse_list("").empty());
    EXPECT_TRUE(discover_parse_list(nullptr).empty());
}

TEST(DiscoverTargets, EnvironmentOverridesTheSetting) {
    const char* saved = getenv("KELVORA_DISCOVER");
    // Copied, because a later setenv or unsetenv may change the string getenv returned. From here
    // on saved just tells whether the variable was set.
    const std::string restore = saved ? saved : "";
    unsetenv("KELVORA_DISCOVER");
    EXPECT_EQ(discover_targets("127.0.0.7"), (std::vector<uint32_t>{0x7F000007}));
    setenv("KELVORA_DISCOVER", "127.0.0.8,127.0.0.9", 1);
    EXPECT_EQ(discover_targets("127.0.0.7"), (std::vector<uint32_t>{0x7F000008, 0x7F000009}));
    setenv("KELVORA_DISCOVER", "", 1);  // set but empty: nobody is asked
    EXPECT_TRUE(discover_targets("127.0.0.7").empty());
    if (saved)
        setenv("KELVORA_DISCOVER", restore.c_str(), 1);
    else
        unsetenv("KELVORA_DISCOVER");
}

Bytes identify_reply(uint8_t model, const std::string& name) {
    // Five bytes precede the name, which is sent without a terminator.
    Bytes payload = {0x00, 0xE0, 0x01, model, 0x00};
    payload.insert(payload.end(), name.begin(), name.end());
    return frame_of(0, payload);
}

// Mixers on 127.0.0.2 .. 127.0.0.6, all on one free port. Once every one has
// been asked, they answer in a fixed order, then stop.
class DiscoverSearch : public ::testing::Test {
protected:
    static constexpr int COUNT = 5;

    void SetUp() override {
        // The port is free on the first address but may be taken on another, so the whole set is
        // closed and bound afresh, ten times at most. After a last failure close_all leaves -1,
        // which the assertion catches.
        for (int attempt = 0; attempt < 10 && !bind_all(); ++attempt) close_all();
        ASSERT_GE(fds[COUNT - 1], 0);
    }
    void TearDown() override {
        // The thread uses the sockets, so it must end before they are closed. Destroying a
        // std::thread that is still joinable would also terminate the program.
        if (answering.joinable()) answering.join();
        close_all();
    }

    bool bind_all() {
        fds[0] = bound_socket(SOCK_DGRAM, address(0), 0);
        if (fds[0] < 0) return false;
        port = bound_port(fds[0]);
        // discover_search takes one port for all targets, so the other sockets must share the one
        // the system chose.
        for (int i = 1; i < COUNT; ++i)
            if ((fds[i] = bound_socket(SOCK_DGRAM, address(i), port)) < 0) return false;
        return true;
    }
    void close_all() {
        for (int& fd : fds) {
            if (fd >= 0) close(fd);
            fd = -1;
        }
    }
    static uint32_t address(int i) { return 0x7F000002 + uint32_t(i); }
    std::vector<uint32_t> targets() const {
        std::vector<uint32_t> all;
        for (int i = 0; i < COUNT; ++i) all.push_back(address(i));
        return all;
    }

    // answers: (responder index, bytes) in sending order.
    void answer(std::vector<std::pair<int, Bytes>> answers) {
        // Captures answers by copy, as the parameter is gone once answer() returns. The search has
        // to ask all five: one socket without a request ends the thread before any reply is sent.
        answering = std::thread([this, answers] {
            sockaddr_in asker[COUNT] = {};
            for (int i = 0; i < COUNT; ++i) {
                if (!readable(fds[i], 2000)) return;
                uint8_t request[64];
                socklen_t len = sizeof asker[i];
                const ssize_t n =
                    recvfrom(fds[i], request, sizeof request, 0, reinterpret_cast<sockaddr*>(&asker[i]), &len);
                requests[i] = Bytes(request, request + (n > 0 ? n : 0));
            }
            // Sending from socket i makes address(i) the sender, which the tests expect to find in
            // the list. One thread sends the replies one after another, which fixes their order.
            for (const auto& [i, bytes] : answers)
                sendto(fds[i], bytes.data(), bytes.size(), 0, reinterpret_cast<const sockaddr*>(&asker[i]),
                       sizeof asker[i]);
        });
    }

    int fds[COUNT] = {-1, -1, -1, -1, -1};
    uint16_t port = 0;
    Bytes requests[COUNT];
    std::thread answering;
};

TEST_F(DiscoverSearch, ListsEachMixerOnceInTheOrderItAnswered) {
    const std::string long_name(40, 'n');
    answer({
        {1, identify_reply(0x21, "unnamed")},
        {0, identify_reply(0x21, "Desk A")},
        {1, identify_reply(0x21, "again")},          // the same address
        {2, identify_reply(0x22, "Other model")},    // another product
        {3, {0x01, 0x02, 0x03}},                     // garbage
        {3, frame_of(0, {0x00, 0xE0, 0x01, 0x21})},  // too short for a name
        {3,
         [] {
             Bytes b = identify_reply(0x21, "bad crc");
             b.back() ^= 1;
             return b;
         }()},
        {4, identify_reply(0x21, long_name)},
    });
    // An old entry, to see that the search does not keep it.
    std::vector<FoundDevice> devices = {{1, "stale"}};
    testing::internal::CaptureStdout();
    discover_search(targets(), devices, port);
    const std::string printed = testing::internal::GetCapturedStdout();

    EXPECT_EQ(printed,
              "discover 127.0.0.2\ndiscover 127.0.0.3\ndiscover 127.0.0.4\n"
              "discover 127.0.0.5\ndiscover 127.0.0.6\n");
    for (const Bytes& request : requests) EXPECT_EQ(request, (Bytes{0x80, 0x04, 0x00, 0x00, 0x25, 0x68}));
    // Responders 1, 0 and 4 remain. The first answer of 1 counts, with "unnamed" replaced by a
    // default name; 2 is another model, and the three replies of 3 are garbage, too short and
    // wrong in the CRC. The 40-byte name keeps 31 bytes.
    ASSERT_EQ(devices.size(), 3u);
    EXPECT_EQ(devices[0].address, address(1));
    EXPECT_STREQ(devices[0].name, "KELVORA");
    EXPECT_EQ(devices[1].address, address(0));
    EXPECT_STREQ(devices[1].name, "Desk A");
    EXPECT_EQ(devices[2].address, address(4));
    EXPECT_EQ(std::string(devices[2].name), long_name.substr(0, 31));
}

std::string repeated(const std::string& s, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += s;
    return out;
}

TEST_F(DiscoverSearch, LongNamesAreCutAtACharacterStart) {
    // The limit is 31 bytes. The first name would be cut inside its 16th character, so 15 stay, 30
    // bytes; in the second 1 + 10 * 3 is exactly 31.
    answer({
        {0, identify_reply(0x21, repeated("\xC3\x84", 20))},            // 40 bytes of 2-byte characters
        {1, identify_reply(0x21, "A" + repeated("\xE2\x82\xAC", 11))},  // 34 bytes, 31 end on a character
    });
    std::vector<FoundDevice> devices;
    testing::internal::CaptureStdout();
    discover_search(targets(), devices, port);
    testing::internal::GetCapturedStdout();
    ASSERT_EQ(devices.size(), 2u);
    EXPECT_EQ(std::string(devices[0].name), repeated("\xC3\x84", 15));
    EXPECT_EQ(std::string(devices[1].name), "A" + repeated("\xE2\x82\xAC", 10));
}

// More junk than any count bound or a socket buffer left unread would pass.
TEST_F(DiscoverSearch, JunkBeforeAnAnswerDoesNotHideTheMixer) {
    std::vector<std::pair<int, Bytes>> answers(600, {2, Bytes{0x80, 0x01, 0x02, 0x03}});
    answers.push_back({0, identify_reply(0x21, "Desk A")});
    answer(answers);
    std::vector<FoundDevice> devices;
    testing::internal::CaptureStdout();
    discover_search(targets(), devices, port);
    testing::internal::GetCapturedStdout();
    ASSERT_EQ(devices.size(), 1u);
    EXPECT_EQ(devices[0].address, address(0));
    EXPECT_STREQ(devices[0].name, "Desk A");
}

TEST_F(DiscoverSearch, NoAnswersGiveAnEmptyList) {
    // The requests are still read, but nobody replies, so the search has to end by itself.
    answer({});
    std::vector<FoundDevice> devices;
    testing::internal::CaptureStdout();
    discover_search(targets(), devices, port);
    testing::internal::GetCapturedStdout();
    EXPECT_TRUE(devices.empty());
}

}  // namespace
