// Fader view of the editors: one fader strip per channel of a bank, the
// edited input's bank, AUX 1-8 for AUX and main, DIGI and FX for an FX bus.
#include <algorithm>

#include "core/channel_names.h"
#include "core/dc_store.h"
#include "core/slot_info.h"
#include "core/slots.h"
#include "scr_edit_input_parts.h"
#include "scr_edit_input_state.h"
#include "ui/kit/flex_layout.h"
#include "ui/kit/kobject.h"
#include "ui/kit/wdg_style.h"
#include "ui/widgets/wdg_button.h"
#include "ui/widgets/wdg_fader.h"
#include "ui/widgets/wdg_strip.h"
#include "values/i18n.h"

namespace {

// Marks a position in fader_map that no strip shows; other entries are indexes into faders.
constexpr uint8_t NO_STRIP = 0xFF;
constexpr int BANK_DIGI_FX = 3, BANK_AUX = 4;

// Returns null for an input whose position lies in no bank, so callers test the result or go
// through laid_out.
const ChannelBank* bank_of(const ScrEditInputState* st) {
    if (st->kind == KIND_FX) return &scr_bank_table[BANK_DIGI_FX];
    if (st->kind == KIND_AUX) return &scr_bank_table[BANK_AUX];
    const int bank = position_bank(position_of(KIND_INPUT, st->channel));
    return bank < 0 ? nullptr : &scr_bank_table[bank];
}

// An FX bus's view names DIGI by the word, not by its channel name.
const char* strip_name(const ScrEditInputState* st, const ScrEditStrip& f) {
    if (st->kind == KIND_FX && f.kind == KIND_INPUT) return i18n_text("DIGI");
    return channel_display_name(f.kind, f.channel);
}

// A null bank counts as zero strips, so a loop bounded by this count can read the bank without a
// test of its own.
int laid_out(const ScrEditInputState* st) {
    const ChannelBank* b = bank_of(st);
    return b ? std::min(b->count, EI_FADER_STRIPS) : 0;
}

}  // namespace

// Creates the full set of strips even when the bank is shorter; ei_layout_faders later fills,
// shows and hides them. Strips past the end of the bank get an empty name and no kind or channel
// here.
KObject* ei_build_faders(ScrEditInputState* st, KObject* stack) {
    KObject* page = ei_box(stack, LV_PCT(100), LV_PCT(100));
    wdg_style_flex(page, KFLEX_ROW, KFLEX_CENTER, KFLEX_CENTER, KFLEX_CENTER, 2);
    const ChannelBank* b = bank_of(st);
    for (int i = 0; i < EI_FADER_STRIPS; ++i) {
        WdgStrip* w = wdg_strip_create(page);
        w->set_size(-1, LV_PCT(100));
        w->style().set_text_font(16);
        ScrEditStrip& f = st->faders[i];
        const bool in_bank = i < laid_out(st);
        if (in_bank) f.kind = b->channels[i].kind, f.channel = b->channels[i].channel;
        wdg_strip_set_name(w, in_bank ? channel_default_name(f.kind, f.channel) : "");
        wdg_button_set_text(w->mute(), i18n_text("MUTE"));
        wdg_button_set_text(w->solo(), i18n_text("SOLO"));
        w->fader()->style().set_text_font(16);
        scr_edit_strip_attach(&f, w);
    }
    st->fader_spacer = ei_box(page, -1, 20);
    st->fader_spacer->hide();
    return page;
}

// Clears the map and hides the strips before filling them, so that a change from a longer bank to
// a shorter one leaves no old strip on screen or in the map.
void ei_layout_faders(ScrEditInputState* st) {
    for (uint8_t& m : st->fader_map) m = NO_STRIP;
    st->fader_spacer->hide();
    for (ScrEditStrip& f : st->faders) f.strip->hide();
    const ChannelBank* b = bank_of(st);
    const int count = laid_out(st);
    for (int i = 0; i < count; ++i) {
        ScrEditStrip& f = st->faders[i];
        f.kind = b->channels[i].kind;
        f.channel = b->channels[i].channel;
        f.strip->show();
        st->fader_map[position_of(f.kind, f.channel)] = uint8_t(i);
    }
    // Names come after the loop because strip_name reads the kind and channel just stored in each
    // strip.
    ei_name_faders(st);
    if (b && count < EI_FADER_STRIPS) {
        // The spacer takes the share of the missing strips: a bank three short gives it a grow of
        // 3, so the shown strips do not stretch over the whole row.
        st->fader_spacer->set_flex_grow(EI_FADER_STRIPS - count);
        st->fader_spacer->show();
    }
    // Announced last, since ei_fader_param finds a slot's strip through the finished map.
    for (int i = 0; i < count; ++i)
        for (int code : {CODE_FADER, CODE_ON, CODE_SOLO})
            dc_announce(slot_of(st->faders[i].kind, st->faders[i].channel, code));
}

void ei_name_faders(ScrEditInputState* st) {
    for (int i = 0; i < laid_out(st); ++i) wdg_strip_set_name(st->faders[i].strip, strip_name(st, st->faders[i]));
}

bool ei_fader_param(ScrEditInputState* st, uint16_t slot, uint16_t value) {
    if (!ei_detail_shown(st, EI_FADERS)) return false;
    const SlotInfo info = slot_info(slot);
    if (info.kind < KIND_INPUT || info.kind > KIND_AUX) return false;
    // DIGI's right half has no strip of its own and is looked up under the left one; the slot
    // itself is passed on unchanged.
    const int channel = info.kind == KIND_INPUT && info.channel == DIGI_RIGHT ? DIGI_LEFT : info.channel;
    const int position = position_of(info.kind, channel);
    if (position < 0 || position >= POSITION_COUNT || st->fader_map[position] == NO_STRIP) return false;
    return scr_edit_strip_param(&st->faders[st->fader_map[position]], slot, value);
}
