/*
 * Runs the serial transport against a pseudo-terminal, with the test holding the master side as
 * the device. Bytes from link_send are read from that side; bytes written to it come back through
 * link_poll and the receive queue. Both directions need repeated steps, because data may arrive in
 * parts and other threads take part. The tests also cover a far end that disappears, one that
 * stops reading, and ports that can't be opened.
 */
#include "link/transport_serial.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <termios.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

#include "link/byte_fifo.h"
#include "link/frame_bytes.h"

#include "link/link_config.h"
#include "link/transport.h"
#include "link_fixture.h"
#include "loopback.h"

namespace {

// The link opens the terminal side of a fresh pseudo-terminal; the test is the device.
class SerialLinkTest : public LinkTest {
protected:
    void SetUp() override {
        LinkTest::SetUp();
        // O_NOCTTY keeps the terminal from becoming the controlling one of the test process.
        // grantpt and unlockpt have to come before the link opens the other side.
        device = posix_openpt(O_RDWR | O_NOCTTY);
        ASSERT_GE(device, 0);
        ASSERT_EQ(grantpt(device), 0);
        ASSERT_EQ(unlockpt(device), 0);
        // Set after the base SetUp, which restores the defaults. The link stays closed until a
        // test opens it.
        link_config.type = LINK_SERIAL;
        link_config.serial_port = ptsname(device);
    }
    void TearDown() override {
        // The link lets go of its side before the master is closed. A test may have closed the
        // master itself and set device to -1.
        LinkTest::TearDown();
        if (device >= 0) close(device);
    }
    std::string open_output() {
        testing::internal::CaptureStdout();
        link_open();
        return testing::internal::GetCapturedStdout();
    }

    int device = -1;
};

TEST_F(SerialLinkTest, OpensRawAndCarriesBytesBothWays) {
    EXPECT_EQ(open_output(), "open serial port '" + link_config.serial_port + "' success!\r\n");
    ASSERT_TRUE(link_serial_port_open());

    // Every byte value passes unchanged: no line editing, echo or translation.
    std::vector<uint8_t> sent(256);
    // The values include line feed, carriage return, Ctrl-C and the XON/XOFF characters, which a
    // terminal not in raw mode would act on.
    for (size_t i = 0; i < sent.size(); ++i) sent[i] = uint8_t(i);
    link_send(sent.data(), sent.size());
    std::vector<uint8_t> got;
    ASSERT_TRUE(eventually([&] {
        uint8_t chunk[512];
        // Asking first keeps read() from blocking, so the time limit of eventually holds.
        if (readable(device, 0)) {
            const ssize_t n = read(device, chunk, sizeof chunk);
            if (n > 0) got.insert(got.end(), chunk, chunk + n);
        }
        return got.size() >= sent.size();
    }));
    EXPECT_EQ(got, sent);

    ASSERT_EQ(write(device, sent.data(), sent.size()), ssize_t(sent.size()));
    std::vector<uint8_t> received;
    ASSERT_TRUE(eventually([&] {
        link_poll();
        const std::vector<uint8_t> taken = take_queued();
        received.insert(received.end(), taken.begin(), taken.end());
        return received.size() >= sent.size();
    }));
    EXPECT_EQ(received, sent);
    EXPECT_GE(wakes, 1);
}

TEST_F(SerialLinkTest, APortThatGoesAwayIsClosedAfterItsLastBytes) {
    open_output();
    const uint8_t last[] = {0x80, 0x04, 0x00, 0x00, 0x25, 0x68};
    ASSERT_EQ(write(device, last, sizeof last), ssize_t(sizeof last));
    // The wake shows that the link has noticed the bytes before the far end goes away.
    ASSERT_TRUE(eventually([] { return wakes >= 1; }));
    close(device);
    device = -1;
    std::vector<uint8_t> received;
    ASSERT_TRUE(eventually([&] {
        link_poll();
        // The queue is emptied before the port is checked, so bytes delivered by the poll that
        // closes the port still count.
        const std::vector<uint8_t> taken = take_queued();
        received.insert(received.end(), taken.begin(), taken.end());
        return !link_serial_port_open();
    }));
    EXPECT_EQ(received, std::vector<uint8_t>(last, last + sizeof last));
    link_send(last, sizeof last);  // quietly nothing
    EXPECT_EQ(link_poll(), 0);
}

// The far end takes nothing: the sends still return at once, the queue fills up
// and then refuses whole blocks, told once.
TEST_F(SerialLinkTest, SendsNeverWaitForAFarEndThatDoesNotRead) {
    open_output();
    // 240 bytes of payload make a frame of 245, so 2000 sends offer 490,000 bytes.
    const Bytes frame = frame_of(3, Bytes(240, 0x11));
    constexpr int SENDS = 2000;  // far more than the port and the queue hold
    std::atomic<bool> sent{false};
    std::thread watchdog([&] {  // a safety net only: fails a run that hangs
        if (!eventually([&] { return sent.load(); }, 60000)) {
            std::fprintf(stderr, "link_send blocked on a far end that does not read\n");
            std::abort();
        }
    });
    testing::internal::CaptureStdout();
    for (int i = 0; i < SENDS; ++i) link_send(frame.data(), frame.size());
    // Must be set before the join: the watchdog would otherwise run its full 60 seconds and abort.
    sent = true;
    watchdog.join();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "serial port not taking data: sends dropped\r\n");
    EXPECT_GT(link_serial_send_queued(), BYTE_FIFO_SIZE / 2) << "the queue holds what the port does not take";

    // Once the far end reads, whole frames arrive in order, up to the marker sent last.
    Bytes got;
    // Its type and length differ from the repeated frame, so the end of the stream can be
    // recognised.
    const Bytes marker = frame_of(6, {0, 1});
    bool marker_sent = false;
    ASSERT_TRUE(eventually([&] {
        uint8_t chunk[4096];
        if (readable(device, 0)) {
            const ssize_t n = read(device, chunk, sizeof chunk);
            if (n > 0) got.insert(got.end(), chunk, chunk + n);
        }
        // With the queue still full the marker would be refused like the other sends, so it waits
        // until the queue is less than half full.
        if (!marker_sent && link_serial_send_queued() < BYTE_FIFO_SIZE / 2) {
            link_send(marker.data(), marker.size());
            marker_sent = true;
        }
        return got.size() >= marker.size() && Bytes(got.end() - long(marker.size()), got.end()) == marker;
    }));
    got.resize(got.size() - marker.size());
    // A length that is no multiple of 245 would mean that part of a frame was queued or lost.
    ASSERT_EQ(got.size() % frame.size(), 0u);
    EXPECT_GT(got.size(), BYTE_FIFO_SIZE / 2);
    for (size_t at = 0; at < got.size(); at += frame.size())
        ASSERT_EQ(Bytes(got.begin() + long(at), got.begin() + long(at + frame.size())), frame) << at;
}

TEST_F(SerialLinkTest, OnlyDevicePathsOpen) {
    // The first three don't start with /dev/, although one contains it further on. The last has
    // the right form but doesn't exist.
    for (const char* name : {"COM3", "tty0", "/tmp/dev/ttyUSB0", "/dev/kelvora-no-such-port"}) {
        link_config.serial_port = name;
        EXPECT_EQ(open_output(), std::string("open serial port '") + name + "' fail\r\n");
        EXPECT_FALSE(link_serial_port_open());
        const uint8_t byte = 0;
        link_send(&byte, 1);
        EXPECT_EQ(link_poll(), 0);
    }
}

TEST_F(SerialLinkTest, StandardAndNonStandardSpeedsOpen) {
    // 128000 has no termios constant of its own, unlike the other two. Each round opens the link
    // again without closing it first.
    for (int speed : {19200, 115200, 128000}) {
        link_config.serial_speed = speed;
        open_output();
        EXPECT_TRUE(link_serial_port_open()) << speed;
    }
}

}  // namespace
