// What the device sends reaches the frame handlers whole, over every transport:
// bursts lose nothing (each change frame comes back as its echo), and no frame
// hidden inside another one is ever taken.
#include <fcntl.h>
#include <stdlib.h>

#include <memory>
#include <ostream>
#include <string>

#include "../link/loopback.h"
#include "core/slots.h"
#include "link/frame_parser.h"
#include "link/transport_tcp.h"
#include "sync_fixture.h"

namespace {

constexpr int BURST_FRAMES = 64;

// The device's end of the link: sends blocks, collects what the program sent.
class DeviceEnd {
public:
    virtual ~DeviceEnd() = default;
    // Each block as one write (one datagram over UDP), back to back.
    virtual void send(const std::vector<Bytes>& blocks) = 0;
    // Whatever the program sent since the last call.
    virtual Bytes take() = 0;
};

class UdpEnd : public DeviceEnd {
public:
    explicit UdpEnd(LoopbackDevice& device) : device_(device) {}
    void send(const std::vector<Bytes>& blocks) override {
        for (const Bytes& b : blocks) device_.send(b);
    }
    Bytes take() override {
        Bytes all;
        for (const Bytes& d : device_.take()) all.insert(all.end(), d.begin(), d.end());
        return all;
    }

private:
    LoopbackDevice& device_;
};

// A stream: the pty's master side, or the device's side of the TCP connection.
class StreamEnd : public DeviceEnd {
public:
    explicit StreamEnd(int fd) : fd_(fd) {}
    ~StreamEnd() override { close(fd_); }
    void send(const std::vector<Bytes>& blocks) override {
        for (const Bytes& b : blocks)
            for (size_t done = 0; done < b.size();) {
                const ssize_t n = write(fd_, b.data() + done, b.size() - done);
                ASSERT_GT(n, 0);
                done += size_t(n);
            }
    }
    Bytes take() override {
        Bytes all;
        uint8_t buf[4096];
        for (ssize_t n; readable(fd_, 0) && (n = read(fd_, buf, sizeof buf)) > 0;) all.insert(all.end(), buf, buf + n);
        return all;
    }

private:
    int fd_;
};

struct Transport {
    const char* name;
    int type;
    friend void PrintTo(const Transport& t, std::ostream* os) { *os << t.name; }
};

class LinkReception : public SyncTest, public ::testing::WithParamInterface<Transport> {
protected:
    void SetUp() override {
        SyncTest::SetUp();
        if (GetParam().type == LINK_UDP) {
            end = std::make_unique<UdpEnd>(device);
            return;
        }
        link_close();
        link_config.type = GetParam().type;
        if (GetParam().type == LINK_SERIAL)
            open_serial();
        else
            open_tcp();
    }
    void TearDown() override {
        link_close();
        end.reset();
        if (listener >= 0) close(listener);
        SyncTest::TearDown();
    }

    void open_serial() {
        const int pty = posix_openpt(O_RDWR | O_NOCTTY);
        ASSERT_GE(pty, 0);
        ASSERT_EQ(grantpt(pty), 0);
        ASSERT_EQ(unlockpt(pty), 0);
        end = std::make_unique<StreamEnd>(pty);
        link_config.serial_port = ptsname(pty);
        testing::internal::CaptureStdout();  // the port's open message
        link_open();
        testing::internal::GetCapturedStdout();
    }
    void open_tcp() {
        listener = bound_socket(SOCK_STREAM, LOOPBACK_1, 0);
        ASSERT_GE(listener, 0);
        ASSERT_EQ(listen(listener, 1), 0);
        link_config.tcp_port = bound_port(listener);
        link_open();
        ASSERT_TRUE(eventually([] {
            link_poll();
            return link_tcp_state() == TCP_CONNECTED;
        }));
        ASSERT_TRUE(readable(listener, 1000));
        end = std::make_unique<StreamEnd>(accept(listener, nullptr, nullptr));
    }

    // Runs the service until the device has seen n frames of the type; returns those seen.
    std::vector<Bytes> frames_back(uint8_t type, size_t n) {
        std::vector<Bytes> seen;
        RxQueue stream(1 << 17);
        eventually(
            [&] {
                dc_service();
                const Bytes got = end->take();
                stream.push(got.data(), got.size());
                uint8_t out[FRAME_BUFFER_SIZE];
                link_frames_take(stream, out, sizeof out, [&](int len, const uint8_t* f) {
                    if (len > 0 && f[2] == type) seen.emplace_back(f, f + len);
                });
                return seen.size() >= n;
            },
            10000);
        return seen;
    }

    std::unique_ptr<DeviceEnd> end;
    int listener = -1;
};

// A change frame of 60 entries (245 bytes), different for each i.
Bytes change_frame(int i) {
    Entries entries;
    for (uint16_t j = 0; j < 60; ++j) entries.emplace_back(uint16_t(200 + j), uint16_t(i * 64 + j));
    return frame_of(37, entries_payload(entries));
}

// A channel name that holds a whole change frame writing main L's fader.
Bytes smuggling_name_frame() {
    Bytes payload = {5, 'A', 'B', 0x80, 0x07, 0x25, 0x09, 0xF4, 0x0A, 0x01, 0xB6, 0x53, 'C', 'D'};
    return frame_of(46, payload);
}

TEST_P(LinkReception, ABurstOfChangeFramesIsEchoedWhole) {
    std::vector<Bytes> burst;
    for (int i = 0; i < BURST_FRAMES; ++i) burst.push_back(change_frame(i));
    end->send(burst);
    EXPECT_EQ(frames_back(37, burst.size()), burst);
}

// Serial gets the name in 8-byte pieces, each handled before the next comes.
class LinkSmuggling : public LinkReception {
protected:
    void deliver_piece(const Bytes& piece) {
        woken = false;
        end->send({piece});
        ASSERT_TRUE(eventually([] { return woken.load(); }));
        dc_service();
    }
};

TEST_P(LinkSmuggling, AFrameInsideAChannelNameIsNeverTaken) {
    const uint16_t fader = dc_get(SLOT_MAIN_L_FADER);
    ASSERT_NE(fader, 0x0A01);
    const Bytes name = smuggling_name_frame();
    if (GetParam().type == LINK_UDP) {
        // Two frames before it bring the name across the end of a 320-byte piece.
        const Bytes filler = frame_of(0x77, Bytes(147, 0x11));
        Bytes datagram = filler;
        datagram.insert(datagram.end(), filler.begin(), filler.end());
        datagram.insert(datagram.end(), name.begin(), name.end());
        deliver_piece(datagram);
    } else {
        for (size_t at = 0; at < name.size(); at += 8)
            deliver_piece(Bytes(name.begin() + long(at), name.begin() + long(std::min(at + 8, name.size()))));
    }
    // The change frame after it is the marker that everything before was handled.
    end->send({change_frame(1)});
    EXPECT_EQ(frames_back(37, 1), std::vector<Bytes>{change_frame(1)});
    EXPECT_EQ(dc_get(SLOT_MAIN_L_FADER), fader);
    EXPECT_EQ(std::string(dc_channel_name(5)), std::string(name.begin() + 4, name.end() - 2));
}

std::string transport_name(const ::testing::TestParamInfo<Transport>& info) { return info.param.name; }

INSTANTIATE_TEST_SUITE_P(Transports, LinkReception,
                         ::testing::Values(Transport{"udp", LINK_UDP}, Transport{"serial", LINK_SERIAL},
                                           Transport{"tcp", LINK_TCP}),
                         transport_name);
INSTANTIATE_TEST_SUITE_P(Transports, LinkSmuggling,
                         ::testing::Values(Transport{"udp", LINK_UDP}, Transport{"serial", LINK_SERIAL}),
                         transport_name);

}  // namespace
