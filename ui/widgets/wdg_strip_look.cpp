/*
 * Sets a panel's normal style and a checked style that changes its colours, leaving padding,
 * radius and border width alone.
 */
#include "wdg_strip_look.h"

#include "ui/kit/kobject.h"

void wdg_strip_look(KObject* strip, int pad) {
    strip->style()
        .set_pad_all(pad)
        .set_radius(4)
        .set_clip_corner(true)
        .set_bg_color(0x1988)
        .set_bg_opa(255)
        .set_border_width(1)
        .set_border_color(0x1988)
        .set_border_opa(255);
    strip->style(KState::Checked).set_bg_color(0x2ACF).set_bg_opa(255).set_border_color(0x4D3A);
}
