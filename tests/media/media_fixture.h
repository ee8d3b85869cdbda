/*
 * Runs the media service against a simulated device on a controlled clock. Frames for the service
 * are built here and passed straight to media_on_status, while its requests leave through a real
 * UDP link to a loopback socket that sent() reads. Callbacks become text lines in events. Time
 * moves only when a test changes now or calls rounds, directly or through drive, so timeouts are
 * exact and need no waiting.
 */
#pragma once
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "link/app_clock.h"
#include "link/frame.h"
#include "link/link_config.h"
#include "link/transport.h"
#include "media/media.h"

using Bytes = std::vector<uint8_t>;

// A 17-byte type-113 frame around the 12 payload bytes (bytes 3..14).
inline Bytes status_frame(Bytes payload) {
    // Shorter payloads are padded with zeros and longer ones cut, so the frame is always 12 + 5 =
    // 17 bytes.
    payload.resize(12);
    Bytes frame(17);
    link_frame_build(frame.data(), int(frame.size()), 113, payload.data(), int(payload.size()));
    return frame;
}

// A listing frame: 0xAA, L, kind, index, flags, unused, id, name, sum.
inline Bytes listing_frame(uint8_t kind, uint16_t index, uint8_t flags, const Bytes& id, const Bytes& name) {
    Bytes f{0xAA, 0, 0, kind, uint8_t(index >> 8), uint8_t(index), flags, 0};
    f.insert(f.end(), id.begin(), id.end());
    f.insert(f.end(), name.begin(), name.end());
    // The length counts what follows the first three bytes, including the sum that is not yet
    // appended. With a 4-byte id and the name a.mp3, 17 bytes are in place and l is 17 + 1 - 3 =
    // 15.
    const size_t l = f.size() + 1 - 3;
    f[1] = uint8_t(l >> 8);
    f[2] = uint8_t(l);
    uint8_t sum = 0;
    // Runs after the length is filled in because the sum covers it too; it wraps modulo 256.
    for (uint8_t b : f) sum = uint8_t(sum + b);
    f.push_back(sum);
    return f;
}

inline Bytes text(const std::string& s) { return Bytes(s.begin(), s.end()); }

// The device's media clock, the callbacks' trace and the device end of a UDP
// loopback link that catches every frame the service sends.
class MediaTest : public ::testing::Test {
protected:
    // Static because the clock and callback lambdas capture nothing. The values therefore outlive
    // a test, and SetUp resets them.
    static inline uint32_t now = 100000;
    static inline std::vector<std::string> events;

    void SetUp() override {
        now = 100000;
        events.clear();
        app_clock_install([] { return now; });
        media_log_level = 0;
        media_init();
        media_register(recorder());
        open_device_socket();
    }

    void TearDown() override {
        media_init();
        link_close();
        if (device_fd_ >= 0) close(device_fd_);
        app_clock_install(nullptr);
        media_log_level = 0;
    }

    // Payloads of the type-114 frames sent since the last call, in order.
    std::vector<Bytes> sent() {
        std::vector<Bytes> payloads;
        uint8_t datagram[512];
        for (;;) {
            // Does not wait: an empty socket gives -1 and ends the loop. Each call drains the
            // socket, so a test can discard earlier frames by calling it.
            const ssize_t n = recv(device_fd_, datagram, sizeof datagram, MSG_DONTWAIT);
            if (n <= 0) break;
            EXPECT_TRUE(link_frame_exact(datagram, size_t(n)));
            EXPECT_EQ(datagram[2], 114);
            payloads.emplace_back(datagram + 3, datagram + n - 2);
        }
        return payloads;
    }

    static void status(const Bytes& payload) {
        const Bytes frame = status_frame(payload);
        media_on_status(frame.data(), int(frame.size()));
    }

    // Hands bytes to the listing stream in stream status frames of up to 10 bytes.
    static void stream(const Bytes& bytes) {
        // Two of the 12 payload bytes are the 0x82 mark and the count, which leaves ten. A 21-byte
        // frame goes as 10, 10 and 1; empty input sends nothing, which lets an answer function
        // play a silent device.
        for (size_t at = 0; at < bytes.size(); at += 10) {
            const size_t n = std::min<size_t>(10, bytes.size() - at);
            Bytes payload{0x82, uint8_t(n)};
            payload.insert(payload.end(), bytes.begin() + long(at), bytes.begin() + long(at + n));
            status(payload);
        }
    }

    // Runs service rounds while the scan lasts, handing every request sent to
    // answer (request payload -> listing bytes) and streaming what it returns.
    template <typename Answer>
    void drive(Answer&& answer, int max_rounds) {
        // max_rounds keeps a scan that never ends from hanging the test. Requests are answered
        // before the round, so the service finds the answer 20 ms after it asked.
        for (int i = 0; i < max_rounds && media_scanning(); ++i) {
            for (const Bytes& request : sent()) stream(answer(request));
            rounds(1);
        }
    }

    // Service rounds 20 ms apart.
    static void rounds(int n) {
        for (int i = 0; i < n; ++i) {
            now += 20;
            media_service();
        }
    }

    static void record(const std::string& e) { events.push_back(e); }

    // Every callback, each appending one line to events.

    static media_callbacks recorder() {
        media_callbacks c{};
        c.disk_attached = [] { record("disk attached"); };
        c.disk_removed = [] { record("disk removed"); };
        c.usb_audio_attached = [] { record("usb audio attached"); };
        c.usb_audio_removed = [] { record("usb audio removed"); };
        c.mode_changed = [](int mode) { record("mode " + std::to_string(mode)); };
        c.state_changed = [](int state) { record("state " + std::to_string(state)); };
        c.bt_changed = [](bool connected, bool playing) {
            // A bool converts to 0 or 1 here, so a line reads like "bt 1 0".
            record("bt " + std::to_string(connected) + " " + std::to_string(playing));
        };
        c.play_info = [](int total, int current, int minutes, int seconds, int format, bool repeat_one) {
            char s[96];
            std::snprintf(s, sizeof s, "play %d %d %d:%d format %d repeat one %d", total, current, minutes, seconds,
                          format, repeat_one);
            record(s);
        };
        c.time_info = [](int seconds, int total_minutes, int total_seconds, uint32_t file_id, uint32_t extra) {
            char s[96];
            std::snprintf(s, sizeof s, "time %d of %d:%d file %08X %08X", seconds, total_minutes, total_seconds,
                          file_id, extra);
            record(s);
        };
        c.status = [](const uint8_t* payload, int len) {
            record("status " + std::to_string(len) + " bytes from " + std::to_string(payload[0]));
        };
        c.file_found = [](const media_node* folder, const char* name, uint32_t file_id, int index, bool first) {
            char s[320];
            std::snprintf(s, sizeof s, "file %s/%s id %08X index %d%s", folder->name, name, file_id, index,
                          first ? " first" : "");
            record(s);
        };
        c.scan_finished = [](int count, int reason) {
            record("finished " + std::to_string(count) + " reason " + std::to_string(reason));
        };
        c.playing_file = [](const char* name, uint32_t file_id, int index) {
            char s[320];
            std::snprintf(s, sizeof s, "playing %s id %08X index %d", name, file_id, index);
            record(s);
        };
        return c;
    }

private:
    void open_device_socket() {
        device_fd_ = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
        ASSERT_GE(device_fd_, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(0x7F000001);
        // The port is still 0, so the kernel chooses a free one; getsockname reads back which, and
        // link_config must hold it before link_open runs.
        ASSERT_EQ(bind(device_fd_, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        socklen_t len = sizeof address;
        ASSERT_EQ(getsockname(device_fd_, reinterpret_cast<sockaddr*>(&address), &len), 0);
        link_config.type = LINK_UDP;
        link_config.peer_address = 0x7F000001;
        link_config.udp_port = ntohs(address.sin_port);
        link_open();
    }

    // Stays -1 until a socket exists, which tells TearDown whether there is one to close.
    int device_fd_ = -1;
};
