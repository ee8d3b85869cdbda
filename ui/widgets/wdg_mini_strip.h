#pragma once
#include "wdg_strip_base.h"

class WdgButton;
class WdgFader;

// The compact fader strip: name button, M and S side by side, fader.
// Default size 76 x 274. Codes: 1 name, 2 M, 3 S (short click), 4 fader
// (value changed).
enum : int { WDG_MINI_NAME = 1, WDG_MINI_MUTE, WDG_MINI_SOLO, WDG_MINI_FADER };

class WdgMiniStrip : public WdgStripBase {
    Q_OBJECT
public:
    explicit WdgMiniStrip(QWidget* parent);

    WdgButton* name() const { return name_; }
    WdgButton* mute() const { return mute_; }
    WdgButton* solo() const { return solo_; }
    WdgFader* fader() const { return fader_; }

private:
    WdgButton* name_;
    WdgButton* mute_;
    WdgButton* solo_;
    WdgFader* fader_;
};

WdgMiniStrip* wdg_mini_strip_create(QWidget* parent);
void wdg_mini_strip_set_name(WdgMiniStrip* strip, const char* text);
void wdg_mini_strip_set_mute(WdgMiniStrip* strip, bool on);
void wdg_mini_strip_set_solo(WdgMiniStrip* strip, bool on);
void wdg_mini_strip_set_fader(WdgMiniStrip* strip, float db);
