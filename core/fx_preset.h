#pragma once
#include <cstdint>

// Effect type choice of an FX bus: button n (1..16) of bus fx (0, 1).

struct FxPreset {
    uint16_t type;  // stored effect type: 1..16 on FX 1, 17..32 on FX 2
    uint16_t param1, param2;
};

// The preset held for button n, with its type in the bus's bank.
FxPreset fx_preset(int fx, int n);
// Sends the selection at once and stores the preset's type and parameters
// locally, announcing each; the device loads the same preset itself. Returns
// the preset; n outside 1..16 or fx outside 0..1 changes nothing.
FxPreset fx_choose(int fx, int n);
