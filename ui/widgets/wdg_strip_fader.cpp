/*
 * Puts a fader into a new box under the strip and copies the look's values into it; the box takes
 * its share of the column and the fader fills the box.
 */
#include "wdg_strip_fader.h"

#include "ui/kit/wdg_style.h"
#include "wdg_box.h"
#include "wdg_fader.h"

WdgFader* wdg_strip_fader_create(KObject* strip, const WdgStripFaderLook& look) {
    WdgFader* fader = wdg_fader_create(wdg_box_create(strip, LV_PCT(100), -1));
    wdg_style_box(fader, LV_PCT(100), LV_PCT(100), 0, 0, 0, 0, 0);
    fader->style().set_pad_top(2).set_pad_bottom(2);
    // A size of 0 skips the white colour as well as the font.
    if (look.font_px > 0) fader->style().set_text_color(0xFFFF).set_text_font(look.font_px);
    fader->show_labels = look.show_labels;
    fader->center_track = true;
    fader->tick_len = look.tick_len;
    fader->tick_gap = look.tick_gap;
    fader->x_offset = look.x_offset;
    wdg_fader_set_knob(fader, QString::fromUtf8(look.knob));
    fader->center();
    return fader;
}
