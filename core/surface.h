#pragma once
#include <cstdint>

// The device's control surface: lamps, motor faders, keys, faders and encoders.
// UI thread only; the timers run from core_timers_run().

constexpr int LAMP_COUNT = 126;
constexpr int LAMP_WORDS = 8;
constexpr int MOTOR_FADER_COUNT = 51;
constexpr int SURFACE_STRIPS = 14;
constexpr int FADER_MAIN_L = 14;
constexpr int FADER_MAIN_R = 15;

extern int scr_current_bank;  // the surface layer, 0..5

// What the root host shows, as far as the surface cares. For an editor, kind is
// the edited channel's kind (1 input editor, 2 FX editor, 3 output editor).
enum SurfaceView : uint8_t { VIEW_OTHER, VIEW_EDITOR, VIEW_SETTINGS, VIEW_PLAYER };
struct SurfaceShown {
    SurfaceView view = VIEW_OTHER;
    uint8_t kind = 0;
    uint8_t channel = 0;
};

// Screen actions of the surface, filled in by the UI. Every hook may be null;
// an absent hook skips its action. The lock state is panel_locked (panel_lock.h)
// and the shown page core_ui_hooks.page_exists (ui_hooks.h).
struct SurfaceHooks {
    SurfaceShown (*shown)() = nullptr;
    void (*page_encoder)(int encoder, int step) = nullptr;  // the visible page's on_encoder
    void (*open_channel_page)(int position) = nullptr;      // -1: the bank numbered like the layer
    void (*open_editor)(int kind, int channel) = nullptr;
    void (*open_player)(int mode) = nullptr;
    void (*open_settings)() = nullptr;
    bool (*phones_popup_shown)() = nullptr;
    void (*phones_popup_show)() = nullptr;  // the level encoder: shown, hides by itself
    bool (*phones_popup_pinned)() = nullptr;
    void (*phones_popup_pin)(bool pin) = nullptr;  // the headphone key: pinned and shown, or hidden
    void (*phones_step)(int delta) = nullptr;      // steps the headphone level (val_step_and_store)
    bool (*scene_call)(int index) = nullptr;       // scene index 0..5; true when the call started
    bool (*scene_store)(int index) = nullptr;      // true when the save started
    void (*force_lock)() = nullptr;                // the lock screen's forced lock
};
extern SurfaceHooks surface_hooks;

int surface_fader_index(uint16_t slot);  // motor-fader index or -1
void lamp_set(int bit, bool on);
void lamp_update(int bit, bool on);
bool lamp_is_on(int bit);
enum LampMode { LAMPS_FULL, LAMPS_UPDATE };
void lamps_compute(LampMode mode);
void lamps_refresh_all();
void faders_refresh_all();
void surface_init();  // clears lamps and faders; installs the store's surface hooks

// From the service: the 20 ms fader sender, received events (type 96) and fader
// acknowledgements (type 99), and change frames of fader slots while taken over.
void surface_send_faders();
bool surface_faders_pending();
void surface_on_events(const uint8_t* frame, int len);
void surface_on_fader_ack(const uint8_t* frame, int len);
void surface_follow_fader(uint16_t slot, uint16_t value);

// Scene key blinking: started by a scene key that starts a call or save.
void scene_blink_start(int key);
bool scene_blink_running();
