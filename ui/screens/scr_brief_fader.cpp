/*
 * Connects the page of small faders to the rest of the program. bf_create has bf_build make the
 * strips, the list of faders and the map from position to list index. bf_set_param renews the
 * names and announces the slots, so that values arrive by the same path as later changes:
 * bf_param_changed turns the slot into a position, looks it up in the map and updates that strip.
 */
#include "scr_brief_fader.h"

#include "core/channel_links.h"
#include "core/channel_names.h"
#include "core/dc_store.h"
#include "core/level_bits.h"
#include "core/slot_address.h"
#include "core/slot_info.h"
#include "core/slots.h"
#include "scr_brief_fader_state.h"
#include "scr_footer.h"
#include "scr_meter_bridge.h"
#include "ui/kit/wdg_style.h"
#include "ui/widgets/wdg_mini_strip.h"
#include "values/i18n.h"
#include "values/val_types.h"

namespace {

ScrBriefFaderState* state_of(KObject* page) { return scr_page_state<ScrBriefFaderState>(page); }

bool is_main(const BfFader& f) { return f.kind == KIND_AUX && f.channel >= MAIN_L; }

// The mains are L and R whatever text is given; elsewhere a null or empty text falls back to the
// default name.
const char* fader_name(const BfFader& f, const char* text) {
    if (is_main(f)) return i18n_text(f.channel == MAIN_L ? "L" : "R");
    return text && *text ? text : channel_default_name(f.kind, f.channel);
}

void bf_create(KObject* page, int) {
    auto* host = static_cast<ScrPageHost*>(page);
    auto* st = new ScrBriefFaderState;
    host->state.reset(st);
    wdg_style_flex(page, 1, 0, 0, 0, 8);
    KObject* row = wdg_obj_create(page);
    wdg_style_box(row, LV_PCT(100), -1, 0, 0, 0, 0, 0);
    wdg_style_flex(row, 0, 0, 0, 0, 4);
    bf_build(st, row);
    st->footer = wdg_obj_create(page);
    wdg_style_box(st->footer, LV_PCT(100), 180, 0, 0, 0, 0, 0);
    scr_footer_panel_create(st->footer);
}

void bf_set_param(KObject* page, int) {
    ScrBriefFaderState* st = state_of(page);
    for (const BfFader& f : st->faders)
        wdg_mini_strip_set_name(f.strip, fader_name(f, channel_display_name(f.kind, f.channel)));
    scr_footer_take(st->footer);
    // With 24 inputs, DIGI, two FX, eight AUX and two mains in the list, this announces 37 * 3 =
    // 111 slots.
    for (const BfFader& f : st->faders) {
        dc_announce(slot_of(f.kind, f.channel, CODE_FADER));
        dc_announce(slot_of(f.kind, f.channel, CODE_ON));
        dc_announce(solo_slot(f.kind, f.channel));
    }
}

void bf_param_changed(KObject* page, uint16_t slot, uint16_t value, uint8_t) {
    ScrBriefFaderState* st = state_of(page);
    const SlotInfo info = slot_info(slot);
    if (info.kind < KIND_INPUT || info.kind > KIND_AUX) return;
    const int q = position_of(info.kind, info.channel);
    // sizeof gives the map's length because its entries are single bytes; BF_NONE marks a position
    // without a strip on this page.
    if (q < 0 || q >= int(sizeof st->map) || st->map[q] == BF_NONE) return;
    const BfFader& f = st->faders[st->map[q]];
    // On and fader codes differ by kind, so all three are tried; the slot holds "on", so 0 means
    // muted.
    if (info.code == CODE_IN_ON || info.code == CODE_AUX_ON || info.code == CODE_FX_ON)
        wdg_mini_strip_set_mute(f.strip, value == 0);
    else if (info.code == CODE_IN_FADER || info.code == CODE_AUX_FADER || info.code == CODE_FX_FADER)
        wdg_mini_strip_set_fader(f.strip, float(val_slot_display(slot)));
    else if (slot == solo_slot(f.kind, f.channel))
        wdg_mini_strip_set_solo(f.strip, send_active(value));
}

void bf_channel_name(KObject* page, uint8_t position, const char* text) {
    for (const BfFader& f : state_of(page)->faders)
        if (position_of(f.kind, f.channel) == position) wdg_mini_strip_set_name(f.strip, fader_name(f, text));
}

}  // namespace

const scr_page_desc scr_brief_fader_desc = {
    SCR_PAGE_BRIEF_FADER, "brief_fader",   bf_create, nullptr, nullptr, bf_set_param, nullptr, nullptr,
    bf_param_changed,     bf_channel_name, nullptr,
};
