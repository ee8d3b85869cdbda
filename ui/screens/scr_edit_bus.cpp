// The bus editors, AUX and main (edit_output) and FX (edit_efx): the input
// editor's pieces under the bus's own codes.

#include "core/channel_names.h"
#include "core/dc_store.h"
#include "core/slot_info.h"
#include "scr_edit_efx.h"
#include "scr_edit_input_state.h"
#include "scr_edit_output.h"
#include "ui/widgets/wdg_button.h"
#include "ui/widgets/wdg_param_tile.h"

namespace {

// These 16 codes, 191..206, are the ones own_code recognises by their place.
constexpr int FX_BAND_FIRST = 191, FX_BAND_LAST = 206;

ScrEditInputState* state_of(KObject* page) { return scr_page_state<ScrEditInputState>(page); }

ScrEditInputState* create(KObject* page, int kind, const EiCodes* codes) {
    ScrEditInputState* st = ei_create_state(page, kind, codes);
    // Either builder has to leave st->vol set, as set_names puts a title on it for every bus.
    if (codes->sends)
        ei_build_right(st, page);
    else
        ei_build_vol(st, page);
    ei_build_bus_focus(st);
    // The buses have no LINK.
    st->manage_parts[0]->hide();
    st->manage_parts[3]->hide();
    return st;
}

void eo_create(KObject* page, int) { create(page, KIND_AUX, &EI_OUTPUT_CODES); }
void ef_create(KObject* page, int) { ei_show_detail(create(page, KIND_FX, &EI_EFX_CODES), EI_EFFECT); }

bool is_main(const ScrEditInputState* st) { return st->kind == KIND_AUX && st->channel >= MAIN_L; }

void set_names(ScrEditInputState* st) {
    wdg_param_tile_set_title(st->vol, channel_display_name(st->kind, st->channel));
    if (st->codes->sends) ei_set_send_titles(st);
    ei_name_faders(st);
}

void set_param(ScrEditInputState* st, int c, int first_code, int last_code) {
    // The channel comes first: is_main, the names and the slots announced below all depend on it.
    st->channel = c;
    // Main L and R join no group and are not copied; without SELECT they
    // cannot leave the fader view, so they show their EQ.
    st->separator->setVisible(!is_main(st));
    st->bottom->setVisible(!is_main(st));
    if (is_main(st) && ei_detail_shown(st, EI_FADERS)) {
        ei_show_detail(st, EI_EQ);
        ei_check_select(st, true);
    }
    set_names(st);
    ei_clear_focus(st);
    ei_layout_faders(st);
    // Announces the bus's whole code range so that its values reach the page: 62..123 for AUX and
    // 171..232 for FX, 62 slots each.
    for (int code = first_code; code <= last_code; ++code) dc_announce(ei_slot(st, code));
    ei_announce_groups();
    ei_refresh_groups(st);
    ei_meters_start(st);
}

void eo_set_param(KObject* page, int c) {
    if (c >= 0 && c < AUX_COUNT) set_param(state_of(page), c, 62, 123);
}

void ef_set_param(KObject* page, int c) {
    if (c < 0 || c >= FX_COUNT) return;
    ScrEditInputState* st = state_of(page);
    // ei_set_effect_names gets no channel of its own, so st must already hold the new one;
    // set_param stores it once more.
    st->channel = c;
    ei_set_effect_names(st);
    set_param(st, c, 171, 232);
}

void bus_leave(KObject* page) { ei_meters_stop(state_of(page)); }

void bus_command(KObject* page, int code) {
    ScrEditInputState* st = state_of(page);
    if (is_main(st)) return;
    // These are command numbers, 62 for copy and 65 for paste, apart from the parameter code 62
    // that starts the AUX range.
    if (code == 62) ei_copy_command(st);
    if (code == 65) ei_paste_command(st);
}

void bus_encoder(KObject* page, int index, int delta) { ei_encoder(state_of(page), index, delta); }

// The handlers are asked in turn, and the first to return true ends the search; ei_detail_param
// gets what is left. Only FX buses ask the effect handler.
void own_param(ScrEditInputState* st, int code, uint16_t slot, uint16_t value) {
    if (ei_right_param(st, code, slot, value) || ei_left_param(st, code, slot, value)) return;
    if (st->kind == KIND_FX && ei_effect_param(st, code, value)) return;
    ei_detail_param(st, code, slot, value);
}

// This bus's code of the slot, or -1. An FX bus's EQ band slots are not
// registered in the slot table: found by their place.
int own_code(const ScrEditInputState* st, uint16_t slot, const SlotInfo& info) {
    if (info.kind == st->kind && info.channel == st->channel) return info.code;
    // The bands lie in a row: slot first + 3 gives code 194, and first + 15 the last one, 206.
    const int first = slot_of(st->kind, st->channel, FX_BAND_FIRST);
    if (st->kind == KIND_FX && info.kind == 0 && slot >= first && slot <= first + FX_BAND_LAST - FX_BAND_FIRST)
        return FX_BAND_FIRST + slot - first;
    return -1;
}

void bus_param_changed(KObject* page, uint16_t slot, uint16_t value, uint8_t) {
    ScrEditInputState* st = state_of(page);
    const SlotInfo info = slot_info(slot);
    const int code = own_code(st, slot, info);
    // Every slot goes to the faders, even one of another channel; own_param sees only those that
    // own_code matched to this bus.
    ei_fader_param(st, slot, value);
    if (code >= 0) own_param(st, code, slot, value);
    const bool groups = (info.kind == KIND_DCA && info.code >= CODE_DCA_MEMBERS && info.code <= 224) ||
                        (info.kind == KIND_MUTE_GROUP && info.code >= CODE_MUTE_GROUP_ON && info.code <= 230);
    // A group change only starts the timer; the groups are not refreshed here.
    if (groups) st->group_timer->start();
    // The slider follows its bound slot except while own_write is set, so that the page's own
    // change does not move it again.
    if (slot == st->bound && !st->own_write) ei_slider_follow(st, slot, value);
}

// The position is ignored: any rename renews all the names, since the faders and send titles can
// show other channels.
void bus_channel_name(KObject* page, uint8_t, const char*) { set_names(state_of(page)); }

}  // namespace

const scr_page_desc scr_edit_output_desc = {
    SCR_PAGE_EDIT_OUTPUT, "edit_output", eo_create,         bus_leave, nullptr, eo_set_param,
    bus_command,          bus_encoder,   bus_param_changed, bus_channel_name,     nullptr,
};

const scr_page_desc scr_edit_efx_desc = {
    SCR_PAGE_EDIT_EFX, "edit_efx",  ef_create,         bus_leave,        nullptr, ef_set_param,
    bus_command,       bus_encoder, bus_param_changed, bus_channel_name, nullptr,
};
