/*
 * Stacks a name button, an M and S row and a fader in one column, in order of creation. The
 * constructor ties each part to its code once it exists: clicks for the buttons, value changes for
 * the fader. The setters only forward to these parts.
 */
#include "wdg_mini_strip.h"

#include "ui/kit/flex_layout.h"
#include "ui/kit/wdg_style.h"
#include "wdg_button.h"
#include "wdg_button_row.h"
#include "wdg_fader.h"
#include "wdg_strip_fader.h"
#include "wdg_strip_look.h"

WdgMiniStrip::WdgMiniStrip(QWidget* parent) : WdgStripBase(parent) {
    wdg_container_look(this);
    set_size(76, 274);
    wdg_strip_look(this, 4);
    style().set_text_font(16);
    wdg_style_flex(this, KFLEX_COLUMN, KFLEX_START, KFLEX_START, KFLEX_START, 4);

    name_ = wdg_button_create(this);
    name_->set_size(LV_PCT(100), LV_PCT(13));
    // Has to precede the first text, which creates the label and fixes its kind.
    name_->show_names();
    wdg_button_set_text(name_, "CHx");
    report_click(name_, WDG_MINI_NAME);

    // Filled in the order of the list below, so ms[0] is M and ms[1] is S.
    WdgButton* ms[2];
    wdg_button_row_create(this, LV_PCT(12), {{"M", 1}, {"S", 3}}, ms)->set_clickable(false);
    mute_ = ms[0];
    solo_ = ms[1];
    report_click(mute_, WDG_MINI_MUTE);
    report_click(solo_, WDG_MINI_SOLO);

    fader_ = wdg_strip_fader_create(this, {WDG_KNOB_SMALL, 10, true, 4, 4, 4});
    report_change(fader_, WDG_MINI_FADER);
}

WdgMiniStrip* wdg_mini_strip_create(QWidget* parent) { return new WdgMiniStrip(parent); }

void wdg_mini_strip_set_name(WdgMiniStrip* strip, const char* text) { wdg_button_set_text(strip->name(), text); }
void wdg_mini_strip_set_mute(WdgMiniStrip* strip, bool on) { wdg_set_lit(strip->mute(), on); }
void wdg_mini_strip_set_solo(WdgMiniStrip* strip, bool on) { wdg_set_lit(strip->solo(), on); }
void wdg_mini_strip_set_fader(WdgMiniStrip* strip, float db) { wdg_fader_set_value(strip->fader(), db); }
