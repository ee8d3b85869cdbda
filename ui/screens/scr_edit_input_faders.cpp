// Fader view of the input editor: one fader strip per channel of the
// edited channel's bank.
#include "core/channel_links.h"
#include "core/channel_names.h"
#include "core/dc_store.h"
#include "core/slot_info.h"
#include "core/slots.h"
#include "scr_edit_input_parts.h"
#include "scr_edit_input_state.h"
#include "scr_slot_write.h"
#include "ui/kit/flex_layout.h"
#include "ui/kit/kobject.h"
#include "ui/kit/wdg_style.h"
#include "ui/widgets/wdg_button.h"
#include "ui/widgets/wdg_fader.h"
#include "ui/widgets/wdg_page_stack.h"
#include "ui/widgets/wdg_strip.h"
#include "values/i18n.h"
#include "values/val_types.h"

namespace {

constexpr uint8_t NO_STRIP = 0xFF;

void strip_event(WdgStripBase*, int code, void* user) {
    EiFaderStrip& f = *static_cast<EiFaderStrip*>(user);
    if (code == WDG_STRIP_MUTE) scr_toggle_on(slot_of(f.kind, f.channel, CODE_ON));
    if (code == WDG_STRIP_SOLO) solo_set(f.kind, f.channel, f.strip->solo()->is_checked());
    if (code == WDG_STRIP_FADER) {
        f.own_write = true;
        scr_store_fader(slot_of(f.kind, f.channel, CODE_FADER), f.strip->fader());
        f.own_write = false;
    }
}

}  // namespace

KObject* ei_build_faders(ScrEditInputState* st, KObject* stack) {
    KObject* page = ei_box(stack, LV_PCT(100), LV_PCT(100));
    wdg_style_flex(page, KFLEX_ROW, KFLEX_CENTER, KFLEX_CENTER, KFLEX_CENTER, 2);
    for (int i = 0; i < EI_FADER_STRIPS; ++i) {
        WdgStrip* w = wdg_strip_create(page);
        w->set_size(-1, LV_PCT(100));
        w->style().set_text_font(16);
        wdg_strip_set_name_fmt(w, "CH%d", i + 1);
        wdg_button_set_text(w->mute(), i18n_text("MUTE"));
        wdg_button_set_text(w->solo(), i18n_text("SOLO"));
        w->fader()->style().set_text_font(16);
        st->faders[i].strip = w;
        wdg_strip_set_callback(w, &strip_event, &st->faders[i]);
    }
    st->fader_spacer = ei_box(page, -1, 20);
    st->fader_spacer->hide();
    return page;
}

void ei_layout_faders(ScrEditInputState* st) {
    for (uint8_t& m : st->fader_map) m = NO_STRIP;
    st->fader_spacer->hide();
    for (EiFaderStrip& f : st->faders) f.strip->hide();
    const int bank = position_bank(position_of(KIND_INPUT, st->channel));
    if (bank < 0) return;
    const ChannelBank& b = scr_bank_table[bank];
    for (int i = 0; i < b.count && i < EI_FADER_STRIPS; ++i) {
        EiFaderStrip& f = st->faders[i];
        f.kind = b.channels[i].kind;
        f.channel = b.channels[i].channel;
        wdg_strip_set_name(f.strip, channel_display_name(f.kind, f.channel));
        f.strip->show();
        st->fader_map[position_of(f.kind, f.channel)] = uint8_t(i);
    }
    if (b.count < EI_FADER_STRIPS) {
        st->fader_spacer->set_flex_grow(EI_FADER_STRIPS - b.count);
        st->fader_spacer->show();
    }
    for (int i = 0; i < b.count && i < EI_FADER_STRIPS; ++i)
        for (int code : {CODE_FADER, CODE_ON, CODE_SOLO})
            dc_announce(slot_of(st->faders[i].kind, st->faders[i].channel, code));
}

bool ei_fader_param(ScrEditInputState* st, uint16_t slot, uint16_t value) {
    if (wdg_page_stack_visible_index(st->stack) != EI_FADERS) return false;
    const SlotInfo info = slot_info(slot);
    if (info.kind < KIND_INPUT || info.kind > KIND_AUX) return false;
    const int channel = info.kind == KIND_INPUT && info.channel == DIGI_RIGHT ? DIGI_LEFT : info.channel;
    const int position = position_of(info.kind, channel);
    if (position < 0 || position >= POSITION_COUNT || st->fader_map[position] == 0xFF) return false;
    EiFaderStrip& f = st->faders[st->fader_map[position]];
    if (slot_of(f.kind, f.channel, CODE_ON) == slot) wdg_strip_set_mute(f.strip, value == 0);
    if (slot_of(f.kind, f.channel, CODE_FADER) == slot && !f.own_write)
        wdg_strip_set_fader(f.strip, float(val_to_display(VAL_TYPE_FADER, value)));
    if (slot == solo_slot(f.kind, f.channel)) wdg_strip_set_solo(f.strip, solo_active(f.kind, f.channel));
    return true;
}
