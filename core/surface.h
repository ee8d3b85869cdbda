#pragma once
#include <cstdint>

// The device's control surface: lamps, motor faders, keys, faders and encoders.

constexpr int LAMP_COUNT = 126;
constexpr int MOTOR_FADER_COUNT = 51;

extern int scr_current_bank;  // the surface layer, 0..5

int surface_fader_index(uint16_t slot);  // motor-fader index or -1
void lamp_set(int bit, bool on);
void lamp_update(int bit, bool on);
enum LampMode { LAMPS_FULL, LAMPS_UPDATE };
void lamps_compute(LampMode mode);
void lamps_refresh_all();
void faders_refresh_all();
void surface_init();  // clears lamps and faders; installs the store's surface hooks

// From the service: the 20 ms fader sender, received events (type 96) and fader
// acknowledgements (type 99), and change frames of fader slots while taken over.
void surface_send_faders();
void surface_on_events(const uint8_t* frame, int len);
void surface_on_fader_ack(const uint8_t* frame, int len);
void surface_follow_fader(uint16_t slot, uint16_t value);

// Scene key blinking: started by a scene key that starts a call or save.
void scene_blink_start(int key);
bool scene_blink_running();
