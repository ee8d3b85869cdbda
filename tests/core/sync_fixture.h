#pragma once
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "../link/frame_bytes.h"
#include "../link/loopback.h"
#include "core/scene_store.h"
#include "core/slots.h"
#include "core/sync.h"
#include "core/ui_hooks.h"
#include "entry_frames.h"
#include "link/app_clock.h"
#include "link/frame.h"
#include "link/link_config.h"
#include "link/transport.h"
#include "store_fixture.h"

inline Bytes text_payload(const std::string& text) { return Bytes(text.begin(), text.end()); }

// Entries (id, value) of a received type-3/6/37 frame, or the 16-bit slot numbers of a read request.
inline std::vector<std::pair<uint16_t, uint16_t>> entries_of(const Bytes& f) {
    std::vector<std::pair<uint16_t, uint16_t>> e;
    for (size_t i = 3; i + 4 <= f.size() - 2; i += 4)
        e.emplace_back(uint16_t(f[i] << 8 | f[i + 1]), uint16_t(f[i + 2] << 8 | f[i + 3]));
    return e;
}
inline std::vector<uint16_t> read_slots_of(const Bytes& f) {
    std::vector<uint16_t> s;
    for (size_t i = 3; i + 2 <= f.size() - 2; i += 2) s.push_back(uint16_t(f[i] << 8 | f[i + 1]));
    return s;
}
inline std::string text_of(const Bytes& f) { return std::string(f.begin() + 3, f.end() - 2); }

// The device: a UDP socket on an ephemeral loopback port that the program's
// link sends to. It learns the program's address from the first datagram.
class LoopbackDevice {
public:
    LoopbackDevice() : fd_(bound_socket(SOCK_DGRAM, LOOPBACK_1, 0)), port_(bound_port(fd_)) {}
    ~LoopbackDevice() { close(fd_); }
    uint16_t port() const { return port_; }

    // Every datagram the program sent so far (loopback delivers them at once).
    std::vector<Bytes> take() {
        std::vector<Bytes> got;
        for (;;) {
            uint8_t buf[2048];
            sockaddr_in from{};
            socklen_t len = sizeof from;
            ssize_t n = recvfrom(fd_, buf, sizeof buf, MSG_DONTWAIT, reinterpret_cast<sockaddr*>(&from), &len);
            if (n <= 0) return got;
            program_ = from;
            got.emplace_back(buf, buf + n);
        }
    }
    void send(const Bytes& bytes) {
        sendto(fd_, bytes.data(), bytes.size(), 0, reinterpret_cast<const sockaddr*>(&program_), sizeof program_);
    }

private:
    int fd_ = -1;
    uint16_t port_ = 0;
    sockaddr_in program_{};
};

// The service on a driven clock, linked over UDP to a loopback device, with a
// current page and hooks that record what the screens are told.
class SyncTest : public StoreTest {
protected:
    static inline uint32_t now = 0;
    static inline std::atomic<bool> woken{false};
    static inline std::vector<bool> online_shown;
    static inline int copy_cleared = 0;
    LoopbackDevice device;

    void SetUp() override {
        StoreTest::SetUp();
        now = 100000;
        app_clock_install([] { return now; });
        app_wake_install([] { woken = true; });
        core_ui_hooks = CoreUiHooks{};
        core_ui_hooks.page_exists = [] { return true; };
        core_ui_hooks.show_online = [](bool on) { online_shown.push_back(on); };
        core_ui_hooks.copy_busy_clear = [] { ++copy_cleared; };
        online_shown.clear();
        copy_cleared = 0;
        sync_init();
        rx_queue().drop(rx_queue().count());
        link_config.type = LINK_UDP;
        link_config.peer_address = 0x7F000001;
        link_config.udp_port = device.port();
        link_open();
        link_send_hello();  // tells the device where the program is
        device.take();
    }
    void TearDown() override {
        link_close();
        link_config.peer_address = 0;
        link_config.type = LINK_UDP;
        link_config.udp_port = DEVICE_UDP_PORT;
        app_wake_install(nullptr);
        app_clock_install(nullptr);
        core_ui_hooks = CoreUiHooks{};
        StoreTest::TearDown();
    }

    // The device sends one frame; once the receive thread has queued it, one
    // service round takes it.
    void deliver(const Bytes& frame) {
        woken = false;
        device.send(frame);
        auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(2);
        while (!woken && std::chrono::steady_clock::now() < limit)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        ASSERT_TRUE(woken) << "frame not received";
        dc_service();
    }
    void deliver(uint8_t type, const Bytes& payload) { deliver(frame_of(type, payload)); }

    // One service round, then the clock moves on.
    void round(uint32_t step_ms = 20) {
        dc_service();
        now += step_ms;
    }

    // Frames of one type the program sent since the last look; others are dropped.
    std::vector<Bytes> sent(uint8_t type) {
        std::vector<Bytes> of_type;
        for (Bytes& f : device.take())
            if (f.size() >= 5 && f[2] == type) of_type.push_back(f);
        return of_type;
    }

    // Brings the link online: a read reply, the 1 s tick's online step and, a
    // second later, the first full read, which is dropped again.
    void go_online() {
        deliver(6, entries_payload({{SLOT_STATUS, 0}}));
        app_tick_1s();
        now += 1000;
        dc_service();
        dc_forget_pending();
        device.take();
    }
};
