#pragma once
class KObject;
class WdgFader;

// A strip's fader: filling its area (full width, taking the remaining height
// of the strip's column), transparent, 2 pixels of travel margin at both ends,
// centred in the area.
struct WdgStripFaderLook {
    const char* knob;  // resource path of the knob picture
    int font_px;       // white scale text of this size; 0 keeps the inherited text style
    bool show_labels;
    int tick_len;
    int tick_gap;  // < 0: from the knob width
    int x_offset;
};

// The area and its fader under strip; returns the fader, whose parent is the area.
WdgFader* wdg_strip_fader_create(KObject* strip, const WdgStripFaderLook& look);

inline constexpr const char* WDG_KNOB_SMALL = "0:res/common/img_slider_small.png";
inline constexpr const char* WDG_KNOB_SMALLEST = "0:res/common/img_slider_smallest.png";
