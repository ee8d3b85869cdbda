/*
 * Builds the channel strips and the phantom power question, turns touches into stored values and
 * shows changed values on the strips. A touch reaches strip_event, which finds the strip's index,
 * looks up its channel in assign and writes a slot or opens the editor. The way back is
 * bc_strip_param, which applies one changed slot to a strip the caller has already picked. Turning
 * phantom on takes a detour: phantom_strip remembers the strip between the press and the answer.
 */
#include "core/channel_links.h"
#include "core/dc_store.h"
#include "core/level_bits.h"
#include "core/slot_info.h"
#include "core/slots.h"
#include "scr_brief_channel_state.h"
#include "scr_eq_follow.h"
#include "scr_nav.h"
#include "scr_slot_write.h"
#include "ui/kit/wdg_style.h"
#include "ui/widgets/wdg_button.h"
#include "ui/widgets/wdg_eq_graph.h"
#include "ui/widgets/wdg_input_strip.h"
#include "ui/widgets/wdg_meter.h"
#include "ui/widgets/wdg_pan_bar.h"
#include "ui/widgets/wdg_send_panel.h"
#include "values/i18n.h"
#include "values/val_position.h"
#include "values/val_types.h"

namespace {

int strip_index(const ScrBriefChannelState* st, const WdgStripBase* w) {
    for (int s = 0; s < BC_STRIPS; ++s)
        if (st->strips[s] == w) return s;
    return -1;
}

// Turning phantom off is done at once; turning it on only opens the question, and phantom_answer
// does the write. The direction comes from the stored value, not from the look of the button.
void phantom_pressed(ScrBriefChannelState* st, int s) {
    const BcAssign& a = st->assign[s];
    const uint16_t slot = slot_of(a.kind, a.channel, CODE_IN_PHANTOM);
    if (dc_get(slot) != 0) {
        dc_set_notify(slot, 0);
        return;
    }
    // Nothing has been switched on yet, so the button must stay dark until YES is given.
    wdg_set_lit(st->strips[s]->phantom(), false);
    st->phantom_strip = s;
    st->phantom_overlay->show();
    st->phantom_overlay->raise();
}

void strip_event(WdgStripBase* w, int code, void* user) {
    auto* st = static_cast<ScrBriefChannelState*>(user);
    const int s = strip_index(st, w);
    // A strip without a channel has no valid kind and channel in assign, so no slot may be built
    // from it.
    if (s < 0 || !st->assign[s].assigned) return;
    const BcAssign& a = st->assign[s];
    WdgInputStrip* strip = st->strips[s];
    switch (code) {
        case WDG_INPUT_NAME:
            scr_open_editor_at(position_of(a.kind, a.channel));
            break;
        case WDG_INPUT_MUTE:
            scr_toggle_on(slot_of(a.kind, a.channel, CODE_ON));
            break;
        case WDG_INPUT_SOLO:
            // Solo stores the checked state of the button, while mute flips the stored value.
            solo_set(a.kind, a.channel, strip->solo()->is_checked());
            break;
        case WDG_INPUT_PHANTOM:
            if (a.kind == KIND_INPUT) phantom_pressed(st, s);
            break;
        case WDG_INPUT_FADER:
            scr_store_fader(slot_of(a.kind, a.channel, CODE_FADER), strip->fader());
            break;
    }
}

// Runs for both buttons: NO writes nothing, and either answer forgets the strip and hides the
// overlay.
void phantom_answer(ScrBriefChannelState* st, bool yes) {
    if (yes && st->phantom_strip >= 0) {
        const BcAssign& a = st->assign[st->phantom_strip];
        dc_set_notify(slot_of(a.kind, a.channel, CODE_IN_PHANTOM), 1);
    }
    st->phantom_strip = -1;
    st->phantom_overlay->hide();
}

constexpr int STRIP_TEXT_FONT = 16;  // name button and level label

WdgInputStrip* build_strip(ScrBriefChannelState* st, KObject* row) {
    WdgInputStrip* w = wdg_input_strip_create(row);
    w->style().set_pad_all(6).set_bg_color(0x1106).set_bg_opa(255).set_border_color(0x1106).set_border_width(1);
    w->style(KState::Checked).set_bg_color(0x2ACF).set_border_color(0x4D3A).set_border_width(1).set_border_opa(255);
    w->set_checkable(true);
    w->set_flex_grow(1);
    w->set_height(LV_PCT(100));
    for (int i = 0; i < 2; ++i) wdg_meter_set_level(w->meter(i), 0);
    w->name()->style().set_text_font(STRIP_TEXT_FONT);
    w->level()->style().set_text_font(STRIP_TEXT_FONT);
    wdg_strip_set_callback(w, &strip_event, st);
    return w;
}

// The sends lie in 13..22 plus 25 and 26, those of the FX buses in 173..182: 22 and 25 count as
// sends, 23 does not.
bool is_send_code(int code) {
    return (code >= 13 && code <= 22) || code == 25 || code == 26 || (code >= 173 && code <= 182);
}

}  // namespace

void bc_build_strips(ScrBriefChannelState* st, KObject* area) {
    for (int row = 0; row < 2; ++row) {
        KObject* r = wdg_obj_create(area);
        wdg_style_box(r, LV_PCT(100), -1, 0, 0, 0, 0, 0);
        wdg_style_flex(r, 0, 0, 0, 0, 3);
        // Strips are numbered row by row: row 1, place 2 is strip 6.
        for (int i = 0; i < 4; ++i) st->strips[row * 4 + i] = build_strip(st, r);
        for (int f = 0; f < 4; ++f) {
            KObject* filler = wdg_obj_create(r);
            wdg_style_box(filler, 32, 32, 0, 0, 0, 0, 0);
            filler->set_flex_grow(1);
            filler->hide();
            st->fillers[row][f] = filler;
        }
    }
}

void bc_build_phantom(ScrBriefChannelState* st, KObject* row) {
    KObject* ov = wdg_obj_create(row);
    // Taken out of the row's layout, the overlay lies over the strips instead of being squeezed in
    // beside them.
    ov->set_ignore_layout(true);
    wdg_style_box(ov, LV_PCT(100), LV_PCT(100), 0, 153, 0x0000, 0, 0);
    wdg_style_flex(ov, 0, 2, 2, 2, 2);
    KObject* box = wdg_obj_create(ov);
    wdg_style_box(box, LV_PCT(70), LV_PCT(50), -1, 255, 0xFCC0, 4, 1);
    wdg_style_flex(box, 1, 2, 2, 2, 48);
    box->set_scrollable(false);
    auto* text = new KLabel(box, i18n_text("Are you sure to turn on the phantom power?"));
    text->style().set_text_font(24);
    KObject* answers = wdg_obj_create(box);
    wdg_style_box(answers, LV_PCT(100), LV_SIZE_CONTENT, 0, 0, 0, 0, 0);
    wdg_style_flex(answers, 0, 2, 2, 2, 48);
    const char* words[2] = {"NO", "YES"};
    for (int i = 0; i < 2; ++i) {
        WdgButton* b = wdg_button_create(answers);
        wdg_button_set_text(b, i18n_text(words[i]));
        b->style().set_text_font(32);
        b->set_size(120, 60);
        QObject::connect(b, &KObject::shortClicked, b, [st, yes = i == 1] { phantom_answer(st, yes); });
    }
    ov->hide();
    st->phantom_overlay = ov;
}

void bc_strip_param(ScrBriefChannelState* st, int s, int code, uint16_t slot, uint16_t value) {
    WdgInputStrip* w = st->strips[s];
    const BcAssign& a = st->assign[s];
    // A DIGI pair shares one strip, so its slots arrive from two channels; this is true when the
    // slot is not of the channel in assign.
    const bool digi_right = is_digi_pair(a.kind, a.channel) && slot_channel(slot) != a.channel;
    if (is_send_code(code)) {
        // Codes 21 and 22 are split between the pair: the assigned channel's 22 and the other
        // channel's 21 are dropped, so 21 follows the former and 22 the latter.
        if (is_digi_pair(a.kind, a.channel) && (digi_right ? code == 21 : code == 22)) return;
        if (w->send_panel()) wdg_send_panel_param_changed(w->send_panel(), slot, value);
        return;
    }
    // Solo is recognised by its whole slot, before the switch, since solo_slot decides where it
    // lies.
    if (slot == solo_slot(a.kind, a.channel)) return wdg_input_strip_set_solo(w, send_active(value));
    switch (code) {
        case 1:
            wdg_input_strip_set_phantom(w, value != 0);
            return;
        case 2:
            wdg_input_strip_set_gate(w, value != 0);
            return;
        case 8:
            // The shown value is looked up by slot, not worked out from value.
            wdg_input_strip_set_gain(w, float(val_slot_display(slot)));
            return;
        // These are the on switches of an input, an AUX and an FX bus, so 0 means muted.
        case 10:
        case 64:
        case 172:
            wdg_input_strip_set_mute(w, value == 0);
            return;
        case 11:
            wdg_pan_bar_set_value(w->pan(), val_slot_position(slot));
            return;
        case 12:
        case 62:
        case 171:
            wdg_input_strip_set_fader(w, float(val_slot_display(slot)));
            return;
        case 29:
        case 68:
            wdg_input_strip_set_comp(w, value != 0);
            return;
    }
    scr_eq_follow(w->eq(), code, slot, value);
}
