/*
 * Builds a column of a name, two toggle buttons and a fader, and wires each control to a code that
 * the base class reports. ENTER, OFF and the level readout are created on request, and their
 * pointers stay null until then, so the setters test them first. The free functions are thin
 * wrappers that work on a strip through its accessors.
 */
#include "wdg_strip.h"

#include <cstdarg>
#include <cstdio>

#include "ui/kit/flex_layout.h"
#include "ui/kit/wdg_style.h"
#include "wdg_button.h"
#include "wdg_fader.h"
#include "wdg_level_label.h"
#include "wdg_name_label.h"
#include "wdg_strip_fader.h"
#include "wdg_strip_look.h"

WdgStrip::WdgStrip(QWidget* parent) : WdgStripBase(parent) {
    wdg_container_look(this);
    set_size(84, 420);
    wdg_strip_look(this, 2);
    wdg_style_flex(this, KFLEX_COLUMN, KFLEX_START, KFLEX_CENTER, KFLEX_CENTER, 8);

    name_ = new WdgNameLabel(this, QStringLiteral("CH"));
    name_->style().set_pad_top(8).set_text_color(0xFFFF).set_text_align(KTextAlign::Center);
    mute_ = add_button("MUTE", 1, true, WDG_STRIP_MUTE);
    solo_ = add_button("SOLO", 2, true, WDG_STRIP_SOLO);
    fader_ = wdg_strip_fader_create(this, {WDG_KNOB_SMALL, 10, true, 3, 1, 0});
    report_change(fader_, WDG_STRIP_FADER);
}

// The parent is the box that wdg_strip_fader_create puts around the fader, not the strip itself.
KObject* WdgStrip::fader_area() const { return static_cast<KObject*>(fader_->parentWidget()); }

WdgButton* WdgStrip::add_button(const char* text, int scheme, bool checkable, int code) {
    WdgButton* b = wdg_button_create(this);
    b->set_size(LV_PCT(100), 32);
    // Must come before report_click, which looks at the checkable flag once to choose the signal
    // it connects.
    b->set_checkable(checkable);
    wdg_button_set_scheme(b, scheme);
    wdg_button_set_text(b, text);
    report_click(b, code);
    return b;
}

void WdgStrip::add_enter() {
    if (enter_) return;
    enter_ = add_button("ENTER", 0, false, WDG_STRIP_ENTER);
    // stackUnder moves the new button ahead of its sibling in the child order. Taking OFF when it
    // exists gives name, ENTER, OFF, MUTE whichever of the two was added first.
    enter_->stackUnder(off_ ? off_ : mute_);
    // Qt keeps a child added to an already visible parent hidden until it is shown.
    enter_->show();
}

void WdgStrip::add_off() {
    if (off_) return;
    off_ = add_button("OFF", 3, true, WDG_STRIP_OFF);
    off_->stackUnder(mute_);
    off_->show();
}

void WdgStrip::add_level() {
    if (level_) return;
    level_ = wdg_level_label_create(this);
    // Fills the readout with the present value at once; following the fader covers later changes.
    wdg_level_label_show_fader(level_, fader_);
    wdg_level_label_follow(level_, fader_);
    level_->show();
}

WdgStrip* wdg_strip_create(QWidget* parent) { return new WdgStrip(parent); }

void wdg_strip_add_enter(WdgStrip* strip) { strip->add_enter(); }
void wdg_strip_add_off(WdgStrip* strip) { strip->add_off(); }
void wdg_strip_add_level(WdgStrip* strip) { strip->add_level(); }

void wdg_strip_set_name(WdgStrip* strip, const char* text) {
    strip->name()->set_text(QString::fromUtf8(text));
    // Reads the first byte, so text must not be null; pass an empty string to hide the label.
    strip->name()->setVisible(text[0] != '\0');
}

void wdg_strip_set_name_fmt(WdgStrip* strip, const char* format, ...) {
    // A longer result is cut to 63 bytes plus the terminator.
    char text[64];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    wdg_strip_set_name(strip, text);
}

void wdg_strip_set_mute(WdgStrip* strip, bool on) { wdg_set_lit(strip->mute(), on); }
void wdg_strip_set_solo(WdgStrip* strip, bool on) { wdg_set_lit(strip->solo(), on); }

void wdg_strip_set_off(WdgStrip* strip, bool on) {
    if (strip->off()) wdg_set_lit(strip->off(), on);
}

void wdg_strip_set_fader(WdgStrip* strip, float db) {
    wdg_fader_set_value(strip->fader(), db);
    if (strip->level()) wdg_level_label_show_fader(strip->level(), strip->fader());
}
