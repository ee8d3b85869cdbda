#pragma once
#include "ui/kit/kobject.h"

// A parameter tile of the editors: a title row over a value box. While the
// tile is pressed or checked it turns orange, the title black and the value
// box green; the children follow the tile on its pressed, released and
// value-changed events (a selection group sends value-changed when it checks
// or unchecks a member). Default size 100 x 60. UI thread only.
class WdgParamTile : public KObject {
    Q_OBJECT
public:
    explicit WdgParamTile(QWidget* parent);

    KLabel* title() const { return title_; }
    KObject* value_box() const { return value_box_; }
    KLabel* value() const { return value_; }
    KLabel* badge() const { return badge_; }  // null until first set
    KLabel* tag() const { return tag_; }      // null until first set

    void set_badge(bool on);
    void set_tag(const char* text);

private:
    void mirror_state();

    KObject* title_row_;
    KLabel* title_;
    KObject* value_box_;
    KLabel* value_;
    KLabel* badge_ = nullptr;
    KLabel* tag_ = nullptr;
};

WdgParamTile* wdg_param_tile_create(QWidget* parent);
void wdg_param_tile_set_title(WdgParamTile* tile, const char* text);
// An empty text hides the value label; the value box stays.
void wdg_param_tile_set_value(WdgParamTile* tile, const char* text);
// The "P" badge at the top right, created on first use.
void wdg_param_tile_set_badge(WdgParamTile* tile, bool on);
// The tag at the top left of the value box; null or "" hides it.
void wdg_param_tile_set_tag(WdgParamTile* tile, const char* text);
