#pragma once
#include "wdg_strip_base.h"

class WdgButton;
class WdgFader;

// The fader strip of DCA, AUX, FX and main channels: name, MUTE, SOLO and a
// fader, with optional ENTER and OFF buttons and a dB readout. Default size
// 84 x 420. Codes: 1 ENTER, 2 OFF, 3 MUTE, 4 SOLO (short click), 5 fader
// (value changed).
enum : int { WDG_STRIP_ENTER = 1, WDG_STRIP_OFF, WDG_STRIP_MUTE, WDG_STRIP_SOLO, WDG_STRIP_FADER };

class WdgStrip : public WdgStripBase {
    Q_OBJECT
public:
    explicit WdgStrip(QWidget* parent);

    KLabel* name() const { return name_; }
    WdgButton* enter() const { return enter_; }  // null until added
    WdgButton* off() const { return off_; }      // null until added
    WdgButton* mute() const { return mute_; }
    WdgButton* solo() const { return solo_; }
    KObject* fader_area() const;  // the fader's parent
    WdgFader* fader() const { return fader_; }
    KLabel* level() const { return level_; }  // null until added

    // Each adds its child once.
    void add_enter();
    void add_off();
    void add_level();

private:
    WdgButton* add_button(const char* text, int scheme, bool checkable, int code);

    KLabel* name_;
    WdgButton* enter_ = nullptr;
    WdgButton* off_ = nullptr;
    WdgButton* mute_;
    WdgButton* solo_;
    WdgFader* fader_;
    KLabel* level_ = nullptr;
};

WdgStrip* wdg_strip_create(QWidget* parent);
void wdg_strip_add_enter(WdgStrip* strip);  // right after the name
void wdg_strip_add_off(WdgStrip* strip);    // right before MUTE
void wdg_strip_add_level(WdgStrip* strip);  // right after the fader, showing its value
// An empty name hides the name label.
void wdg_strip_set_name(WdgStrip* strip, const char* text);
void wdg_strip_set_name_fmt(WdgStrip* strip, const char* format, ...) __attribute__((format(printf, 2, 3)));
void wdg_strip_set_mute(WdgStrip* strip, bool on);
void wdg_strip_set_solo(WdgStrip* strip, bool on);
void wdg_strip_set_off(WdgStrip* strip, bool on);  // no effect without the OFF button
// The fader's value (dB) and the readout when there is one.
void wdg_strip_set_fader(WdgStrip* strip, float db);
