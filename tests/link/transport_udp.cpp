/*
 * Drives the link over real loopback sockets and checks which datagrams it sends, accepts and
 * passes on. Each test using device_receive's sender address first calls meet_program: the link
 * sends its identify request, and the device side learns from it where answers must go. Received
 * data then moves in two steps: an arriving datagram raises wakes, and link_poll moves its valid
 * frames into rx_queue(), where take_queued picks them up. Tests change link_config directly while
 * the link is open.
 */
#include <gtest/gtest.h>

#include <cerrno>

#include "link/frame.h"
#include "link/frame_bytes.h"
#include "link/link_config.h"
#include "link/transport.h"
#include "link/transport_udp.h"
#include "link_fixture.h"

namespace {

const Bytes hello = {0x80, 0x04, 0x00, 0x00, 0x25, 0x68};

// A stand-in device on 127.0.0.1 with a free port; the link sends to it.
class UdpLinkTest : public UdpDeviceTest {
protected:
    // Receives one datagram at the device and remembers who sent it.
    std::vector<uint8_t> device_receive() {
        if (!readable(device, 1000)) return {};
        std::vector<uint8_t> bytes(2048);
        // recvfrom overwrites len with the size of the address it stored, so it is set afresh on
        // each call.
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
    send_from(other_port, program, frame_of(6, {0, 1, 0, 1}));
    send_from(other_address, program, frame_of(6, {0, 2, 0, 2}));
    send_from(device, program, frame_of(6, {0, 3, 0, 3}));
    ASSERT_TRUE(queued(9));
    link_poll();
    EXPECT_EQ(take_queued(), frame_of(6, {0, 3, 0, 3}));
    close(other_port);
    close(other_address);
}

TEST_F(UdpLinkTest, TheSocketIsConnectedToTheDeviceAlone) {
    meet_program();
    const sockaddr_in local = link_udp_local_address();
    EXPECT_EQ(ntohl(local.sin_addr.s_addr), LOOPBACK_1) << "not the wildcard address";
    EXPECT_EQ(ntohs(local.sin_port), ntohs(program.sin_port));

    // The kernel itself turns away another sender: it hears back that nobody listens.
    const int other = bound_socket(SOCK_DGRAM, LOOPBACK_1, 0);
    ASSERT_GE(other, 0);
    // By default only a connected UDP socket is told of the kernel's refusal, so the foreign
    // sender connects before it sends.
    ASSERT_EQ(connect(other, reinterpret_cast<const sockaddr*>(&program), sizeof program), 0);
    ASSERT_EQ(send(other, hello.data(), hello.size(), 0), ssize_t(hello.size()));
    pollfd p{other, POLLIN, 0};
    // poll reports POLLERR even though only POLLIN was asked for, so a pending refusal ends the
    // wait; recv below then fetches it through errno.
    ASSERT_EQ(poll(&p, 1, 2000), 1);
    uint8_t byte;
    EXPECT_EQ(recv(other, &byte, 1, MSG_DONTWAIT), -1);
    EXPECT_EQ(errno, ECONNREFUSED);
    close(other);
}

TEST_F(UdpLinkTest, WithoutPeerNothingIsSentOrTaken) {
    meet_program();
    link_config.peer_address = 0;
    link_send_hello();
    EXPECT_FALSE(readable(device, 50));
    send_from(device, program, hello);
    EXPECT_FALSE(queued(1, 100));
}

// Two datagrams of ten 100-byte frames with junk around them.
TEST_F(UdpLinkTest, DatagramsAreHandedOnAsTheirValidFramesWhole) {
    meet_program();
    Bytes frames;
    for (int datagram = 0; datagram < 2; ++datagram) {
        Bytes bytes = {0x80, 0x30, 0x00};  // a head that never completes in its datagram
        for (int i = 0; i < 10; ++i) {
            const Bytes frame = frame_of(3, Bytes(95, uint8_t(datagram * 10 + i)));
            frames.insert(frames.end(), frame.begin(), frame.end());
            bytes.insert(bytes.end(), frame.begin(), frame.end());
            bytes.push_back(0x11);
        }
        bytes.insert(bytes.end(), {0x80, 0x40});
        send_from(device, program, bytes);
    }
    // Both datagrams must have arrived before the first poll, or the chunk sizes below would
    // depend on timing.
    ASSERT_TRUE(eventually([&] { return wakes == 2; }));
    Bytes received;
    std::vector<int> chunks;
    for (int n; (n = link_poll()) > 0;) {
        chunks.push_back(n);
        const Bytes taken = take_queued();
        received.insert(received.end(), taken.begin(), taken.end());
    }
    // Each frame is 100 bytes, 95 of payload and 5 of framing, so three fit in 320 and a fourth
    // does not. The 2000 bytes come out as six times 300 and a last 200; the fourth chunk joins
    // the last frame of the first datagram with two of the second.
    EXPECT_EQ(chunks, (std::vector<int>{300, 300, 300, 300, 300, 300, 200}))
        << "as many whole frames as fit in 320 bytes";
    EXPECT_EQ(received, frames);
}

TEST_F(UdpLinkTest, ALongJunkDatagramLosesNothingBehindIt) {
    meet_program();
    send_from(device, program, Bytes(1500, 0x80));
    const Bytes frame = frame_of(37, {0x09, 0xF4, 0x0A, 0x01});
    send_from(device, program, frame);
    ASSERT_TRUE(queued(frame.size()));
    EXPECT_EQ(take_queued(), frame);
}

TEST_F(UdpLinkTest, FramesWaitUntilTheQueueHasRoom) {
    meet_program();
    // Leaves 150 bytes of room: enough for one 100-byte frame, too little for two.
    const Bytes filler(RX_QUEUE_SIZE - 150, 0x11);
    ASSERT_TRUE(rx_queue().push(filler.data(), filler.size()));
    Bytes frames;
    for (int i = 0; i < 3; ++i) {
        const Bytes frame = frame_of(3, Bytes(95, uint8_t(i)));
        frames.insert(frames.end(), frame.begin(), frame.end());
    }
    send_from(device, program, frames);
    ASSERT_TRUE(eventually([] { return wakes == 1; }));
    EXPECT_EQ(link_poll(), 100) << "one frame has room";
    EXPECT_EQ(link_poll(), 0);
    // The filler lies in front of the first frame, so dropping its length frees room and keeps
    // that frame queued; the other two follow it in order to make 300 bytes.
    rx_queue().drop(filler.size());
    ASSERT_TRUE(queued(frames.size()));
    EXPECT_EQ(take_queued(), frames);
}

TEST_F(UdpLinkTest, ARefusedDeviceSilencesTheOpenLink) {
    meet_program();
    link_config.type = LINK_REFUSED;
    link_send_hello();
    EXPECT_FALSE(readable(device, 50));
    send_from(device, program, hello);
    ASSERT_TRUE(eventually([] { return wakes == 1; }));
    EXPECT_EQ(link_poll(), 0);
}

TEST_F(UdpLinkTest, WriteNowSendsOneEntryOfType3) {
    link_write_now(0x0102, 0xA0B0);
    const std::vector<uint8_t> sent = device_receive();
    ASSERT_EQ(sent.size(), 9u);
    // The second byte counts what follows it: the type, four data bytes and two check bytes, hence
    // 7. Both 16-bit values go high byte first. The check bytes are left to link_frame_exact.
    EXPECT_EQ(std::vector<uint8_t>(sent.begin(), sent.begin() + 7),
              (std::vector<uint8_t>{0x80, 0x07, 0x03, 0x01, 0x02, 0xA0, 0xB0}));
    EXPECT_TRUE(link_frame_exact(sent.data(), sent.size()));
}

}  // namespace
