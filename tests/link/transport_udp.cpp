#include <gtest/gtest.h>

#include "link/frame.h"
#include "link/link_config.h"
#include "link/transport.h"
#include "link_fixture.h"

namespace {

const std::vector<uint8_t> hello = {0x80, 0x04, 0x00, 0x00, 0x25, 0x68};

// A stand-in device on 127.0.0.1 with a free port; the link sends to it.
class UdpLinkTest : public UdpDeviceTest {
protected:

    // Receives one datagram at the device and remembers who sent it.
    std::vector<uint8_t> device_receive() {
        if (!readable(device, 1000)) return {};
        std::vector<uint8_t> bytes(2048);
        socklen_t len = sizeof program;
        const ssize_t n = recvfrom(device, bytes.data(), bytes.size(), 0, reinterpret_cast<sockaddr*>(&program), &len);
        bytes.resize(n > 0 ? size_t(n) : 0);
        return bytes;
    }
    // Learns the program's address from the identify request.
    void meet_program() {
        link_send_hello();
        ASSERT_EQ(device_receive(), hello);
    }
    static void send_from(int fd, const sockaddr_in& to, const std::vector<uint8_t>& bytes) {
        sendto(fd, bytes.data(), bytes.size(), 0, reinterpret_cast<const sockaddr*>(&to), sizeof to);
    }
    // Polls until rx_queue() holds n bytes.
    static bool queued(size_t n, int timeout_ms = 2000) {
        return eventually(
            [&] {
                link_poll();
                return rx_queue().count() >= n;
            },
            timeout_ms);
    }

    sockaddr_in program{};
};

TEST_F(UdpLinkTest, SendsToThePeerAndTakesItsAnswer) {
    meet_program();
    const std::vector<uint8_t> answer = {0x80, 0x05, 0x06, 0x00, 0x00, 0x13, 0xC5};
    send_from(device, program, answer);
    ASSERT_TRUE(queued(answer.size()));
    EXPECT_EQ(take_queued(), answer);
    EXPECT_GE(wakes, 1);
}

TEST_F(UdpLinkTest, DropsDatagramsFromAnyOtherAddressOrPort) {
    meet_program();
    const int other_port = bound_socket(SOCK_DGRAM, LOOPBACK_1, 0);
    const int other_address = bound_socket(SOCK_DGRAM, 0x7F000002, link_config.udp_port);
    ASSERT_GE(other_port, 0);
    ASSERT_GE(other_address, 0);
    send_from(other_port, program, {1, 2, 3});
    send_from(other_address, program, {4, 5, 6});
    send_from(device, program, {7, 8});
    ASSERT_TRUE(queued(2));
    link_poll();
    EXPECT_EQ(take_queued(), (std::vector<uint8_t>{7, 8}));
    close(other_port);
    close(other_address);
}

TEST_F(UdpLinkTest, WithoutPeerNothingIsSentOrTaken) {
    meet_program();
    link_config.peer_address = 0;
    link_send_hello();
    EXPECT_FALSE(readable(device, 50));
    send_from(device, program, {1, 2, 3});
    EXPECT_FALSE(queued(1, 100));
}

TEST_F(UdpLinkTest, TwoDatagramsOf1000BytesAreTakenIn320ByteChunks) {
    meet_program();
    std::vector<uint8_t> received;
    int expected_wakes = 0;
    for (int datagram = 0; datagram < 2; ++datagram) {
        std::vector<uint8_t> bytes(1000);
        for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = uint8_t(datagram * 1000 + i);
        send_from(device, program, bytes);
        ++expected_wakes;  // the receive thread wakes the loop for the datagram
        ASSERT_TRUE(eventually([&] { return wakes == expected_wakes; }));
        std::vector<int> chunks;
        for (int n; (n = link_poll()) > 0;) {
            chunks.push_back(n);
            const std::vector<uint8_t> taken = take_queued();
            received.insert(received.end(), taken.begin(), taken.end());
        }
        EXPECT_EQ(chunks, (std::vector<int>{320, 320, 320, 40}));
        expected_wakes += 3;  // and each full chunk asks for the next round at once
        EXPECT_EQ(wakes, expected_wakes);
    }
    ASSERT_EQ(received.size(), 2000u);
    for (size_t i = 0; i < received.size(); ++i) ASSERT_EQ(received[i], uint8_t(i)) << i;
}

TEST_F(UdpLinkTest, ABlockThatDoesNotFitTheQueueIsDroppedWhole) {
    meet_program();
    const std::vector<uint8_t> filler(RX_QUEUE_SIZE - 100, 0x11);
    ASSERT_TRUE(rx_queue().push(filler.data(), filler.size()));
    send_from(device, program, std::vector<uint8_t>(300, 0x22));
    ASSERT_TRUE(eventually([] { return wakes == 1; }));
    EXPECT_EQ(link_poll(), 0);
    EXPECT_EQ(take_queued(), filler);
}

TEST_F(UdpLinkTest, ARefusedDeviceSilencesTheOpenLink) {
    meet_program();
    link_config.type = LINK_REFUSED;
    link_send_hello();
    EXPECT_FALSE(readable(device, 50));
    send_from(device, program, {1});
    ASSERT_TRUE(eventually([] { return wakes == 1; }));
    EXPECT_EQ(link_poll(), 0);
}

TEST_F(UdpLinkTest, WriteNowSendsOneEntryOfType3) {
    link_write_now(0x0102, 0xA0B0);
    const std::vector<uint8_t> sent = device_receive();
    ASSERT_EQ(sent.size(), 9u);
    EXPECT_EQ(std::vector<uint8_t>(sent.begin(), sent.begin() + 7),
              (std::vector<uint8_t>{0x80, 0x07, 0x03, 0x01, 0x02, 0xA0, 0xB0}));
    EXPECT_TRUE(link_frame_exact(sent.data(), sent.size()));
}

}  // namespace
