/*
 * Ties the parts of the strip overview together behind one page descriptor. bc_create builds the
 * widgets once and keeps them in a state object on the page host, where the other callbacks find
 * it. bc_set_param chooses the bank, has it laid out, selects a strip and announces the slots the
 * page shows. bc_param_changed takes single values and routes them to the main section, the DCA
 * strips or a channel strip. The meter poll runs only between bc_show and bc_leave.
 */
#include "scr_brief_channel.h"

#include "core/channel_links.h"
#include "core/channel_names.h"
#include "core/dc_store.h"
#include "core/slot_info.h"
#include "core/slots.h"
#include "core/surface.h"
#include "scr_brief_channel_state.h"
#include "scr_footer.h"
#include "scr_meter_bridge.h"
#include "ui/kit/wdg_style.h"
#include "ui/widgets/wdg_input_strip.h"

namespace {

ScrBriefChannelState* state_of(KObject* page) { return scr_page_state<ScrBriefChannelState>(page); }

// Turns the group's member back into a strip index; null matches no built strip, so clearing the
// selection changes nothing here.
void selected(wdg_select_group* group, KObject* member) {
    auto* st = static_cast<ScrBriefChannelState*>(wdg_select_group_get_user_data(group));
    for (int s = 0; s < BC_STRIPS; ++s)
        if (st->strips[s] == member) bc_select_strip(st, s);
}

void bc_create(KObject* page, int) {
    auto* host = static_cast<ScrPageHost*>(page);
    auto* st = new ScrBriefChannelState;
    host->state.reset(st);
    st->page = page;
    wdg_style_flex(page, 1, 0, 0, 0, 8);
    page->style().set_pad_all(0);
    KObject* row = wdg_obj_create(page);
    wdg_style_box(row, LV_PCT(100), -1, 0, 0, 0, 0, 0);
    wdg_style_flex(row, 0, 0, 0, 0, 4);
    st->strip_area = wdg_obj_create(row);
    wdg_style_box(st->strip_area, -1, LV_PCT(100), 0, 0, 0, 0, 0);
    wdg_style_flex(st->strip_area, 1, 0, 0, 0, 3);
    bc_build_strips(st, st->strip_area);
    bc_build_dcas(st, row);
    // Needs the strips and the DCA strips, since it connects to the name widgets of both.
    bc_connect_renames(st);
    bc_build_main(st, row);
    bc_build_phantom(st, row);
    st->footer = wdg_obj_create(page);
    wdg_style_box(st->footer, LV_PCT(100), 180, 0, 0, 0, 0, 0);
    scr_footer_panel_create(st->footer);
    KObject* members[BC_STRIPS];
    for (int s = 0; s < BC_STRIPS; ++s) members[s] = st->strips[s];
    st->group = wdg_select_group_create(members, BC_STRIPS);
    wdg_select_group_set_user_data(st->group, st);
    wdg_select_group_set_callback(st->group, &selected);
    // Fills the assignments and the position map once, so lookups work before bc_set_param picks a
    // bank.
    bc_layout_bank(st, 0);
}

void announce_strip(const BcAssign& a) {
    // The code range depends on the kind: 0 to 61 for inputs, 171 to 216 for FX, 62 to 170 for the
    // rest.
    const int first = a.kind == KIND_INPUT ? 0 : a.kind == KIND_FX ? 171 : 62;
    const int last = a.kind == KIND_INPUT ? 61 : a.kind == KIND_FX ? 216 : 170;
    for (int code = first; code <= last; ++code) dc_announce(slot_of(a.kind, a.channel, code));
    // The DIGI strip stands for two channels; of the right one only code 22 is announced.
    if (is_digi_pair(a.kind, a.channel)) dc_announce(slot_of(a.kind, a.channel + 1, 22));
}

void announce_all(const ScrBriefChannelState* st) {
    for (const BcAssign& a : st->assign)
        if (a.assigned) announce_strip(a);
    for (int ch : {MAIN_L, MAIN_R}) {
        dc_announce(slot_of(KIND_AUX, ch, CODE_FADER));
        dc_announce(slot_of(KIND_AUX, ch, CODE_ON));
        dc_announce(solo_slot(KIND_AUX, ch));
    }
    for (int d = 0; d < 4; ++d)
        for (int code = 217; code <= 225; ++code) dc_announce(slot_of(KIND_DCA, d, code));
    dc_announce(SLOT_INPUT_LINKS);
    dc_announce(SLOT_AUX_LINKS);
}

void bc_set_param(KObject* page, int a) {
    ScrBriefChannelState* st = state_of(page);
    scr_footer_take(st->footer);
    st->phantom_overlay->hide();
    st->phantom_strip = -1;
    int t = position_bank(a);
    // A position without a bank (-1) follows the current bank if the page shows another one: with
    // bank 0 shown and bank 2 current, t becomes 2. If t stays -1, the layout is kept.
    if (t == -1 && scr_current_bank != st->bank) t = scr_current_bank;
    if (t >= 0) {
        st->bank = t;
        // The old selection goes first, because the same strip widgets are about to stand for
        // other channels.
        wdg_select_group_select(st->group, nullptr);
        bc_layout_bank(st, t);
    }
    lamps_refresh_all();
    faders_refresh_all();
    const int hit = bc_strip_at(st, a);
    if (hit >= 0)
        bc_select_strip(st, hit);
    else
        wdg_select_group_select(st->group, st->strips[st->bank < 4 ? st->remembered[st->bank] : 0]);
    for (int s = 0; s < BC_STRIPS; ++s)
        if (st->assign[s].assigned)
            wdg_input_strip_set_name(st->strips[s], channel_display_name(st->assign[s].kind, st->assign[s].channel));
    // Comes last, because bc_param_changed finds its strip through the map that the new layout has
    // filled.
    announce_all(st);
}

void bc_show(KObject* page) { bc_meters_start(state_of(page)); }
void bc_leave(KObject* page) { bc_meters_stop(state_of(page)); }

void bc_param_changed(KObject* page, uint16_t slot, uint16_t value, uint8_t) {
    ScrBriefChannelState* st = state_of(page);
    if (bc_main_param(st, slot, value) || bc_dca_param(st, slot, value)) return;
    const SlotInfo info = slot_info(slot);
    if (info.kind >= KIND_INPUT && info.kind <= KIND_AUX) {
        int ch = info.channel;
        // The right DIGI channel has no strip of its own, so its values go to the left one's.
        if (info.kind == KIND_INPUT && ch == DIGI_LEFT + 1) ch = DIGI_LEFT;
        const int s = bc_strip_at(st, position_of(info.kind, ch));
        if (s >= 0) bc_strip_param(st, s, info.code, slot, value);
    }
    // A link change can add or remove a lit partner strip, so the selection is applied again.
    if (slot == SLOT_INPUT_LINKS && st->group->selected) selected(st->group, st->group->selected);
}

void bc_channel_name(KObject* page, uint8_t position, const char* text) {
    ScrBriefChannelState* st = state_of(page);
    const int s = bc_strip_at(st, position);
    if (s < 0) return;
    const BcAssign& a = st->assign[s];
    wdg_input_strip_set_name(st->strips[s], text && *text ? text : channel_default_name(a.kind, a.channel));
}

}  // namespace

const scr_page_desc scr_brief_channel_desc = {
    SCR_PAGE_BRIEF_CHANNEL, "brief_channel", bc_create, bc_leave, bc_show, bc_set_param, nullptr, nullptr,
    bc_param_changed,       bc_channel_name, nullptr,
};
