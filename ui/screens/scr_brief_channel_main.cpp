/*
 * Builds the main column and keeps it in step with the stored values. Both sides get the same
 * mute, solo and fader widgets from build_side; the side index 0 or 1 selects the widgets in
 * st->main and the AUX channel in MAIN_SIDE. User actions write slots or links, and bc_main_param
 * takes the values that come in and updates the widgets. The link button does more than set a
 * flag: switching it on first overwrites main R's settings.
 */
#include "core/channel_links.h"
#include "core/dc_store.h"
#include "core/level_bits.h"
#include "core/slots.h"
#include "scr_brief_channel_state.h"
#include "scr_nav.h"
#include "scr_slot_write.h"
#include "ui/kit/pictures.h"
#include "ui/kit/wdg_style.h"
#include "ui/widgets/wdg_button.h"
#include "ui/widgets/wdg_fader.h"
#include "ui/widgets/wdg_image.h"
#include "ui/widgets/wdg_level_label.h"
#include "ui/widgets/wdg_strip_base.h"
#include "values/i18n.h"
#include "values/val_format.h"
#include "values/val_types.h"

namespace {

constexpr int MAIN_SIDE[2] = {MAIN_L, MAIN_R};

// Main L's bus settings onto main R, the solo pair crossed over, then the link.
void link_main(bool on) {
    if (on) {
        // Codes 62 to 170 are copied unchanged except two: main R's code 74 becomes 0, and its
        // code 75 takes main L's code 74. Main R's former values are lost. Unlinking skips the
        // copy, so both sides keep what they have.
        for (int code = 62; code <= 170; ++code) {
            uint16_t v = dc_get(slot_of(KIND_AUX, MAIN_L, code));
            if (code == 74) v = 0;
            if (code == 75) v = dc_get(slot_of(KIND_AUX, MAIN_L, 74));
            dc_set_notify(slot_of(KIND_AUX, MAIN_R, code), v);
        }
    }
    // Set after the copy, so that main R already holds main L's values when the link takes effect.
    aux_link_set(MAIN_L, on);
}

void build_side(ScrBriefChannelState* st, KObject* row, int side) {
    KObject* col = wdg_obj_create(row);
    wdg_style_box(col, -1, LV_PCT(100), 0, 0, 0, 0, 0);
    wdg_style_flex(col, 1, 0, 2, 2, 8);
    BcMainSide& m = st->main[side];
    m.mute = wdg_button_create(col);
    m.solo = wdg_button_create(col);
    wdg_button_set_text(m.mute, "M");
    wdg_button_set_text(m.solo, "S");
    wdg_button_set_scheme(m.mute, 1);
    wdg_button_set_scheme(m.solo, 3);
    for (WdgButton* b : {m.mute, m.solo}) {
        b->set_size(LV_PCT(90), 48);
        b->set_min_width(48);
        b->set_checkable(true);
    }
    m.fader = wdg_fader_create(col);
    wdg_fader_set_knob(m.fader, "0:res/common/img_slider_small.png");
    m.fader->style().set_text_color(0xFFFF).set_text_font(14);
    m.fader->set_width(LV_PCT(100));
    m.fader->set_flex_grow(1);
    m.value = new KLabel(col, "0dB");
    m.value->set_width(LV_PCT(100));
    m.value->style().set_pad_ver(8).set_bg_color(0x5AEB).set_bg_grad_color(0x3186).set_bg_grad(true).set_bg_opa(255);
    m.value->style().set_radius(4).set_text_color(0xFFFF).set_text_font(16).set_text_align(KTextAlign::Center);
    // Ties the label to the fader, so the "0dB" above is only a starting text.
    wdg_level_label_follow(m.value, m.fader);
    const int ch = MAIN_SIDE[side];
    // Mute flips the stored on value whatever the button shows, while solo below passes on the
    // button's new checked state. The lambdas copy ch because they outlive this call.
    QObject::connect(m.mute, &KObject::shortClicked, m.mute, [ch] { scr_toggle_on(slot_of(KIND_AUX, ch, CODE_ON)); });
    QObject::connect(m.solo, &KObject::valueChanged, m.solo,
                     [ch, b = m.solo] { solo_set(KIND_AUX, ch, b->is_checked()); });
    // The fader is both sender and context, so the connection ends with it and the captured
    // pointer is not used afterwards.
    QObject::connect(m.fader, &KObject::valueChanged, m.fader,
                     [ch, f = m.fader] { scr_store_fader(slot_of(KIND_AUX, ch, CODE_FADER), f); });
}

}  // namespace

void bc_build_main(ScrBriefChannelState* st, KObject* row) {
    KObject* col = wdg_obj_create(row);
    wdg_style_box(col, 180, LV_PCT(100), 0, 0, 0, 0, 0);
    wdg_style_flex(col, 1, 2, 2, 2, 4);
    WdgImage* logo = wdg_image_create(col, QString(KIT_BUILTIN_PICTURE) + "logo.png");
    logo->style().set_pad_bottom(4);
    logo->set_size(140, 36 + 4);  // the 140 x 36 picture, kept when it is missing
    KObject* box = wdg_obj_create(col);
    wdg_style_box(box, LV_PCT(100), -1, 6, 255, 0x1106, 4, 0);
    wdg_style_flex(box, 1, 2, 2, 2, 8);
    st->main_label = new KLabel(box, i18n_text("MAIN"));
    st->main_label->set_width(LV_PCT(100));
    st->main_label->style().set_pad_all(4).set_text_color(0xFFFF).set_text_align(KTextAlign::Center);
    st->main_label->set_clickable(true);
    QObject::connect(st->main_label, &KObject::shortClicked, st->main_label,
                     [] { scr_open_editor_at(position_of(KIND_AUX, MAIN_L)); });
    st->link = wdg_button_create(box);
    wdg_button_set_scheme(st->link, 3);
    wdg_button_set_text(st->link, i18n_text("LINK L&R"));
    st->link->style().set_text_font(20);
    st->link->set_size(LV_PCT(100), LV_PCT(8));
    st->link->set_checkable(true);
    QObject::connect(st->link, &KObject::valueChanged, st->link, [b = st->link] { link_main(b->is_checked()); });
    KObject* sides = wdg_obj_create(box);
    wdg_style_box(sides, LV_PCT(100), -1, 0, 0, 0, 0, 0);
    wdg_style_flex(sides, 0, 0, 0, 0, 6);
    for (int side = 0; side < 2; ++side) build_side(st, sides, side);
}

// Returns true when the slot belongs to the main section, which ends the search in
// bc_param_changed. The widgets are used without a null check, so bc_build_main must have run.
bool bc_main_param(ScrBriefChannelState* st, uint16_t slot, uint16_t value) {
    if (slot == SLOT_AUX_LINKS) {
        // The link state is read through aux_linked(); value is not used for this slot.
        wdg_set_lit(st->link, aux_linked(MAIN_L));
        return true;
    }
    for (int side = 0; side < 2; ++side) {
        const int ch = MAIN_SIDE[side];
        BcMainSide& m = st->main[side];
        if (slot == slot_of(KIND_AUX, ch, 62)) {
            wdg_fader_set_value(m.fader, float(val_slot_display(slot)));
            // The label takes its text from the fader, so the fader has to be set first.
            wdg_level_label_show_fader(m.value, m.fader);
        } else if (slot == slot_of(KIND_AUX, ch, 64)) {
            // The slot holds "on", so the lamp is inverted: 0 lights M.
            wdg_set_lit(m.mute, value == 0);
        } else if (slot == solo_slot(KIND_AUX, ch)) {
            wdg_set_lit(m.solo, send_active(value));
        } else {
            continue;
        }
        return true;
    }
    return false;
}
