#pragma once
#include <cstdint>

class WdgStrip;

// A fader strip of an editor's fader view tied to one channel: MUTE and OFF
// toggle the channel's on slot, SOLO sets its solo and the slider writes its
// fader. The echo of the strip's own slider write does not move the slider.
struct ScrEditStrip {
    WdgStrip* strip = nullptr;
    int kind = 0, channel = 0;
    bool own_write = false;
};

// Sends strip's actions to the channel that s holds then.
void scr_edit_strip_attach(ScrEditStrip* s, WdgStrip* strip);
// Shows slot when it is the channel's fader, on (MUTE lit at 0) or solo slot;
// false for any other slot.
bool scr_edit_strip_param(ScrEditStrip* s, uint16_t slot, uint16_t value);
