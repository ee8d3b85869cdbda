// The frame dispatch of the synchronisation service: received values, write
// acknowledgements, names, texts, and the hand-over to scenes, surface, media.
#include <array>
#include <cstring>

#include "dc_hooks.h"
#include "dc_store.h"
#include "link/app_clock.h"
#include "link/frame.h"
#include "link/link_config.h"
#include "link/transport.h"
#include "media/media.h"
#include "mix_send.h"
#include "panel_lock.h"
#include "product_check.h"
#include "reread.h"
#include "scene_store.h"
#include "slots.h"
#include "surface.h"
#include "sync.h"
#include "sync_read_window.h"
#include "sync_state.h"
#include "sync_write_track.h"
#include "text_handlers.h"
#include "ui_hooks.h"

namespace {

constexpr int PAYLOAD = 3;
constexpr int CRC_BYTES = 2;
constexpr int MAX_ENTRIES = (FRAME_BUFFER_SIZE - 5) / 4;

using Handler = void (*)(const uint8_t* frame, int len);

// Bytes between the payload offset and the CRC.
int payload_len(int len) { return len - PAYLOAD - CRC_BYTES; }
bool has_payload_byte(int len) { return payload_len(len) >= 1; }
const char* text_at(const uint8_t* frame, int offset) { return reinterpret_cast<const char*>(frame + offset); }

bool page_exists() { return core_ui_hooks.page_exists && core_ui_hooks.page_exists(); }

// Entries whose value was not stored.
using Skipped = std::array<bool, MAX_ENTRIES>;

// A received value for a slot with a local write still pending: the write wins
// and goes out again, unless the device holds that value already.
void keep_local_write(uint16_t slot, uint16_t value) {
    if (dc_get(slot) != value) dc_pending_writes().mark(slot);
}

// Type 6 and 37 values into the store. A change frame for a slot this program
// wrote lately may be older than that write: the slot is read back, so the
// device's value wins.
Skipped store_values(const uint8_t* frame, int len, bool change) {
    Skipped skipped{};
    SlotPending& reads = dc_pending_reads();
    uint32_t now = app_tick_ms();
    int n = link_frame_entry_count(len);
    for (int i = 0; i < n; ++i) {
        uint16_t slot, value;
        link_frame_entry(frame, i, &slot, &value);
        if (slot >= DC_SLOT_COUNT) continue;
        reads.drop(slot);
        reads.disarm(slot);
        mix_heard_slot(slot, value);
        skipped[i] = dc_pending_writes().pending(slot);
        if (skipped[i]) {
            keep_local_write(slot, value);
            continue;
        }
        dc_store_raw(slot, value);
        reread_settled(slot);
        if (change && write_track_recent(slot, now)) dc_request(slot);
    }
    return skipped;
}

// Received values reach the page only while one exists; flag 1 = changed on the device.
void notify_values(const uint8_t* frame, int len, int flag, const Skipped& skipped) {
    if (!page_exists()) return;
    int n = link_frame_entry_count(len);
    for (int i = 0; i < n; ++i) {
        uint16_t slot, value;
        link_frame_entry(frame, i, &slot, &value);
        if (slot == SLOT_LAST) {
            dc_read_marks().slot_3412_seen = true;
        } else if (is_meter_slot(slot) || slot >= DC_SLOT_COUNT) {
            continue;
        }
        if (skipped[i]) continue;
        if (slot == SLOT_PANEL_LOCK) panel_lock_check(value != 0);
        if (flag == 1 && slot == SLOT_CURRENT_SCENE) {
            dc_forget_pending();
            dc_resync_without_channel_names();
        }
        dc_tell_page(slot, value, flag);
    }
}

void on_identify(const uint8_t* frame, int len) {
    if (len < 10) return;
    product_check(uint16_t(frame[4] << 8 | frame[5]), frame[6]);
}

// An echo confirms a write only when it answers a send of the current value:
// not one made before the latest change, and not before the change was sent.
void on_write_ack(const uint8_t* frame, int len) {
    SlotPending& writes = dc_pending_writes();
    uint32_t now = app_tick_ms();
    int n = link_frame_entry_count(len);
    for (int i = 0; i < n; ++i) {
        uint16_t slot, value;
        link_frame_entry(frame, i, &slot, &value);
        if (slot >= DC_SLOT_COUNT || !write_track_echo(slot, now)) continue;
        if (!writes.pending(slot) || retry::fresh(writes.retry[slot]) || dc_get(slot) != value) continue;
        writes.drop(slot);
        writes.disarm(slot);
        reread_settled(slot);
        mix_write_confirmed(slot, value);
    }
}

// A name payload: the number, then at most 31 name bytes up to the CRC.
int name_number(const uint8_t* frame, int len) { return has_payload_byte(len) ? frame[PAYLOAD] : -1; }
int name_len(int len) { return payload_len(len) - 1; }

// A received name for item i: false when a rename still on its way wins over
// it (the rename goes out again unless the device holds that name already).
template <int N>
bool name_taken(PendingSet<N>& reads, PendingSet<N>& writes, int i, const char* current, const char* received) {
    reads.drop(i);
    if (!writes.pending(i)) return true;
    if (std::strcmp(received, current) != 0) writes.mark(i);
    return false;
}

// A name acknowledgement confirms a rename that went out since it was made.
template <int N>
bool confirm_name(PendingSet<N>& writes, int i) {
    if (!writes.pending(i) || retry::fresh(writes.retry[i])) return false;
    writes.drop(i);
    writes.disarm(i);
    return true;
}

// The name bytes of a type 4 or 46 frame, cut to a stored name.
struct ReceivedName {
    char text[DC_NAME_SIZE];
    ReceivedName(const uint8_t* frame, int len) { dc_copy_name(text, text_at(frame, PAYLOAD + 1), name_len(len)); }
};

void on_scene_name(const uint8_t* frame, int len) {
    int d = name_number(frame, len);
    if (d < 1 || d > DC_SCENE_COUNT) return;
    ReceivedName name(frame, len);
    mix_heard_scene_name(d, name.text);
    if (!name_taken(dc_scene_name_reads(), dc_scene_name_writes(), d - 1, dc_scene_name(d), name.text)) return;
    dc_store_scene_name(d, name.text, DC_NAME_MAX);
    if (core_ui_hooks.on_scene_name) core_ui_hooks.on_scene_name(d, dc_scene_name(d));
}

void on_channel_name(const uint8_t* frame, int len) {
    int d = name_number(frame, len);
    if (d < 0 || d >= DC_NAME_COUNT) return;
    ReceivedName name(frame, len);
    mix_heard_channel_name(d, name.text);
    if (!name_taken(dc_channel_name_reads(), dc_channel_name_writes(), d, dc_channel_name(d), name.text)) return;
    dc_store_channel_name(d, name.text, DC_NAME_MAX);
    if (core_ui_hooks.on_channel_name) core_ui_hooks.on_channel_name(d, dc_channel_name(d));
}

void on_scene_name_ack(const uint8_t* frame, int len) {
    int d = name_number(frame, len);
    if (d >= 1 && d <= DC_SCENE_COUNT && confirm_name(dc_scene_name_writes(), d - 1)) mix_scene_name_confirmed(d);
}

void on_channel_name_ack(const uint8_t* frame, int len) {
    int d = name_number(frame, len);
    if (d >= 0 && d < DC_NAME_COUNT && confirm_name(dc_channel_name_writes(), d)) mix_channel_name_confirmed(d);
}

// Over serial the device asks for slot 0 with 80 05 06 00 00 13 C5 and expects
// the entry (0, 0) back.
bool serial_question(const uint8_t* frame, int len) {
    static const uint8_t question[] = {0x80, 0x05, 0x06, 0x00, 0x00, 0x13, 0xC5};
    if (len != int(sizeof question)) return false;
    for (int i = 0; i < len; ++i)
        if (frame[i] != question[i]) return false;
    return true;
}

void answer_serial_question() {
    static const uint8_t entry[4] = {0, 0, 0, 0};
    link_send_frame(6, entry, sizeof entry);
}

void on_read_reply(const uint8_t* frame, int len) {
    sync_reply_heard();
    if (len == 7 && link_config.type == LINK_SERIAL) {
        if (serial_question(frame, len)) answer_serial_question();
        return;
    }
    read_window_answered();
    notify_values(frame, len, 0, store_values(frame, len, false));
    if (!dc_pending_writes().flag && !dc_scene_call_pending() && !dc_scene_save_pending()) app_wake();
}

void on_change(const uint8_t* frame, int len) {
    Skipped skipped = store_values(frame, len, true);
    link_send(frame, size_t(len));
    notify_values(frame, len, 1, skipped);
    // Motor faders follow fader slots while the surface is taken over.
    int n = link_frame_entry_count(len);
    for (int i = 0; i < n; ++i) {
        uint16_t slot, value;
        link_frame_entry(frame, i, &slot, &value);
        surface_follow_fader(slot, value);
    }
}

// Type 56: a count, then that many zero-terminated SSIDs. Only the texts that
// end inside the payload are handed on.
void on_network_list(const uint8_t* frame, int len) {
    if (!has_payload_byte(len) || !core_ui_hooks.network_list) return;
    int declared = frame[PAYLOAD];
    int end = PAYLOAD + payload_len(len);
    int count = 0;
    for (int i = PAYLOAD + 1; i < end && count < declared; ++i)
        if (frame[i] == 0) ++count;
    core_ui_hooks.network_list(text_at(frame, PAYLOAD + 1), count);
}

// Texts end where the CRC starts.
void on_text_values(const uint8_t* frame, int len) { text_values_handler(text_at(frame, PAYLOAD), payload_len(len)); }
void on_text_results(const uint8_t* frame, int len) { text_results_handler(text_at(frame, PAYLOAD), payload_len(len)); }

void on_surface_events(const uint8_t* frame, int len) {
    link_send(frame, size_t(len));
    surface_on_events(frame, len);
}

constexpr std::array<Handler, 256> build_handlers() {
    std::array<Handler, 256> h{};
    h[0] = on_identify;
    h[1] = scene_on_call_reply;
    h[3] = on_write_ack;
    h[4] = on_scene_name;
    h[6] = on_read_reply;
    h[16] = on_scene_name_ack;
    h[17] = scene_on_save_reply;
    h[37] = on_change;
    h[46] = on_channel_name;
    h[47] = on_channel_name_ack;
    h[56] = on_network_list;
    h[57] = on_text_values;
    h[58] = on_text_results;
    for (int t : {90, 91, 92, 93, 94, 106, 107}) h[t] = scene_on_transfer_reply;
    h[96] = on_surface_events;
    h[99] = surface_on_fader_ack;
    h[113] = media_on_status;
    return h;
}

constexpr std::array<Handler, 256> handlers = build_handlers();

}  // namespace

void sync_handle_frame(const uint8_t* frame, int len) {
    if (!frame || len < 5 || len > FRAME_BUFFER_SIZE) return;
    sync_frame_heard();
    if (Handler h = handlers[frame[2]]) h(frame, len);
}
