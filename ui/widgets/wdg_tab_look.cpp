/*
 * Gives an object a gradient look and overrides its colours in the states passed in.
 */
#include "wdg_tab_look.h"

#include "ui/kit/kobject.h"

void wdg_tab_look(KObject* obj, std::initializer_list<KState> active) {
    obj->style()
        .set_pad_all(0)
        .set_radius(4)
        .set_bg_color(0x5AEB)
        .set_bg_grad_color(0x3186)
        .set_bg_grad(true)
        .set_bg_opa(255)
        .set_border_width(1)
        .set_border_opa(102);
    // Both gradient ends get the same colour, which looks solid although the gradient stays on.
    for (KState state : active) obj->style(state).set_bg_color(0x0377).set_bg_grad_color(0x0377);
}
