// The editor's focus group and the one shared slider: what the focused box
// binds, how the slider shows and writes it, and encoder 0.
#include <cmath>

#include "core/channel_links.h"
#include "core/dc_store.h"
#include "core/level_bits.h"
#include "core/slot_info.h"
#include "core/slots.h"
#include "scr_edit_input_state.h"
#include "scr_slot_write.h"
#include "ui/widgets/wdg_button.h"
#include "ui/widgets/wdg_fader.h"
#include "ui/widgets/wdg_flat_button.h"
#include "ui/widgets/wdg_param_tile.h"
#include "ui/widgets/wdg_strip.h"
#include "values/fx_catalogue.h"
#include "values/val_grids.h"
#include "values/val_position.h"
#include "values/val_step.h"
#include "values/val_types.h"

namespace {

// The four tables hold one slot per track and follow each other in steps of 16, so one track index
// k serves them all.
constexpr uint16_t SLOT_REC_INPUT_TRACKS = 2783;
constexpr uint16_t SLOT_PLAY_TARGETS = 2799;
constexpr uint16_t SLOT_REC_LEVELS = 2815;
constexpr uint16_t SLOT_PLAY_LEVELS = 2831;
constexpr int TRACKS = 16;
constexpr int ROUTING_LEVEL_MAX = 100;  // percent

// The routing level slot of the first track that records (or plays into) this input.
uint16_t routing_level(const ScrEditInputState* st, uint16_t tracks, uint16_t levels) {
    // A track stores the channel plus one, so channel 0 is found as 1. If track index 2 is the
    // first match for recording, the result is slot 2815 + 2 = 2817.
    for (int k = 0; k < TRACKS; ++k)
        if (dc_get(uint16_t(tracks + k)) == st->channel + 1) return uint16_t(levels + k);
    return EI_UNBOUND;
}

// The two routing codes stand for no slot of the channel itself; they are looked up in the track
// tables at the moment of binding, and may give EI_UNBOUND when no track uses the input.
uint16_t slot_of_focus(const ScrEditInputState* st, int code) {
    if (code == EI_CODE_REC_LEVEL) return routing_level(st, SLOT_REC_INPUT_TRACKS, SLOT_REC_LEVELS);
    if (code == EI_CODE_PLAY_LEVEL) return routing_level(st, SLOT_PLAY_TARGETS, SLOT_PLAY_LEVELS);
    return ei_slot(st, code);
}

// Grid types and the delay slide along their value table; others by position.
// Effect parameters slide along their step index, up to the stored type's count.
bool fx_param_type(int type) { return type == VAL_TYPE_FX_PARAM1 || type == VAL_TYPE_FX_PARAM2; }

// One slider serves every box, so each case sets a table or a range in place of the previous
// box's. It reads st->bound for the effect type, so bound must be set before the call.
void range_for(const ScrEditInputState* st, WdgFader* f, int code, int type) {
    if (code == st->codes->fader) {
        wdg_fader_set_table(f, nullptr, 0);
        return;
    }
    if (fx_param_type(type)) {
        // The first parameter's top step depends on the effect type, so it is looked up for the
        // bound slot; the second always runs from 0 to 100.
        const int fx_type = val_fx_type_of_slot(st->bound);
        wdg_fader_set_range(f, 0, type == VAL_TYPE_FX_PARAM1 ? val_fx_param1_max(fx_type) : 100);
        return;
    }
    if (code == EI_CODE_REC_LEVEL || code == EI_CODE_PLAY_LEVEL) {
        wdg_fader_set_range(f, 0, ROUTING_LEVEL_MAX);
        return;
    }
    const float* table = nullptr;
    int count = 0;
    if (type == VAL_TYPE_IN_DELAY || type == VAL_TYPE_OUT_DELAY)
        table = val_delay_grid(&count);
    else
        count = val_grid_of_type(type, &table);
    // A table needs two points to span a slider; a type with fewer falls through to the plain
    // range of its description.
    if (count >= 2) {
        wdg_fader_set_table(f, table, count);
        return;
    }
    const ValTypeDesc& d = val_desc_of_type(type);
    wdg_fader_set_range(f, type == VAL_TYPE_GATE_DECAY ? 0 : d.min, type == VAL_TYPE_GATE_DECAY ? 5 : d.max);
}

// The order matters: range_for reads bound, and the announcement comes when the slider already has
// its new range, because ei_slider_follow converts by the slider's current mode. Where DIGI's
// right side is the source, the right slot is announced although the left one stays bound.
void bind(ScrEditInputState* st, int code) {
    st->bound = slot_of_focus(st, code);
    if (st->bound == EI_UNBOUND) return;
    range_for(st, st->strip->fader(), code, slot_type(st->bound));
    const uint16_t right = ei_right_source(st, code);
    dc_announce(right != EI_UNBOUND ? right : st->bound);
}

void focus_changed(wdg_select_group* group, KObject* member) {
    auto* st = static_cast<ScrEditInputState*>(wdg_select_group_get_user_data(group));
    if (st->lr_box) st->lr_box->hide();
    // Unbound first, so a member without a match, or a routing level with no track, leaves the
    // slider writing nowhere.
    st->bound = EI_UNBOUND;
    for (const auto& [obj, code] : st->focus_codes) {
        if (obj != member) continue;
        bind(st, code);
        // Codes 13 to 20 are the eight AUX sends, so code 15 is send 2. Mode 1 lights L alone,
        // mode 2 R alone, and other modes light both.
        if (ei_is_digi(st) && code >= 13 && code <= 20) {
            const int mode = digi_send_mode(DIGI_LEFT, code - 13);
            st->lr[0]->set_checked(mode != 2);
            st->lr[1]->set_checked(mode != 1);
            st->lr_box->set_pos(member->x() + member->width() - 36, member->y());
            st->lr_box->show();
            st->lr_box->raise();
        }
    }
}

// The slider's value as a stored value of the bound slot's type.
uint16_t slider_stored(const ScrEditInputState* st) {
    const WdgFader* f = st->strip->fader();
    const int type = slot_type(st->bound);
    // Effect parameters are stored as the step index itself, so the slider value needs rounding
    // but no conversion through display units.
    if (fx_param_type(type)) return uint16_t(std::lround(wdg_fader_get_value(f)));
    double display = wdg_fader_get_value(f);
    // In mode 1 the slider counts positions along the type, which must become a display value
    // before val_from_display can take it.
    if (wdg_fader_get_mode(f) == 1) display = val_position_to_display(type, wdg_fader_get_int(f));
    uint16_t v = uint16_t(val_from_display(type, display));
    // A send's slot carries more than its level. The bits outside LEVEL_MASK are taken from the
    // store, so that moving the slider changes the level alone.
    if (type == VAL_TYPE_SEND) v = uint16_t((v & LEVEL_MASK) | (dc_get(st->bound) & ~LEVEL_MASK));
    return v;
}

void slider_moved(ScrEditInputState* st) {
    if (st->bound == EI_UNBOUND) return;
    // The flag is up just while the store notifies, which lets code that runs during the
    // notification recognise the slider's own write.
    st->own_write = true;
    dc_set_notify(st->bound, slider_stored(st));
    st->own_write = false;
}

void strip_event(WdgStripBase*, int code, void* user) {
    auto* st = static_cast<ScrEditInputState*>(user);
    if (code == WDG_STRIP_FADER) slider_moved(st);
    // Mute is not stored as such: it toggles the channel's on slot, and ei_right_param shows a
    // zero there as muted. Solo instead takes the state the button already has.
    if (code == WDG_STRIP_MUTE) scr_toggle_on(ei_slot(st, st->codes->on));
    if (code == WDG_STRIP_SOLO) solo_set(st->kind, st->channel, st->strip->solo()->is_checked());
}

void add(ScrEditInputState* st, KObject* obj, int code) { st->focus_codes.emplace_back(obj, code); }

// Call it after the last add: the group's members are copied from focus_codes here, so a box added
// later would have a code but could not be selected.
void start_focus(ScrEditInputState* st) {
    std::vector<KObject*> members;
    for (const auto& fc : st->focus_codes) members.push_back(fc.first);
    st->focus = wdg_select_group_create(members.data(), int(members.size()));
    wdg_select_group_set_user_data(st->focus, st);
    wdg_select_group_set_callback(st->focus, &focus_changed);
    wdg_strip_set_callback(st->strip, &strip_event, st);
}

}  // namespace

void ei_build_focus(ScrEditInputState* st) {
    add(st, st->vol, CODE_IN_FADER);
    add(st, st->gain, 8);
    add(st, st->delay, 28);
    add(st, st->pan, CODE_IN_PAN);
    add(st, st->filter_freq[0], 39);
    add(st, st->filter_freq[1], 41);
    for (int i = 0; i < 4; ++i) add(st, st->gate_cells[i], EI_GATE_CODES[i]);
    add(st, st->rec_level, EI_CODE_REC_LEVEL);
    add(st, st->play_level, EI_CODE_PLAY_LEVEL);
    // These codes must agree with send_code in the right column: boxes 0 to 7 use 13 to 20, boxes
    // 8 and 9 use 25 and 26, and boxes 10 and 11 use 21 and 22.
    for (int i = 0; i < 8; ++i) add(st, st->sends[i], 13 + i);
    add(st, st->sends[8], 25);
    add(st, st->sends[9], 26);
    add(st, st->sends[10], 21);
    add(st, st->sends[11], 22);
    // Bands lie four codes apart and three of the four get a box: band 2, cell 1 is 43 + 8 + 1 =
    // 52.
    for (int b = 0; b < 4; ++b)
        for (int p = 0; p < 3; ++p) add(st, st->bands[b][p], 43 + 4 * b + p);
    for (int i = 0; i < 5; ++i) add(st, st->comp_cells[i], st->codes->comp[i]);
    start_focus(st);
}

// The bus counterpart of ei_build_focus takes its codes from the kind's table; a negative delay or
// comp_on code means that the bus lacks that part.
void ei_build_bus_focus(ScrEditInputState* st) {
    const EiCodes& c = *st->codes;
    add(st, st->vol, c.fader);
    if (c.delay >= 0) add(st, st->delay, c.delay);
    for (int p = 0; p < 2; ++p)
        if (st->fx_params[p]) add(st, st->fx_params[p], 212 + p);
    // A filter's frequency code directly follows its shape code.
    add(st, st->filter_freq[0], c.hp_shape + 1);
    add(st, st->filter_freq[1], c.lp_shape + 1);
    for (int i = 0; i < c.sends; ++i) add(st, st->sends[i], 173 + i);
    // An FX bus's band slots have no value type to slide along: shown only.
    if (st->kind != KIND_FX)
        for (int b = 0; b < c.bands; ++b)
            for (int p = 0; p < 3; ++p) add(st, st->bands[b][p], c.first_band + 4 * b + 1 + p);
    if (c.comp_on >= 0)
        for (int i = 0; i < 5; ++i) add(st, st->comp_cells[i], c.comp[i]);
    start_focus(st);
}

// Takes the code from the old slot and resolves it again for the current channel, so the same kind
// of box stays bound after a channel change.
void ei_rebind(ScrEditInputState* st) {
    if (st->bound != EI_UNBOUND) bind(st, slot_code(st->bound));
}


// The fader is bound after the selection is dropped, because focus_changed unbinds the slider.
// With nothing selected the slider moves the channel fader, but ei_encoder does nothing.
void ei_clear_focus(ScrEditInputState* st) {
    wdg_select_group_select(st->focus, nullptr);
    if (st->lr_box) st->lr_box->hide();
    bind(st, st->codes->fader);
}

// The inverse of slider_stored, with the same three cases; a change to one of them needs the
// matching change in the other.
void ei_slider_follow(ScrEditInputState* st, uint16_t slot, uint16_t value) {
    WdgFader* f = st->strip->fader();
    const int type = slot_type(slot);
    if (fx_param_type(type))
        wdg_fader_set_value(f, float(value));
    else if (wdg_fader_get_mode(f) == 1)
        wdg_fader_set_value(f, float(val_position(type, value)));
    else
        wdg_fader_set_value(f, float(val_to_display(type, value)));
}

// Gives the right channel's slot when a DIGI box shows the right side: code 22 in any mode, the
// AUX sends in mode 2 alone. EI_UNBOUND means that the box shows its own slot.
uint16_t ei_right_source(const ScrEditInputState* st, int code) {
    if (!ei_is_digi(st)) return EI_UNBOUND;
    if (code == 22 || (code >= 13 && code <= 20 && digi_send_mode(DIGI_LEFT, code - 13) == 2))
        return slot_of(KIND_INPUT, DIGI_RIGHT, code);
    return EI_UNBOUND;
}

// One store per detent, so that a turn of n detents moves n steps along the type.
void ei_encoder(ScrEditInputState* st, int index, int delta) {
    if (index != 0 || !st->focus->selected || st->bound == EI_UNBOUND) return;
    const int code = slot_code(st->bound);
    const uint16_t right = slot_kind(st->bound) == KIND_INPUT ? ei_right_source(st, code) : EI_UNBOUND;
    const int step = delta > 0 ? 1 : -1;
    for (int n = delta > 0 ? delta : -delta; n > 0; --n) {
        if (right == EI_UNBOUND) {
            val_step_and_store(st->bound, step, 0);
            continue;
        }
        // The step starts from the right slot's value and is stored in the bound left slot; then
        // the right slot is announced, since that is the one the box shows.
        dc_set_quiet(st->bound, val_step(right, step, 0));
        dc_announce(right);
    }
}
