/*
 * Keeps the program and the device in step. dc_service() does one round: it takes in frames,
 * reacts to reads and writes that have finished, sends what is waiting, then runs the timers and
 * the media. app_tick_1s() does the slower work: polls, the change between online and offline,
 * rereading and reconnecting. Both share one SyncState; sync_reply_heard() marks the device online
 * there, and track_online() acts on it at its next call. dc_service_due_ms() tells how long the
 * next round can wait. sync_init() sets up the timer and hooks these rely on.
 */
#include "sync.h"

#include <algorithm>
#include <cstdio>

#include "app_flags.h"
#include "core_timer.h"
#include "dc_hooks.h"
#include "dc_store.h"
#include "link/app_clock.h"
#include "link/frame.h"
#include "link/frame_parser.h"
#include "link/link_config.h"
#include "link/text_message.h"
#include "link/transport.h"
#include "local_mix.h"
#include "media/media.h"
#include "mix_send.h"
#include "panel_lock.h"
#include "reread.h"
#include "scene_store.h"
#include "slots.h"
#include "surface.h"
#include "sync_read_window.h"
#include "sync_senders.h"
#include "sync_silence.h"
#include "sync_state.h"
#include "sync_write_track.h"
#include "ui_hooks.h"

namespace {

constexpr uint32_t TICK_MS = 20;
constexpr uint32_t OFFLINE_AFTER_MS = 5100;
constexpr uint32_t FIRST_SYNC_DELAY_MS = 1000;
constexpr uint16_t SLOT_STATUS_FIRST = 3073;
constexpr uint16_t SLOT_STATUS_LAST = 3086;

SyncState state;
CoreTimer first_sync_timer;
// Parser and senders share it: the service builds and parses one frame at a time.
uint8_t frame_buffer[FRAME_BUFFER_SIZE];

bool scene_call_pending() { return dc_scene_call_pending() != 0; }
bool panel_is_locked() { return panel_locked; }

// After a (re)connection, once: read the whole device.
void first_sync() {
    // With no_resync set, a later connection skips the full read once one has been started.
    if (app_flags.no_resync && state.full_read_started) return;
    dc_resync();
    state.full_read_started = true;
}

// Runs when the pending reads have emptied. Slot 3412 is the last slot, so having seen it means a
// full read got to its end; the announced mark keeps the follow-up work to once per full read, and
// is cleared as long as that slot is missing.
void read_finished_check() {
    DcReadMarks& marks = dc_read_marks();
    if (!marks.slot_3412_seen) {
        marks.read_finished_announced = false;
        return;
    }
    if (marks.read_finished_announced) return;
    std::printf("read finished!\n");
    marks.read_finished_announced = true;
    lamps_refresh_all();
    faders_refresh_all();
    text_query("DEVNAME=");
    text_query("CMD=SCENEKEYLOCK\nSCENEKEYLOCK=\n");
    if (!marks.channel_names_asked)
        for (int q = 0; q < DC_NAME_COUNT; ++q) dc_channel_name_reads().mark(q);
}

void receive() {
    if (link_poll() <= 0) return;
    link_frames_take(rx_queue(), frame_buffer, sizeof frame_buffer, [](int n, uint8_t* frame) {
        if (n > 0) sync_handle_frame(frame, n);
    });
}

// Reacts to the writes and reads pending flags falling since the last round.
void flags_fallen() {
    bool reads = dc_pending_reads().flag;
    bool writes = dc_pending_writes().flag;
    // Compares with the flags of the last round, so each fall is acted on once; both are stored
    // afterwards for the next round.
    if (state.reads_were_pending && !reads) read_finished_check();
    if (state.writes_were_pending && !writes && core_ui_hooks.copy_busy_clear) core_ui_hooks.copy_busy_clear();
    state.reads_were_pending = reads;
    state.writes_were_pending = writes;
}

void send_pending(uint32_t now, bool tick) {
    sync_send_writes(frame_buffer, now, tick);
    // Writes and names get a call every round and are told about the tick; faders and scene
    // requests go out only on it.
    if (tick) {
        surface_send_faders();
        scene_send_call();
        scene_send_save();
    }
    sync_send_names(frame_buffer, now, tick);
}

// The 20 ms tick keeps its own beat: a late round does not push the next one back.
bool tick_due(uint32_t now) {
    if (now - state.tick_stamp < TICK_MS) return false;
    // With a stamp of 100, a round at 125 sets it to 120, so the next tick is due at 140. A round
    // at 150 is 50 ms late or more than one beat behind, so the beat starts afresh at 150.
    state.tick_stamp = now - state.tick_stamp < 2 * TICK_MS ? state.tick_stamp + TICK_MS : now;
    return true;
}

// Local writes and renames the device has not confirmed go out again now.
void resend_unconfirmed() {
    dc_pending_writes().rearm_all();
    dc_scene_name_writes().rearm_all();
    dc_channel_name_writes().rearm_all();
}

bool reconnecting_link() { return link_config.type == LINK_TCP || link_config.type == LINK_NONE; }

void show_online(bool online) {
    if (core_ui_hooks.show_online) core_ui_hooks.show_online(online);
}

void online_step() {
    show_online(true);
    link_send_hello();
    text_query("LAYER=");
    // The full read waits a second after the connection; sync_full_read_done() stays false while
    // this timer runs.
    core_timer_start(first_sync_timer, FIRST_SYNC_DELAY_MS, false);
}

void offline_step() {
    show_online(false);
    // Recording is on while offline; sync_reply_heard() switches it off.
    local_mix_record(true);
    // Other link types stay open and simply wait for the next reply.
    if (!reconnecting_link()) return;
    link_close();
    state.reconnect = RECONNECT_TICKS;
}

void status_polls() {
    if (!app_flags.no_lock_poll && !app_flags.local_device && app_flags.heartbeat) dc_request(SLOT_STATUS);
    bool dev_list_open = core_ui_hooks.dev_list_is_open && core_ui_hooks.dev_list_is_open();
    if (!dev_list_open && app_flags.heartbeat) {
        dc_request_range(SLOT_STATUS_FIRST, SLOT_STATUS_LAST);
        dc_request(SLOT_MAIN_BALANCE);
    }
}

// Every offline -> online change takes the online step, even one that came and
// went back within the same second.
void track_online() {
    // Unsigned subtraction keeps the age right when the tick counter wraps.
    if (state.online && app_tick_ms() - state.last_reply >= OFFLINE_AFTER_MS) state.online = false;
    if (state.online && (state.came_online || !state.was_online))
        online_step();
    else if (!state.online && state.was_online)
        offline_step();
    // Cleared after the test, so a return to online since the last call is seen exactly once.
    state.came_online = false;
    state.was_online = state.online;
}

// Reads in flight, write echoes awaited, the silence watch.
void forget_exchange() {
    read_window_reset();
    write_track_reset();
    silence_reset();
}

void reconnect() {
    if (state.online || !reconnecting_link()) return;
    // Counts calls of app_tick_1s(). That runs right after track_online(), so the call that went
    // offline already takes the first count.
    if (state.reconnect > 0) --state.reconnect;
    if (state.reconnect > 0) return;
    state.reconnect = RECONNECT_TICKS;
    // An earlier attempt may have left the link open without any reply.
    link_close();
    link_open();
}

}  // namespace

SyncState& sync_state() { return state; }

void sync_init() {
    state = SyncState{};
    first_sync_timer.fire = first_sync;
    // A first sync left from before must not fire into the fresh state.
    core_timer_stop(first_sync_timer);
    panel_lock_reset();
    scene_store_reset();
    reread_clear();
    forget_exchange();
    local_mix_clear();
    local_mix_record(true);
    mix_send_reset();
    dc_hooks.scene_call_pending = scene_call_pending;
    dc_hooks.panel_locked = panel_is_locked;
}

bool sync_online() { return state.online; }

// Being online is not enough: the read mark may still come from an earlier connection. The online
// step must have been taken and its delay must be over before the mark counts.
bool sync_full_read_done() {
    return state.online && state.was_online && !state.came_online && !first_sync_timer.running &&
           dc_read_marks().read_finished_announced;
}

void sync_forget_device() {
    link_config.peer_address = 0;
    state.device_known = false;
    forget_exchange();
    // was_online is left alone, so track_online() still takes the offline step if no reply comes
    // first.
    state.online = false;
    dc_forget_pending();
    reread_clear();
    scene_store_forget();
    mix_send_reset();
    local_mix_record(true);
}

void sync_frame_heard() {
    state.device_known = true;
    // The silence watch is called first in the condition, so it gets the time of every frame, also
    // while offline.
    if (!silence_frame_heard(app_tick_ms()) || !state.online) return;
    dc_reread_all();
    resend_unconfirmed();
}

void sync_reply_heard() {
    state.last_reply = app_tick_ms();
    // Later replies only renew the time that track_online() measures from.
    if (state.online) return;
    state.online = true;
    state.came_online = true;
    local_mix_record(false);
    // Unconfirmed writes go out again only when mix_on_connected() returns false.
    if (!mix_on_connected()) resend_unconfirmed();
}

void dc_service() {
    uint32_t now = app_tick_ms();
    receive();
    // Comes after receive(), so reads and writes completed by the frames just taken in are acted
    // on in the same round.
    flags_fallen();
    sync_send_reads(frame_buffer, now);
    send_pending(now, tick_due(now));
    core_timers_run();
    media_service();
}

namespace {

// Work that runs on the 20 ms tick or is looked at every round. Being online
// alone is none: replies wake the loop, reads keep their own retry times.
bool ticking() {
    // A flag that fell after flags_fallen() ran has not been acted on yet, so another round is
    // needed soon.
    const bool reads_fell = state.reads_were_pending && !dc_pending_reads().flag;
    const bool writes_fell = state.writes_were_pending && !dc_pending_writes().flag;
    return reads_fell || writes_fell || dc_pending_writes().flag ||
           dc_scene_name_reads().flag || dc_scene_name_writes().flag || dc_channel_name_reads().flag ||
           dc_channel_name_writes().flag || surface_faders_pending() || scene_requests_waiting() || media_busy();
}

}  // namespace

uint32_t dc_service_due_ms() {
    const uint32_t now = app_tick_ms();
    if (ticking()) {
        const uint32_t since = now - state.tick_stamp;
        // 12 ms after the last tick stamp the loop may wait 8 ms more.
        return since >= TICK_MS ? 0 : TICK_MS - since;
    }
    // With no tick work waiting, the nearer of the next read retry and the next timer decides.
    return std::min(sync_reads_due_ms(now), core_timers_due_ms());
}

void app_tick_1s() {
    status_polls();
    // Settles the online state before the reread and the reconnect look at it.
    track_online();
    if (state.online) reread_batch();
    reconnect();
}
