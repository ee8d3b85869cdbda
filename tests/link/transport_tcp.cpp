/*
 * Drives the TCP transport through connecting, connected and closed against a listening socket on
 * loopback. The state advances in link_poll, so the tests alternate between moving the clock and
 * polling. Time limits are checked to the millisecond on the driven clock, while eventually waits
 * in real time for the kernel. The kernel completes a connection before the device accepts it,
 * which is why accept_link comes after the link reports TCP_CONNECTED.
 */
#include "link/transport_tcp.h"

#include <gtest/gtest.h>

#include "link/link_config.h"
#include "link/transport.h"
#include "link_fixture.h"
#include "loopback.h"

namespace {

// A stand-in device listening on 127.0.0.1 with a free port; the clock is driven.
class TcpLinkTest : public LinkTest {
protected:
    void SetUp() override {
        LinkTest::SetUp();
        listener = bound_socket(SOCK_STREAM, LOOPBACK_1, 0);
        ASSERT_GE(listener, 0);
        ASSERT_EQ(listen(listener, 4), 0);
        // tcp_address keeps its default, so that default has to reach the listener on 127.0.0.1.
        link_config.type = LINK_TCP;
        link_config.tcp_port = bound_port(listener);
    }
    void TearDown() override {
        LinkTest::TearDown();
        if (device >= 0) close(device);
        close(listener);
    }

    // Accepts the next connection of the link; false when none comes.
    bool accept_link() {
        // Drops the device's end of the previous connection, so one test can accept several in
        // turn. Waiting for readiness first keeps accept() from blocking.
        if (device >= 0) close(device);
        device = readable(listener, 1000) ? accept(listener, nullptr, nullptr) : -1;
        return device >= 0;
    }
    // The state is read after each poll, so a state that is passed through between two checks
    // still counts when it is current at one of them.
    static bool polls_into(TcpState state) {
        return eventually([&] {
            link_poll();
            return link_tcp_state() == state;
        });
    }
    // A failed assertion leaves this helper but not the test that called it.
    void connect_link() {
        link_open();
        ASSERT_EQ(link_tcp_state(), TCP_CONNECTING);
        ASSERT_TRUE(polls_into(TCP_CONNECTED));
        ASSERT_TRUE(accept_link());
    }

    int listener = -1;
    int device = -1;
};

TEST_F(TcpLinkTest, ConnectsAndCarriesBytesBothWays) {
    connect_link();
    link_send_hello();
    uint8_t got[16] = {};
    ASSERT_TRUE(readable(device, 1000));
    ASSERT_EQ(recv(device, got, sizeof got, 0), 6);
    EXPECT_EQ(got[0], 0x80);
    EXPECT_EQ(got[5], 0x68);

    const uint8_t answer[] = {0x80, 0x05, 0x06, 0x00, 0x00, 0x13, 0xC5};
    ASSERT_EQ(send(device, answer, sizeof answer, 0), ssize_t(sizeof answer));
    link_config.trace_rx = true;
    testing::internal::CaptureStdout();
    // One line is expected, so the whole answer has to arrive in a single poll. Its tick is 1000
    // because the test has not moved the clock.
    ASSERT_TRUE(eventually([] { return link_poll() > 0; }));
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "R: 800506000013C5 ts: 1000\n");
    EXPECT_EQ(take_queued(), std::vector<uint8_t>(answer, answer + sizeof answer));
}

TEST_F(TcpLinkTest, AClosedConnectionIsRetriedAfter5001Ms) {
    connect_link();
    close(device);
    device = -1;
    ASSERT_TRUE(polls_into(TCP_CLOSED));
    // The link was closed at 1000. At 6000 exactly 5000 ms have passed and it stays closed; at
    // 6001 the next attempt starts.
    now += 5000;
    link_poll();
    EXPECT_EQ(link_tcp_state(), TCP_CLOSED);
    now += 1;
    link_poll();
    EXPECT_EQ(link_tcp_state(), TCP_CONNECTING);
    EXPECT_TRUE(polls_into(TCP_CONNECTED));
    EXPECT_TRUE(accept_link());
}

TEST_F(TcpLinkTest, AConnectNotDoneWithin2001MsIsRestarted) {
    link_open();
    // 2000 ms is still within the limit, so this poll keeps the attempt and the state can become
    // connected.
    now += 2000;  // the connect is pending as long as nobody polls it
    link_poll();
    ASSERT_TRUE(polls_into(TCP_CONNECTED));
    ASSERT_TRUE(accept_link());  // the first attempt, already established by the kernel
    close(device);
    device = -1;

    link_close();
    link_open();
    // The clock goes from 3000 to 5001. The kernel may have finished the connect by then, but the
    // limit counts and a new attempt replaces it.
    now += 2001;
    link_poll();
    EXPECT_EQ(link_tcp_state(), TCP_CONNECTING);
    ASSERT_TRUE(accept_link());  // abandoned: the device sees it end at once
    uint8_t byte;
    // A result of 0 means that the other end has closed the connection.
    EXPECT_EQ(recv(device, &byte, 1, 0), 0);
    EXPECT_TRUE(polls_into(TCP_CONNECTED));
    EXPECT_TRUE(accept_link());  // the restarted attempt
}

TEST_F(TcpLinkTest, ARefusedConnectWaits5001MsBeforeTheNextTry) {
    close(listener);
    // Binding without listening keeps the port reserved while connects to it are refused.
    listener = bound_socket(SOCK_STREAM, LOOPBACK_1, link_config.tcp_port);  // bound, not listening
    ASSERT_GE(listener, 0);
    link_open();
    ASSERT_TRUE(polls_into(TCP_CLOSED));
    ASSERT_EQ(listen(listener, 4), 0);  // the device is back
    now += 5000;
    link_poll();
    EXPECT_EQ(link_tcp_state(), TCP_CLOSED);
    // The refusal came at 1000, so 6001 is the first moment at which a new attempt is due.
    now += 1;
    EXPECT_TRUE(polls_into(TCP_CONNECTED));
    EXPECT_TRUE(accept_link());
}

TEST_F(TcpLinkTest, SendWithoutConnectionIsQuiet) {
    link_config.tcp_port = 1;  // nothing there; the send happens while connecting or closed
    link_open();
    // Sends report nothing back, so the test passes if both return without harm, and the last poll
    // delivers no bytes.
    link_send_hello();
    link_close();
    link_send_hello();
    EXPECT_EQ(link_poll(), 0);
}

}  // namespace
