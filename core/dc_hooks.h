#pragma once
#include <cstdint>

// What the store tells the layers above it. Every hook may be null; the
// surface and the UI fill them in. Called on the UI thread only.
struct DcHooks {
    // The visible page's on_param_changed; flag 0 = local or read, 1 = changed on the device.
    void (*page_param_changed)(uint16_t slot, uint16_t value, int flag) = nullptr;
    // The global bar's mini-bar, for slots of value type 15.
    void (*global_bar_level)(uint16_t slot, uint16_t value) = nullptr;
    // A channel slot of kind 1..3 was stored while lamps are driven.
    void (*lamps_recompute_soon)() = nullptr;
    // A fader slot (type 15) was written while the surface is taken over.
    void (*fader_follow)(uint16_t slot, uint16_t value) = nullptr;
    // Meter reads wait while a scene call is pending or the panel is locked.
    bool (*scene_call_pending)() = nullptr;
    bool (*panel_locked)() = nullptr;
};

extern DcHooks dc_hooks;
