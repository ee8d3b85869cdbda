/*
 * Drives the surface from tests without a panel. Helpers build event and acknowledgement frames
 * and hand them straight to the surface, while what it sends goes through the link to a local
 * socket. Reading that socket drains it, so a frame is seen by one call only. Time stands still
 * until a test changes the clock value or advances it. The globals outlive a test, so SetUp sets
 * them again each time.
 */
#pragma once
#include <sys/socket.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "core/channel_links.h"
#include "core/core_timer.h"
#include "core/panel_lock.h"
#include "core/scene_store.h"
#include "core/slot_address.h"
#include "core/slots.h"
#include "core/surface.h"
#include "core/ui_hooks.h"
#include "entry_frames.h"
#include "link/app_clock.h"
#include "link/frame_bytes.h"
#include "link/link_config.h"
#include "link/loopback.h"
#include "link/transport.h"
#include "media/media.h"
#include "store_fixture.h"

// The store fixture plus a freshly initialised surface, a driven clock, UI hooks
// that record what they are asked to do, and a UDP socket on 127.0.0.1 that
// stands in for the device and receives everything the link sends.
class SurfaceTest : public StoreTest {
protected:
    // Static, like the fields below, because the clock and hook lambdas capture nothing.
    static inline uint32_t now = 1000;
    static inline std::vector<std::string> calls;
    static inline SurfaceShown shown{};
    static inline bool popup_shown = false;
    static inline bool popup_pinned = false;
    static inline bool page_shown = true;
    static inline bool scenes_start = true;
    // The receiving socket, owned by the fixture; -1 means that none is open.
    int device = -1;

    void SetUp() override {
        // The base goes first: it loads the defaults, which the two link slots below then
        // override.
        StoreTest::SetUp();
        now = 1000;
        // Installed before media_init and surface_init, so that any time they read is already the
        // driven one.
        app_clock_install([] { return now; });
        calls.clear();
        shown = SurfaceShown{};
        popup_shown = popup_pinned = false;
        page_shown = true;
        scenes_start = true;
        panel_locked = false;
        scene_key_lock = false;
        scr_current_bank = 0;
        install_hooks();
        dc_store_raw(SLOT_INPUT_LINKS, 0);  // no stereo links unless a test sets them
        dc_store_raw(SLOT_AUX_LINKS, 0);
        media_init();
        surface_init();
        open_device();
    }
    void TearDown() override {
        // The link is closed while the configuration it was opened with still stands; the defaults
        // are put back afterwards.
        link_close();
        if (device >= 0) close(device);
        link_config.type = LINK_UDP;
        link_config.udp_port = DEVICE_UDP_PORT;
        link_config.peer_address = 0;
        surface_hooks = SurfaceHooks{};
        core_ui_hooks = CoreUiHooks{};
        app_clock_install(nullptr);
        StoreTest::TearDown();
    }

    static void install_hooks() {
        surface_hooks = SurfaceHooks{};
        surface_hooks.shown = [] { return shown; };
        surface_hooks.page_encoder = [](int i, int step) {
            record("encoder " + std::to_string(i) + " " + std::to_string(step));
        };
        surface_hooks.open_channel_page = [](int q) { record("channel page " + std::to_string(q)); };
        surface_hooks.open_editor = [](int kind, int c) {
            record("editor " + std::to_string(kind) + " " + std::to_string(c));
        };
        surface_hooks.open_player = [](int mode) { record("player " + std::to_string(mode)); };
        surface_hooks.open_settings = [] { record("settings"); };
        surface_hooks.phones_popup_shown = [] { return popup_shown; };
        surface_hooks.phones_popup_show = [] {
            popup_shown = true;
            record("popup show");
        };
        surface_hooks.phones_popup_pinned = [] { return popup_pinned; };
        surface_hooks.phones_popup_pin = [](bool pin) {
            // Unpinning also hides the popup, so both flags follow the argument, whereas showing
            // it sets only popup_shown.
            popup_shown = popup_pinned = pin;
            record(pin ? "popup pin" : "popup hide");
        };
        surface_hooks.phones_step = [](int delta) { record("phones " + std::to_string(delta)); };
        surface_hooks.scene_call = [](int i) {
            record("call " + std::to_string(i));
            // A test sets scenes_start to false to play a scene manager that refuses.
            return scenes_start;
        };
        surface_hooks.scene_store = [](int i) {
            record("store " + std::to_string(i));
            return scenes_start;
        };
        surface_hooks.force_lock = [] {
            // Locks for real besides recording the call, since the lock lamp follows this global.
            panel_locked = true;
            record("lock");
        };
        core_ui_hooks = CoreUiHooks{};
        core_ui_hooks.page_exists = [] { return page_shown; };
    }
    static void record(const std::string& call) { calls.push_back(call); }

    void open_device() {
        // Port 0 lets the system pick a free port, which is read back into link_config before the
        // link opens.
        device = bound_socket(SOCK_DGRAM, LOOPBACK_1, 0);
        ASSERT_GE(device, 0);
        link_config.type = LINK_UDP;
        link_config.udp_port = bound_port(device);
        link_config.peer_address = LOOPBACK_1;
        link_open();
    }

    // Every frame the link sent since the last call. A marker sent last bounds
    // the wait: datagrams of one socket arrive in order.
    std::vector<Bytes> sent() {
        static const Bytes marker = {0xEE, 0x01};
        link_send(marker.data(), marker.size());
        std::vector<Bytes> frames;
        while (readable(device, 2000)) {
            Bytes d(1024);
            ssize_t n = recv(device, d.data(), d.size(), 0);
            if (n <= 0) break;
            // Cut to the received length, so that the marker and the frames compare exactly.
            d.resize(size_t(n));
            if (d == marker) return frames;
            frames.push_back(d);
        }
        // Reached on a timeout or a failed recv. The test is marked as failed, but the frames read
        // so far are still returned.
        ADD_FAILURE() << "the marker datagram never arrived";
        return frames;
    }
    // The entries of every type-99 frame sent since the last call, in order.
    std::vector<Entries> sent_surface_frames() {
        std::vector<Entries> out;
        for (const Bytes& f : sent()) {
            // The third byte is the type. Frames of other types are dropped here, and a later
            // sent() will not return them.
            if (f.size() < 5 || f[2] != 99) continue;
            EXPECT_TRUE(link_frame_exact(f.data(), f.size()));
            Entries e;
            for (int i = 0; i < link_frame_entry_count(int(f.size())); ++i) {
                uint16_t id, value;
                link_frame_entry(f.data(), i, &id, &value);
                e.emplace_back(id, value);
            }
            out.push_back(e);
        }
        return out;
    }

    // Runs the core timers in 10 ms service rounds.
    static void advance(uint32_t ms) {
        // The clock moves before the timers run, so the last round runs at the full time.
        // advance(50) makes five rounds, and 45 would be rounded up to the same five.
        for (uint32_t t = 0; t < ms; t += 10) {
            now += 10;
            core_timers_run();
        }
    }

    static Bytes frame_with(uint8_t type, const Entries& entries) { return frame_of(type, entries_payload(entries)); }
    static void events(const Entries& entries) {
        Bytes f = frame_with(96, entries);
        surface_on_events(f.data(), int(f.size()));
    }
    // Entry id 1 reports a key; bit 0x8000 of the code marks it as held.
    static void key(uint16_t code) { events({{1, code}}); }
    static void fader_ack(const Entries& entries) {
        // Acknowledgements have the same type 99 as the motor commands they answer.
        Bytes f = frame_with(99, entries);
        surface_on_fader_ack(f.data(), int(f.size()));
    }

    static uint16_t fader_slot(int kind, int c) { return slot_of(kind, c, CODE_FADER); }
    static uint16_t on_slot(int kind, int c) { return slot_of(kind, c, CODE_ON); }
};
