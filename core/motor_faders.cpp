// The motor-fader mirror: the position each fader is driven to, sent in
// type-99 frames with the retry rule until the surface confirms it.
#include <array>

#include "app_flags.h"
#include "dc_store.h"
#include "level_bits.h"
#include "link/app_clock.h"
#include "link/frame.h"
#include "pending_set.h"
#include "slots.h"
#include "surface.h"
#include "surface_internal.h"

namespace {

// An entry's id is this base plus the fader's index, so id 106 in an acknowledgement means fader
// 2.
constexpr uint16_t FADER_ID = 104;  // id of motor fader 0
// surface_send_faders adds every due fader to a single frame without counting, so the frame must
// have room for all of them.
static_assert(MOTOR_FADER_COUNT <= SURFACE_FRAME_MAX_ENTRIES, "all faders fit one frame");

struct FaderMirror {
    // Already masked, and compared with the value an acknowledgement carries.
    std::array<uint16_t, MOTOR_FADER_COUNT> position{};
    PendingSet<MOTOR_FADER_COUNT> pending;
};
FaderMirror mirror;

// A new position replaces one still on its way and gets a full set of tries again.
void drive(int index, uint16_t value) {
    mirror.position[index] = value & LEVEL_MASK;
    mirror.pending.mark(index);
}

}  // namespace

void surface_follow_fader(uint16_t slot, uint16_t value) {
    if (!app_flags.surface_takeover) return;
    int index = surface_fader_index(slot);
    if (index >= 0) drive(index, value);
}

void faders_refresh_all() {
    if (!app_flags.surface_takeover) return;
    for (int i = 0; i <= FADER_MAIN_R; ++i) {
        ChannelRef ch;
        if (surface_fader_channel(i, &ch)) drive(i, dc_get(slot_of(ch.kind, ch.channel, CODE_FADER)));
    }
}

bool surface_faders_pending() { return mirror.pending.flag; }

void surface_send_faders() {
    if (!mirror.pending.flag) return;
    SurfaceFrame f;
    uint32_t now = app_tick_ms();
    bool met = false;
    for (int j = 0; j < MOTOR_FADER_COUNT; ++j) {
        if (!mirror.pending.pending(j)) continue;
        met = true;
        bool gave_up;
        // With no steady pace an item is sent four times, at about 0, 120, 240 and 360 ms; the
        // fourth try drops its bit but still goes into this frame.
        if (mirror.pending.step(j, now, {retry::QUICK_MS}, &gave_up))
            surface_frame_add(f, uint16_t(FADER_ID + j), mirror.position[j]);
    }
    // The flag falls only on a pass that finds no bit, one call after the last item was dropped.
    if (!met) mirror.pending.flag = false;
    if (f.entries > 0) surface_frame_send(f);
}

void surface_on_fader_ack(const uint8_t* frame, int len) {
    if (!frame) return;
    int n = link_frame_entry_count(len);
    for (int e = 0; e < n; ++e) {
        uint16_t id, value;
        link_frame_entry(frame, e, &id, &value);
        int j = id - FADER_ID;
        // An acknowledgement of an older position must not end the sending of a newer one.
        if (j < 0 || j >= MOTOR_FADER_COUNT || value != mirror.position[j]) continue;
        mirror.pending.drop(j);
        mirror.pending.disarm(j);
    }
}

void motor_fader_settle(int index) { mirror.pending.drop(index); }

void motor_faders_clear() { mirror = FaderMirror{}; }
