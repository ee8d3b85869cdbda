/*
 * Builds the base look of the button and maps a scheme number to a gradient pair. The constructor
 * sets the resting style first and then applies scheme 0, so the pressed and checked colours exist
 * before a caller picks a scheme; later calls simply overwrite them.
 */
#include "wdg_button.h"

#include "ui/kit/wdg_style.h"
#include "wdg_bar.h"

namespace {
struct Gradient {
    uint16_t top, bottom;
};

Gradient scheme_colors(int scheme) {
    switch (scheme) {
        case 1:
            return {0xE002, 0x7800};
        case 2:
            return {0xF4C0, 0x6A40};
        case 3:
            return {0x156C, 0x0286};
        case 4:
            return {0x2567, 0x0300};
        default:
            return {0x34DF, 0x020F};
    }
}
}  // namespace

WdgButton::WdgButton(QWidget* parent) : WdgLabelButton(parent) {
    wdg_container_look(this);
    set_size(80, 40);
    style()
        .set_pad_all(2)
        .set_radius(4)
        .set_bg_opa(255)
        .set_bg_color(0x5AEB)
        .set_bg_grad_color(0x3186)
        .set_bg_grad(true)
        .set_border_width(1)
        .set_border_opa(102);
    wdg_button_set_scheme(this, 0);
}

WdgButton* wdg_button_create(QWidget* parent) { return new WdgButton(parent); }

void wdg_button_set_scheme(WdgButton* button, int scheme) {
    const Gradient g = scheme_colors(scheme);
    // Both states take the same pair, so a toggle looks alike while held and while on. Scheme 7,
    // for instance, falls to the default pair.
    for (KState state : {KState::Pressed, KState::Checked})
        button->style(state).set_bg_color(g.top).set_bg_grad_color(g.bottom);
}

void wdg_button_set_progress(WdgButton* button, int value) {
    button->ensure_progress(4, 0x156C, 51, 0x156C)->set_value(value);
}
