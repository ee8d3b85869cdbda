/*
 * Assembles the input channel strip from smaller widgets and forwards values to them. The
 * constructor nests a body with a left and a right column, fills both, and only then ties clicks
 * and fader changes to the codes the strip reports. The free functions at the end reach the parts
 * through the strip's accessors and keep no state of their own. The send panel is the one part
 * built later, on request.
 */
#include "wdg_input_strip.h"

#include <cstdio>

#include "ui/kit/flex_layout.h"
#include "ui/kit/wdg_style.h"
#include "wdg_box.h"
#include "wdg_button.h"
#include "wdg_button_row.h"
#include "wdg_eq_graph.h"
#include "wdg_fader.h"
#include "wdg_level_label.h"
#include "wdg_meter.h"
#include "wdg_pan_bar.h"
#include "wdg_send_panel.h"
#include "wdg_strip_fader.h"

namespace {
constexpr int kSmallFont = 12;

KObject* column_box(KObject* parent, int width) {
    KObject* col = wdg_box_create(parent, width, LV_PCT(100));
    // Not clickable, so a press between the children goes on to what holds the column.
    col->set_clickable(false);
    wdg_style_flex(col, KFLEX_COLUMN, KFLEX_SPACE_BETWEEN, KFLEX_CENTER, KFLEX_CENTER, 8);
    return col;
}

// The lit look is the Checked style. The lamp is checkable so that it can take that state, but not
// clickable, so a press does not toggle it.
KObject* make_lamp(QWidget* parent, uint16_t lit_color) {
    KObject* lamp = wdg_obj_create(parent);
    lamp->set_size(14, 10);
    lamp->style().set_bg_color(0x0000).set_bg_opa(255);
    lamp->style(KState::Checked).set_bg_color(lit_color);
    lamp->set_clickable(false);
    lamp->set_checkable(true);
    return lamp;
}

KLabel* white_label(QWidget* parent, const char* text) {
    auto* label = new KLabel(parent, QString::fromUtf8(text));
    label->style().set_text_color(0xFFFF);
    return label;
}
}  // namespace

WdgInputStrip::WdgInputStrip(QWidget* parent) : WdgStripBase(parent) {
    wdg_container_look(this);
    set_size(140, 272);
    style()
        .set_pad_all(6)
        .set_bg_color(0x1988)
        .set_bg_opa(255)
        .set_border_width(1)
        .set_border_color(0xD6DB)
        .set_border_opa(153)
        .set_radius(4)
        .set_clip_corner(true);
    wdg_style_flex(this, KFLEX_ROW, KFLEX_START, KFLEX_START, KFLEX_START, 4);

    body_ = wdg_box_create(this, LV_PCT(100), LV_PCT(100));
    body_->set_clickable(false);
    wdg_style_flex(body_, KFLEX_ROW, KFLEX_CENTER, KFLEX_CENTER, KFLEX_CENTER, 4);
    KObject* left = column_box(body_, LV_SIZE_CONTENT);
    // The left column grows into the width that the right column's 71 % and the gap leave over.
    left->set_flex_grow(1);
    // The left column has to come first: build_right ties the dB readout to fader_, which
    // build_left creates.
    build_left(left);
    build_right(column_box(body_, LV_PCT(71)));

    // Connected last, because these members hold nothing usable until both build calls have run.
    report_click(name_, WDG_INPUT_NAME);
    report_click(mute_, WDG_INPUT_MUTE);
    report_click(solo_, WDG_INPUT_SOLO);
    report_click(phantom_, WDG_INPUT_PHANTOM);
    report_change(fader_, WDG_INPUT_FADER);
}

void WdgInputStrip::build_left(KObject* column) {
    KObject* meters = wdg_box_create(column, LV_SIZE_CONTENT, LV_PCT(40));
    wdg_style_flex(meters, KFLEX_ROW, KFLEX_START, KFLEX_START, KFLEX_START, 6);
    // The loop variable is a reference, so each new meter is stored in meters_; a plain copy would
    // leave the array unset.
    for (WdgMeter*& m : meters_) {
        m = wdg_meter_create(meters);
        m->set_size(8, LV_PCT(100));
        // 100 lies within a new meter's range of 0..120, so it is taken unclamped.
        wdg_meter_set_level(m, 100);
    }
    fader_ = wdg_strip_fader_create(column, {WDG_KNOB_SMALLEST, 0, false, 4, -1, 0});
}

// The column places its children in order of creation, so the order of the calls also fixes the
// order from top to bottom: name, info row, buttons, EQ, pan, readout.
void WdgInputStrip::build_right(KObject* column) {
    name_ = wdg_button_create(column);
    name_->set_size(LV_PCT(100), LV_PCT(15));
    name_->show_names();
    wdg_button_set_text(name_, "CHx");
    build_info_row(column);
    WdgButton* row[3];
    // row receives the buttons in the order of the list, so a change to the list must be matched
    // in the three indexes below.
    buttons_ = wdg_button_row_create(column, LV_PCT(12), {{"48v", 1}, {"M", 1}, {"S", 3}}, row);
    phantom_ = row[0];
    phantom_->set_scrollable(false);
    mute_ = row[1];
    solo_ = row[2];
    build_eq(column);
    build_pan_row(column);
    level_ = wdg_level_label_create(column);
    level_->set_text(QStringLiteral("0dB"));
    // Drags reach the readout through this link when they end; values set by code reach it through
    // wdg_input_strip_set_fader.
    wdg_level_label_follow(level_, fader_);
}

void WdgInputStrip::build_info_row(KObject* column) {
    info_ = wdg_box_create(column, LV_PCT(100), LV_SIZE_CONTENT);
    info_->set_clickable(false);
    info_->set_scrollable(false);
    info_->style().set_text_font(kSmallFont);
    wdg_style_flex(info_, KFLEX_ROW, KFLEX_SPACE_AROUND, KFLEX_CENTER, KFLEX_CENTER, 4);
    gain_ = white_label(info_, "GAIN\n-119.9dB");

    // The box wraps at 32 pixels, so the order in which letters and lamps are created decides
    // which lamp stands beside which letter.
    lamps_ = wdg_box_create(info_, 32, LV_SIZE_CONTENT);
    lamps_->style().set_text_color(0xFFFF).set_pad_column(3).set_pad_row(0);
    wdg_style_flex(lamps_, KFLEX_ROW_WRAP, KFLEX_CENTER, KFLEX_CENTER, KFLEX_CENTER, -1);
    gate_label_ = new KLabel(lamps_, QStringLiteral("G"));
    gate_ = make_lamp(lamps_, 0x1FA0);
    comp_label_ = new KLabel(lamps_, QStringLiteral("C"));
    comp_ = make_lamp(lamps_, 0xD040);
}

void WdgInputStrip::build_eq(KObject* column) {
    eq_area_ = wdg_box_create(column, LV_PCT(100), -1);
    eq_ = wdg_eq_graph_create(eq_area_, nullptr, 0, nullptr, 0);
    wdg_style_box(eq_, LV_PCT(100), LV_PCT(100), -1, 0, 0x2104, 4, 1);
    eq_->style().set_clip_corner(true).set_border_color(0xFFFF).set_border_opa(76);
    eq_->set_clickable(false);
    wdg_eq_graph_set_compact(eq_, true);
    wdg_eq_graph_set_curve_color(eq_, 0x24BE);
    wdg_eq_graph_set_line(eq_, false);
    wdg_eq_graph_set_fill_opa(eq_, 204);
    wdg_eq_graph_add_demo_bands(eq_, 4);
    wdg_eq_graph_add_hp(eq_, 23, 8);
    wdg_eq_graph_add_lp(eq_, 16000, 9);
}

void WdgInputStrip::build_pan_row(KObject* column) {
    pan_row_ = wdg_box_create(column, LV_PCT(100), LV_SIZE_CONTENT);
    pan_row_->set_clickable(false);
    // Set on the row, because the L and R labels below are given no style of their own.
    pan_row_->style().set_text_color(0xFFFF).set_text_font(kSmallFont);
    wdg_style_flex(pan_row_, KFLEX_ROW, KFLEX_CENTER, KFLEX_CENTER, KFLEX_CENTER, 2);
    new KLabel(pan_row_, QStringLiteral("L"));
    pan_ = wdg_pan_bar_create(pan_row_);
    wdg_style_box(pan_, LV_SIZE_CONTENT, LV_SIZE_CONTENT, 0, 0, 0, 0, 0);
    new KLabel(pan_row_, QStringLiteral("R"));
}

// The first call builds the panel even when on is false; later calls only change its visibility.
// From that first call on, body and panel both have a grow factor of 1 in the strip's row.
void WdgInputStrip::show_send_panel(bool on) {
    if (!sends_) {
        sends_ = wdg_send_panel_create(this);
        sends_->set_height(LV_PCT(100));
        sends_->set_flex_grow(1);
        body_->set_flex_grow(1);
    }
    sends_->setVisible(on);
}

// M is moved before S, so they arrive in the new holder in that order.
void WdgInputStrip::place_mute_solo(KObject* holder) {
    for (WdgButton* b : {mute_, solo_}) {
        // A button already in this holder is left alone, which keeps its place among its siblings
        // and its visibility.
        if (b->parentWidget() == holder) continue;
        b->setParent(holder);
        // Qt hides a widget when it gets a new parent, so a moved button would stay invisible
        // without this. It also shows one that was hidden before the move.
        b->show();
    }
}

WdgInputStrip* wdg_input_strip_create(QWidget* parent) { return new WdgInputStrip(parent); }

void wdg_input_strip_set_name(WdgInputStrip* strip, const char* text) { wdg_button_set_text(strip->name(), text); }
void wdg_input_strip_set_phantom(WdgInputStrip* strip, bool on) { wdg_set_lit(strip->phantom(), on); }
void wdg_input_strip_set_mute(WdgInputStrip* strip, bool on) { wdg_set_lit(strip->mute(), on); }
void wdg_input_strip_set_solo(WdgInputStrip* strip, bool on) { wdg_set_lit(strip->solo(), on); }
void wdg_input_strip_set_gate(WdgInputStrip* strip, bool on) { wdg_set_lit(strip->gate_lamp(), on); }
void wdg_input_strip_set_comp(WdgInputStrip* strip, bool on) { wdg_set_lit(strip->comp_lamp(), on); }

void wdg_input_strip_set_fader(WdgInputStrip* strip, float db) {
    // The fader takes the value first, because the readout is then filled from the fader and not
    // from db. In the other order it would show the previous value.
    wdg_fader_set_value(strip->fader(), db);
    wdg_level_label_show_fader(strip->level(), strip->fader());
}

void wdg_input_strip_set_gain(WdgInputStrip* strip, float db) {
    char text[32];
    // -12.34 gives "-12.3dB" on the second line. A number too long for the buffer is cut off by
    // snprintf, which still ends the text with a terminator.
    std::snprintf(text, sizeof text, "GAIN\n%.1fdB", double(db));
    strip->gain()->set_text(QString::fromUtf8(text));
}

void wdg_input_strip_set_pan(WdgInputStrip* strip, int pan) { wdg_pan_bar_set_value(strip->pan(), pan); }

void wdg_input_strip_show_second_meter(WdgInputStrip* strip, bool on) { strip->meter(1)->setVisible(on); }

void wdg_input_strip_show_send_panel(WdgInputStrip* strip, bool on) { strip->show_send_panel(on); }
