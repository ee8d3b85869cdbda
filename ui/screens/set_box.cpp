/*
 * Makes an unfilled, borderless flex container from the two style helpers, so callers choose only
 * size, padding, flow, alignment and gap.
 */
#include "set_box.h"

#include "ui/kit/flex_layout.h"
#include "ui/kit/kobject.h"
#include "ui/kit/wdg_style.h"

KObject* set_box(QWidget* parent, int width, int height, int pad, int flow, int main_align, int cross_align, int gap) {
    KObject* b = wdg_obj_create(parent);
    wdg_style_box(b, width, height, pad, 0, 0, 0, 0);
    wdg_style_flex(b, flow, main_align, cross_align, KFLEX_CENTER, gap);
    b->set_scrollable(false);
    return b;
}
