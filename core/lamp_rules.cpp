// Which lamps the store and the shown screen light.
#include "channel_links.h"
#include "dc_store.h"
#include "panel_lock.h"
#include "slots.h"
#include "surface.h"
#include "surface_internal.h"

namespace {

constexpr int LAMP_PLAYER = 3;
constexpr int LAMP_SETTINGS = 7;
constexpr int LAMP_STRIP_SELECT = 35;  // strip i: select, solo, mute at 35 + 3i ..
constexpr int LAMP_MAIN_L_SELECT = 77;
constexpr int LAMP_MAIN_R_SELECT = 80;
constexpr int LAMP_LAYER_KEY = 83;
constexpr int LAMP_LOCKED = 123;

// Unused entries of lamps are 0, which is itself a valid lamp number, so loops must stop at count.
struct LayerColours {
    int count;
    int lamps[6];
};
// The row is the layer number. Row 3 joins the lamps of rows 0 and 2, and row 4 those of rows 1
// and 2.
constexpr LayerColours layer_colours[5] = {
    {3, {102, 96, 99}},
    {3, {101, 95, 98}},
    {3, {100, 94, 97}},
    {6, {102, 96, 99, 100, 94, 97}},
    {6, {101, 95, 98, 100, 94, 97}},
};

// Full mode marks the lamp's word for sending even if the lamp keeps its state; update mode marks
// it only on a change.
void light(LampMode mode, int bit, bool on) {
    if (mode == LAMPS_FULL)
        lamp_set(bit, on);
    else
        lamp_update(bit, on);
}

// Mute of strip 2 is 35 + 6 + 2 = 43.
int strip_lamp(int strip, int which) { return LAMP_STRIP_SELECT + 3 * strip + which; }

// The select (or page) lamp of what the root host shows, or -1.
int shown_lamp() {
    SurfaceShown shown = surface_hooks.shown ? surface_hooks.shown() : SurfaceShown{};
    switch (shown.view) {
        case VIEW_EDITOR: {
            // The main channels have select lamps of their own, so they are tested before the
            // strip lookup.
            if (shown.kind == KIND_AUX && shown.channel == MAIN_L) return LAMP_MAIN_L_SELECT;
            if (shown.kind == KIND_AUX && shown.channel == MAIN_R) return LAMP_MAIN_R_SELECT;
            int strip = surface_strip_of(shown.kind, shown.channel);
            return strip >= 0 ? strip_lamp(strip, 0) : -1;
        }
        case VIEW_SETTINGS:
            return LAMP_SETTINGS;
        case VIEW_PLAYER:
            return LAMP_PLAYER;
        default:
            return -1;
    }
}

// Solo at lamp 'first', mute at first + 1.
void channel_lamps(LampMode mode, ChannelRef ch, int first) {
    light(mode, first, solo_active(ch.kind, ch.channel));
    light(mode, first + 1, dc_get(slot_of(ch.kind, ch.channel, CODE_ON)) == 0);
}

}  // namespace

void lamps_compute(LampMode mode) {
    int select = panel_locked ? LAMP_LOCKED : shown_lamp();
    // Select, scene and layer lamps are only switched on in this function. An old one goes dark
    // when lamps_refresh_all zeroes the words beforehand.
    if (select >= 0) light(mode, select, true);

    light(mode, LAMP_PHONES, surface_hooks.phones_popup_shown && surface_hooks.phones_popup_shown());

    uint16_t scene = dc_get(SLOT_CURRENT_SCENE);
    // Scene 0 or a scene beyond the keys lights no key.
    if (scene >= 1 && scene <= SCENE_KEYS) light(mode, LAMP_SCENE_FIRST + scene - 1, true);

    int layer = scr_current_bank;
    if (layer >= 0 && layer < 5) {
        light(mode, LAMP_LAYER_KEY + layer, true);
        for (int i = 0; i < layer_colours[layer].count; ++i) light(mode, layer_colours[layer].lamps[i], true);
    }

    for (int strip = 0; strip < SURFACE_STRIPS; ++strip) {
        ChannelRef ch;
        // A strip without a channel on this layer keeps its solo and mute lamps as they are.
        if (surface_strip_channel(layer, strip, &ch)) channel_lamps(mode, ch, strip_lamp(strip, 1));
    }
    channel_lamps(mode, {KIND_AUX, MAIN_L}, LAMP_MAIN_L_SELECT + 1);
    channel_lamps(mode, {KIND_AUX, MAIN_R}, LAMP_MAIN_R_SELECT + 1);
}
