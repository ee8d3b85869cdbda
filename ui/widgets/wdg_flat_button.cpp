/*
 * Builds a button whose resting look is set once in the constructor, while its Pressed and Checked
 * styles carry the colours that change. The constructor gives both states the default blue, and
 * the scheme setter later overwrites the two together from one lookup. Progress goes to the bar
 * that the base class creates on demand.
 */
#include "wdg_flat_button.h"

#include "ui/kit/wdg_style.h"
#include "wdg_bar.h"

namespace {
constexpr uint16_t kActiveBorder = 0x061E;

struct FlatScheme {
    uint16_t bg;
    uint16_t border;  // 0: keep the current border colour
};

FlatScheme scheme_colors(int scheme) {
    switch (scheme) {
        case 1:
            return {0xE002, 0};
        case 2:
            return {0xF4C0, 0};
        case 3:
            return {0x156C, 0};
        case 4:
            return {0x2567, 0};
        case 5:
            return {0x12E3, 0x1E26};
        case 6:
            return {0x8050, 0xC8D9};
        case 7:
            return {0xE505, 0xFEE5};
        default:
            return {0x34DF, kActiveBorder};
    }
}
}  // namespace

WdgFlatButton::WdgFlatButton(QWidget* parent) : WdgLabelButton(parent) {
    wdg_container_look(this);
    set_size(80, 40);
    style().set_pad_all(0).set_radius(4).set_bg_opa(255).set_bg_color(0x5AEB).set_border_width(1).set_border_opa(102);
    for (KState state : {KState::Pressed, KState::Checked})
        this->style(state).set_bg_color(0x34DF).set_border_color(kActiveBorder).set_border_opa(255);
}

WdgFlatButton* wdg_flat_button_create(QWidget* parent) { return new WdgFlatButton(parent); }

void wdg_flat_button_set_scheme(WdgFlatButton* button, int scheme) {
    const FlatScheme s = scheme_colors(scheme);
    for (KState state : {KState::Pressed, KState::Checked}) {
        KStyle& st = button->style(state);
        st.set_bg_color(s.bg);
        // With border 0 the last border stays: scheme 5 followed by scheme 1 gives background
        // 0xE002 with border 0x1E26, not kActiveBorder.
        if (s.border) st.set_border_color(s.border).set_border_opa(255);
    }
}

void wdg_flat_button_set_progress(WdgFlatButton* button, int value) {
    button->ensure_progress(8, 0x39E8, 255, 0x07E0)->set_value(value);
}
