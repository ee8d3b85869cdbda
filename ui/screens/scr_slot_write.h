#pragma once
#include <cstdint>

class WdgFader;

// Writes of the screens' channel controls to the store, announced.

// An on/off slot: 0 becomes 1, any other value 0.
void scr_toggle_on(uint16_t slot);
// A fader slot: the fader's dB as the stored fader value.
void scr_store_fader(uint16_t slot, const WdgFader* fader);
