/*
 * Runs the editor of the AUX buses and main L/R on the state and builders of the input editor,
 * with the output code table in st->codes. eo_create builds the widgets once, and eo_set_param
 * points them at a channel and announces its slots. After that eo_param_changed passes each slot
 * change to the widgets that show it. Group changes are collected by a short timer instead of
 * being drawn one by one.
 */
#include "scr_edit_output.h"

#include <QTimer>

#include "core/channel_links.h"
#include "core/channel_names.h"
#include "core/dc_store.h"
#include "core/slot_info.h"
#include "scr_edit_input_state.h"
#include "ui/kit/wdg_style.h"
#include "ui/widgets/wdg_button.h"
#include "ui/widgets/wdg_flat_button.h"
#include "ui/widgets/wdg_param_tile.h"
#include "ui/widgets/wdg_strip.h"
#include "values/val_format.h"

namespace {

constexpr int CODE_FIRST = 62, CODE_LAST = 123;
constexpr int REFRESH_MS = 50;

ScrEditInputState* state_of(KObject* page) { return scr_page_state<ScrEditInputState>(page); }

void add(ScrEditInputState* st, KObject* obj, int code) { st->focus_codes.emplace_back(obj, code); }

// Pairs each value box with the code it edits, so it must run after the builders that create the
// boxes. Shape codes are followed by their frequency, hence the + 1. Band codes go in fours with
// the first skipped: band 2 (b = 1) gets 83 + 4 + 1 = 88 for FREQ, then 89 and 90.
void build_focus(ScrEditInputState* st) {
    const EiCodes& c = *st->codes;
    add(st, st->vol, c.fader);
    add(st, st->delay, c.delay);
    add(st, st->filter_freq[0], c.hp_shape + 1);
    add(st, st->filter_freq[1], c.lp_shape + 1);
    for (int b = 0; b < c.bands; ++b)
        for (int p = 0; p < 3; ++p) add(st, st->bands[b][p], c.first_band + 4 * b + 1 + p);
    for (int i = 0; i < 5; ++i) add(st, st->comp_cells[i], c.comp[i]);
    ei_focus_start(st);
}

void eo_create(KObject* page, int) {
    auto* host = static_cast<ScrPageHost*>(page);
    auto* st = new ScrEditInputState;
    // The host owns the state from here on.
    host->state.reset(st);
    st->page = page;
    st->kind = KIND_AUX;
    st->codes = &EI_OUTPUT_CODES;
    wdg_style_flex(page, 0, 0, 0, 0, 4);
    page->style().set_pad_all(0);
    ei_build_left(st, page);
    ei_build_centre(st, page);
    ei_build_vol(st, page);
    build_focus(st);
    // The fader view of the AUX buses is not part of this editor.
    st->fader_select->hide();
    st->manage_parts[0]->hide();  // LINK
    st->manage_parts[3]->hide();
    st->group_timer = new QTimer(page);
    // Each start() begins the 50 ms anew, so a burst of group changes ends in one refresh.
    st->group_timer->setSingleShot(true);
    st->group_timer->setInterval(REFRESH_MS);
    QObject::connect(st->group_timer, &QTimer::timeout, page, [st] { ei_refresh_groups(st); });
}

bool is_main(const ScrEditInputState* st) { return st->channel >= MAIN_L; }

void announce_channel(const ScrEditInputState* st) {
    for (int code = CODE_FIRST; code <= CODE_LAST; ++code) dc_announce(ei_slot(st, code));
    ei_announce_groups();
}

// Points the built page at bus c; an index out of range leaves the shown channel as it is. The
// channel is set before the rest because the calls below read it from st.
void eo_set_param(KObject* page, int c) {
    ScrEditInputState* st = state_of(page);
    if (c < 0 || c >= AUX_COUNT) return;
    st->channel = c;
    // Main L and R join no group and are not copied.
    st->separator->setVisible(!is_main(st));
    st->bottom->setVisible(!is_main(st));
    wdg_param_tile_set_title(st->vol, channel_display_name(KIND_AUX, c));
    ei_clear_focus(st);
    announce_channel(st);
    ei_refresh_groups(st);
    ei_meters_start(st);
}

void eo_leave(KObject* page) { ei_meters_stop(state_of(page)); }

// These are command codes, not parameter codes: 62 copies and 65 pastes. Main L and R ignore both,
// matching their hidden bottom row.
void eo_command(KObject* page, int code) {
    ScrEditInputState* st = state_of(page);
    if (is_main(st)) return;
    if (code == 62) ei_copy_command(st);
    if (code == 65) ei_paste_command(st);
}

void eo_on_encoder(KObject* page, int index, int delta) { ei_encoder(state_of(page), index, delta); }

// Returns true when the strip or the VOL box has shown the slot, which ends the search in
// eo_param_changed. Solo is recognised by its slot and drawn from solo_active, not from the
// incoming value.
bool strip_param(ScrEditInputState* st, int code, uint16_t slot, uint16_t value) {
    if (code == st->codes->on) {
        wdg_strip_set_mute(st->strip, value == 0);
    } else if (code == st->codes->fader) {
        wdg_param_tile_set_value(st->vol, val_format_slot(slot));
    } else if (slot == solo_slot(st->kind, st->channel)) {
        wdg_strip_set_solo(st->strip, solo_active(st->kind, st->channel));
    } else {
        return false;
    }
    return true;
}

// Makes three independent checks, since one slot can matter to more than one. The channel's own
// codes go to the first piece that accepts them, group slots start the refresh timer whatever
// channel is shown, and the bound slot also moves the slider. own_write keeps the slider from
// following its own write.
void eo_param_changed(KObject* page, uint16_t slot, uint16_t value, uint8_t) {
    ScrEditInputState* st = state_of(page);
    const SlotInfo info = slot_info(slot);
    if (info.kind == KIND_AUX && info.channel == st->channel) {
        if (!strip_param(st, info.code, slot, value) && !ei_left_param(st, info.code, slot, value))
            ei_detail_param(st, info.code, slot, value);
    }
    const bool groups = (info.kind == KIND_DCA && info.code >= CODE_DCA_MEMBERS && info.code <= 224) ||
                        (info.kind == KIND_MUTE_GROUP && info.code >= CODE_MUTE_GROUP_ON && info.code <= 230);
    if (groups) st->group_timer->start();
    if (slot == st->bound && !st->own_write) ei_slider_follow(st, slot, value);
}

// Does not look at which channel was renamed: it reads this bus's name again, which changes
// nothing for other channels.
void eo_channel_name(KObject* page, uint8_t, const char*) {
    ScrEditInputState* st = state_of(page);
    wdg_param_tile_set_title(st->vol, channel_display_name(KIND_AUX, st->channel));
}

}  // namespace

const scr_page_desc scr_edit_output_desc = {
    SCR_PAGE_EDIT_OUTPUT, "edit_output",   eo_create,        eo_leave,        nullptr, eo_set_param,
    eo_command,           eo_on_encoder,   eo_param_changed, eo_channel_name, nullptr,
};
