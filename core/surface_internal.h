#pragma once
#include <cstdint>

#include "slot_address.h"

// What the surface's own files share; not for use outside the surface.

constexpr int LAMP_PHONES = 6;
constexpr int LAMP_SCENE_FIRST = 88;  // scene keys 1..6 light 88..93
constexpr int SCENE_KEYS = 6;

// The channel that strip 0..13 of a layer controls; false for an unused strip.
bool surface_strip_channel(int layer, int strip, ChannelRef* ch);
// The strip of the current layer that controls a channel, or -1.
int surface_strip_of(int kind, int channel);
// Fader or key index 0..13 (strips of the current layer), 14 main L, 15 main R.
bool surface_fader_channel(int index, ChannelRef* ch);

void surface_key(uint16_t code);

// Type-99 frames: lamp words and motor-fader positions as (id, value) entries.
struct SurfaceFrame {
    uint8_t payload[62 * 4];  // at most 62 entries
    int entries = 0;
};
void surface_frame_add(SurfaceFrame& f, uint16_t id, uint16_t value);
void surface_frame_send(const SurfaceFrame& f);
constexpr int SURFACE_FRAME_MAX_ENTRIES = int(sizeof(SurfaceFrame::payload) / 4);

void lamps_clear();
void lamps_recompute_soon();
void motor_faders_clear();
void motor_fader_settle(int index);  // the surface reported this position itself
void scene_blink_stop();
void scene_lamps_off();  // every scene key lamp
