/*
 * Isolates link tests from one another and gives some of them a UDP peer. LinkTest closes the link
 * before it resets the shared settings and queue, then installs hooks that work on its static
 * counters. UdpDeviceTest runs that reset first, because it would otherwise wipe the port and peer
 * address set here, and opens the link last, once both are in place.
 */
#pragma once
#include <gtest/gtest.h>

#include <atomic>
#include <vector>

#include "link/app_clock.h"
#include "link/link_config.h"
#include "link/transport.h"
#include "loopback.h"

// Resets the link between tests: settings, receive queue, a counted wake and a
// clock the test drives.
class LinkTest : public ::testing::Test {
protected:
    // Static because the hooks capture nothing, and atomic so that a hook may run on a thread
    // other than the test's.
    static inline std::atomic<int> wakes{0};
    static inline std::atomic<uint32_t> now{1000};

    void SetUp() override {
        link_close();
        restore_config();
        rx_queue().drop(rx_queue().count());
        wakes = 0;
        now = 1000;
        app_wake_install([] { ++wakes; });
        app_clock_install([] { return now.load(); });
    }
    void TearDown() override {
        link_close();
        app_wake_install(nullptr);
        app_clock_install(nullptr);
        restore_config();
    }

    // The reset goes field by field, so a field added to LinkConfig needs a line here too, or one
    // test's value carries over into the next.
    static void restore_config() {
        const LinkConfig defaults;
        link_config.type = defaults.type;
        link_config.trace_tx = defaults.trace_tx;
        link_config.trace_rx = defaults.trace_rx;
        link_config.serial_port = defaults.serial_port;
        link_config.serial_speed = defaults.serial_speed;
        link_config.tcp_address = defaults.tcp_address;
        link_config.tcp_port = defaults.tcp_port;
        link_config.udp_port = defaults.udp_port;
        link_config.peer_address = defaults.peer_address.load();
    }

    // Everything rx_queue() holds, removed.
    static std::vector<uint8_t> take_queued() {
        // The size is read once, so copy and drop cover the same bytes.
        std::vector<uint8_t> bytes(rx_queue().count());
        rx_queue().copy(0, bytes.data(), bytes.size());
        rx_queue().drop(bytes.size());
        return bytes;
    }
};

// A stand-in device on 127.0.0.1 with a free port; the link is open and sends to it.
class UdpDeviceTest : public LinkTest {
protected:
    int device = -1;

    void SetUp() override {
        LinkTest::SetUp();
        device = bound_socket(SOCK_DGRAM, LOOPBACK_1, 0);
        ASSERT_GE(device, 0);
        link_config.udp_port = bound_port(device);
        link_config.peer_address = LOOPBACK_1;
        link_open();
    }
    void TearDown() override {
        LinkTest::TearDown();
        close(device);
    }
};
