// Events the surface reports in type-96 frames: keys, fader moves, encoder turns.
#include "dc_store.h"
#include "level_bits.h"
#include "link/frame.h"
#include "panel_lock.h"
#include "slots.h"
#include "surface.h"
#include "surface_internal.h"
#include "ui_hooks.h"

namespace {

constexpr uint16_t ID_KEY = 1;
constexpr uint16_t ID_FADER = 2;     // faders 0..50: ids 2..52
constexpr uint16_t ID_ENCODER = 53;  // encoders 0..50: ids 53..103
constexpr int ENCODER_COUNT = 51;
constexpr int ENCODER_PHONES = 1;

void fader_moved(int index, uint16_t position) {
    // While the panel is locked the move is dropped, and the store keeps its level.
    if (panel_locked) return;
    ChannelRef ch;
    // A strip that controls no channel in the current layer ends here.
    if (!surface_fader_channel(index, &ch)) return;
    uint16_t slot = slot_of(ch.kind, ch.channel, CODE_FADER);
    // The surface reports a 14-bit position; the off and PRE bits stay the store's.
    dc_set_notify(slot, uint16_t((position & LEVEL_MASK) | (dc_get(slot) & LEVEL_FLAGS)));
    motor_fader_settle(surface_fader_index(slot));
}

void encoder_turned(int index, int step) {
    if (panel_locked || !core_ui_hooks.page_exists || !core_ui_hooks.page_exists()) return;
    // The phones encoder works the same on every page; all others belong to the visible page.
    if (index != ENCODER_PHONES) {
        if (surface_hooks.page_encoder) surface_hooks.page_encoder(index, step);
        return;
    }
    // Only the direction counts: a step of 3 raises the level by 1, a step of -3 lowers it by 1.
    if (surface_hooks.phones_step) surface_hooks.phones_step(step > 0 ? 1 : -1);
    if (surface_hooks.phones_popup_show) surface_hooks.phones_popup_show();
}

}  // namespace

void surface_on_events(const uint8_t* frame, int len) {
    if (!frame) return;
    int n = link_frame_entry_count(len);
    for (int e = 0; e < n; ++e) {
        uint16_t id, value;
        link_frame_entry(frame, e, &id, &value);
        // Entries are handled in frame order, and ids outside 1..103 match no branch. Encoder
        // values are signed, so 0xFFFF means a step of -1; id 54 is encoder 1, the phones level.
        if (id == ID_KEY)
            surface_key(value);
        else if (id >= ID_FADER && id < ID_FADER + MOTOR_FADER_COUNT)
            fader_moved(id - ID_FADER, value);
        else if (id >= ID_ENCODER && id < ID_ENCODER + ENCODER_COUNT)
            encoder_turned(id - ID_ENCODER, int16_t(value));
    }
}
