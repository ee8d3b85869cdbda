/*
 * Builds and serves the four DCA strips, which share their place with the channel strips: one area
 * is shown while the other is hidden. They are built once, hidden, and bc_show_dcas swaps them in
 * when a DCA bank is laid out. User actions leave through dca_event as slot writes, and values
 * come in through bc_dca_param. The page state travels as the callback's user pointer, so it must
 * stay valid as long as the strips can report events.
 */
#include "core/channel_names.h"
#include "core/slots.h"
#include "scr_brief_channel_state.h"
#include "scr_nav.h"
#include "scr_slot_write.h"
#include "ui/kit/wdg_style.h"
#include "ui/widgets/wdg_button.h"
#include "ui/widgets/wdg_fader.h"
#include "ui/widgets/wdg_strip.h"
#include "values/i18n.h"
#include "values/val_format.h"
#include "values/val_types.h"

namespace {

constexpr int DCA_ON = 217;
constexpr int DCA_FADER = 218;

// The array index is also the DCA's channel number: index 2 uses the slots of channel 2 and is
// first labelled DCA3. An unknown strip gives -1, which dca_event ignores.
int dca_index(const ScrBriefChannelState* st, const WdgStripBase* w) {
    for (int i = 0; i < 4; ++i)
        if (st->dcas[i] == w) return i;
    return -1;
}

void dca_event(WdgStripBase* w, int code, void* user) {
    auto* st = static_cast<ScrBriefChannelState*>(user);
    const int i = dca_index(st, w);
    if (i < 0) return;
    if (code == WDG_STRIP_ENTER) {
        scr_open_editor_at(position_of(KIND_DCA, i));
    } else if (code == WDG_STRIP_OFF) {
        // Only the slot is toggled here; the button's text is set in bc_dca_param from the value
        // that arrives.
        scr_toggle_on(slot_of(KIND_DCA, i, DCA_ON));
    } else if (code == WDG_STRIP_FADER) {
        scr_store_fader(slot_of(KIND_DCA, i, DCA_FADER), st->dcas[i]->fader());
    }
}

WdgStrip* build_dca(ScrBriefChannelState* st, KObject* area, int i) {
    WdgStrip* w = wdg_strip_create(area);
    w->style().set_pad_hor(8).set_text_font(20);
    w->style(KState::Checked).set_bg_color(0x2ACF).set_border_color(0x4D3A).set_border_width(1).set_border_opa(255);
    w->set_height(LV_PCT(100));
    w->set_flex_grow(1);
    w->set_max_width(180);
    wdg_strip_add_enter(w);
    wdg_button_set_text(w->enter(), i18n_text("EDIT"));
    w->enter()->set_height(48);
    wdg_strip_add_off(w);
    wdg_button_set_text(w->off(), i18n_text("OFF"));
    w->off()->set_height(48);
    wdg_strip_add_level(w);
    w->mute()->hide();
    w->solo()->hide();
    wdg_fader_set_knob(w->fader(), "0:res/common/img_slider_normal.png");
    w->fader()->style().set_text_font(16);
    w->name()->set_clickable(true);
    wdg_strip_set_name_fmt(w, "DCA%d", i + 1);
    wdg_strip_set_callback(w, &dca_event, st);
    return w;
}

}  // namespace

void bc_build_dcas(ScrBriefChannelState* st, KObject* row) {
    st->dca_area = wdg_obj_create(row);
    wdg_style_box(st->dca_area, -1, LV_PCT(100), 0, 0, 0, 0, 0);
    wdg_style_flex(st->dca_area, 0, 0, 0, 0, 4);
    for (int i = 0; i < 4; ++i) st->dcas[i] = build_dca(st, st->dca_area, i);
    st->dca_area->hide();
}

void bc_show_dcas(ScrBriefChannelState* st) {
    // Names are read afresh at each showing and replace the DCA1 to DCA4 texts from the build.
    for (int i = 0; i < 4; ++i) wdg_strip_set_name(st->dcas[i], channel_display_name(KIND_DCA, i));
    st->strip_area->hide();
    st->dca_area->show();
}

// True means the slot belonged to a DCA fader or on switch, and bc_param_changed then stops
// looking.
bool bc_dca_param(ScrBriefChannelState* st, uint16_t slot, uint16_t value) {
    for (int i = 0; i < 4; ++i) {
        WdgStrip* w = st->dcas[i];
        if (slot == slot_of(KIND_DCA, i, DCA_FADER)) {
            wdg_strip_set_fader(w, float(val_slot_display(slot)));
            if (w->level()) w->level()->set_text(val_format(15, value));
        } else if (slot == slot_of(KIND_DCA, i, DCA_ON)) {
            wdg_strip_set_off(w, value != 0);
            wdg_button_set_text(w->off(), i18n_text(value != 0 ? "ON" : "OFF"));
        } else {
            continue;
        }
        return true;
    }
    return false;
}
