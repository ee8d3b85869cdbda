/*
 * Ties a strip widget to a channel in both directions: strip_event turns its buttons and slider
 * into slot writes, and scr_edit_strip_param shows slot changes on it. Both read kind and channel
 * from the ScrEditStrip at each call, so changing those fields is enough to retarget it.
 */
#include "scr_edit_strip.h"

#include "core/channel_links.h"
#include "core/slot_address.h"
#include "core/slots.h"
#include "scr_slot_write.h"
#include "ui/widgets/wdg_button.h"
#include "ui/widgets/wdg_strip.h"
#include "values/val_types.h"

namespace {

void strip_event(WdgStripBase*, int code, void* user) {
    ScrEditStrip& s = *static_cast<ScrEditStrip*>(user);
    if (code == WDG_STRIP_MUTE || code == WDG_STRIP_OFF) scr_toggle_on(slot_of(s.kind, s.channel, CODE_ON));
    if (code == WDG_STRIP_SOLO) solo_set(s.kind, s.channel, s.strip->solo()->is_checked());
    if (code == WDG_STRIP_FADER) {
        s.own_write = true;
        scr_store_fader(slot_of(s.kind, s.channel, CODE_FADER), s.strip->fader());
        s.own_write = false;
    }
}

}  // namespace

void scr_edit_strip_attach(ScrEditStrip* s, WdgStrip* strip) {
    s->strip = strip;
    // The strip keeps this pointer for its events, so s must stay at its address while the strip
    // can send them.
    wdg_strip_set_callback(strip, &strip_event, s);
}

bool scr_edit_strip_param(ScrEditStrip* s, uint16_t slot, uint16_t value) {
    if (slot == slot_of(s->kind, s->channel, CODE_FADER)) {
        // The strip's own write still counts as handled and returns true; only the slider move is
        // skipped.
        if (!s->own_write) wdg_strip_set_fader(s->strip, float(val_to_display(VAL_TYPE_FADER, value)));
    } else if (slot == slot_of(s->kind, s->channel, CODE_ON)) {
        wdg_strip_set_mute(s->strip, value == 0);
    } else if (slot == solo_slot(s->kind, s->channel)) {
        wdg_strip_set_solo(s->strip, solo_active(s->kind, s->channel));
    } else {
        return false;
    }
    return true;
}
