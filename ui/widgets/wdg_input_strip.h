#pragma once
#include "wdg_strip_base.h"

class WdgButton;
class WdgEqGraph;
class WdgFader;
class WdgMeter;
class WdgPanBar;
class WdgSendPanel;

// The input channel overview strip: meters and fader on the left; name,
// gain with gate and compressor lamps, 48v / M / S, an EQ thumbnail, pan and
// the dB readout on the right; optionally the send overview beside them.
// Default size 140 x 272. Codes: 1 name, 2 M, 3 S, 4 48v (short click),
// 5 fader (value changed). The page reaches the meters, fader, EQ graph and
// pan bar directly, and shows, hides and sizes the parts per channel kind.
enum : int { WDG_INPUT_NAME = 1, WDG_INPUT_MUTE, WDG_INPUT_SOLO, WDG_INPUT_PHANTOM, WDG_INPUT_FADER };

class WdgInputStrip : public WdgStripBase {
    Q_OBJECT
public:
    explicit WdgInputStrip(QWidget* parent);

    KObject* body() const { return body_; }
    WdgMeter* meter(int i) const { return meters_[i]; }
    WdgFader* fader() const { return fader_; }
    WdgButton* name() const { return name_; }
    KObject* info_row() const { return info_; }
    KLabel* gain() const { return gain_; }
    KObject* lamps() const { return lamps_; }  // G and C with their lamps
    KLabel* gate_label() const { return gate_label_; }
    KObject* gate_lamp() const { return gate_; }
    KLabel* comp_label() const { return comp_label_; }
    KObject* comp_lamp() const { return comp_; }
    KObject* button_row() const { return buttons_; }
    WdgButton* phantom() const { return phantom_; }
    WdgButton* mute() const { return mute_; }
    WdgButton* solo() const { return solo_; }
    KObject* eq_area() const { return eq_area_; }
    WdgEqGraph* eq() const { return eq_; }
    KObject* pan_row() const { return pan_row_; }
    WdgPanBar* pan() const { return pan_; }
    KLabel* level() const { return level_; }
    WdgSendPanel* send_panel() const { return sends_; }  // null until first shown

    void show_send_panel(bool on);
    // M and S after what holder already has: the button row, or the lamp
    // block when a stereo strip hides the row.
    void place_mute_solo(KObject* holder);

private:
    void build_left(KObject* column);
    void build_right(KObject* column);
    void build_info_row(KObject* column);
    void build_eq(KObject* column);
    void build_pan_row(KObject* column);

    KObject* body_;
    WdgMeter* meters_[2];
    WdgFader* fader_;
    WdgButton* name_;
    KObject* info_;
    KLabel* gain_;
    KObject* lamps_;
    KLabel* gate_label_;
    KObject* gate_;
    KLabel* comp_label_;
    KObject* comp_;
    KObject* buttons_;
    WdgButton* phantom_;
    WdgButton* mute_;
    WdgButton* solo_;
    KObject* eq_area_;
    WdgEqGraph* eq_;
    KObject* pan_row_;
    WdgPanBar* pan_;
    KLabel* level_;
    WdgSendPanel* sends_ = nullptr;
};

WdgInputStrip* wdg_input_strip_create(QWidget* parent);
void wdg_input_strip_set_name(WdgInputStrip* strip, const char* text);
void wdg_input_strip_set_phantom(WdgInputStrip* strip, bool on);
void wdg_input_strip_set_mute(WdgInputStrip* strip, bool on);
void wdg_input_strip_set_solo(WdgInputStrip* strip, bool on);
void wdg_input_strip_set_gate(WdgInputStrip* strip, bool on);
void wdg_input_strip_set_comp(WdgInputStrip* strip, bool on);
// The fader's value (dB) and the readout.
void wdg_input_strip_set_fader(WdgInputStrip* strip, float db);
// "GAIN\n<db>dB" with one decimal.
void wdg_input_strip_set_gain(WdgInputStrip* strip, float db);
void wdg_input_strip_set_pan(WdgInputStrip* strip, int pan);  // -100..100
// The second meter is for stereo channels.
void wdg_input_strip_show_second_meter(WdgInputStrip* strip, bool on);
// Creates the send overview on first use; body and overview then share the width.
void wdg_input_strip_show_send_panel(WdgInputStrip* strip, bool on);
