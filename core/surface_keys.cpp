// What the surface's keys do.
#include <cstdio>

#include "channel_links.h"
#include "dc_store.h"
#include "media/media.h"
#include "panel_lock.h"
#include "scene_store.h"
#include "slots.h"
#include "surface.h"
#include "surface_internal.h"

namespace {

constexpr uint16_t KEY_HELD = 0x8000;
constexpr int KEY_SELECT = 1;  // 1..14 strips, 15 main L, 16 main R
constexpr int KEY_MUTE = 17;   // 17..32 likewise
constexpr int KEY_SOLO = 33;   // 33..48 likewise
constexpr int KEY_LAYER = 49;  // 49..53
constexpr int KEY_SCENE = 54;  // 54..59
constexpr int KEYS_PER_GROUP = 16;
constexpr int LAYER_KEYS = 5;
constexpr int MEDIA_PLAYING = 2;
constexpr int MEDIA_MODE_DISK = 2;

// The channels the all-channel keys address; DIGI's right half follows its left half.
constexpr struct {
    ChannelKind kind;
    int count;
} all_channels[] = {{KIND_INPUT, DIGI_LEFT + 1}, {KIND_AUX, AUX_COUNT}, {KIND_FX, FX_COUNT}};

// Calls write(kind, channel) for 25 inputs, 10 AUX channels including main L and R, and 2 FX. DCA
// channels and groups are not listed, so the all-channel keys leave them alone.
template <typename Write>
void for_all_channels(Write write) {
    for (const auto& group : all_channels)
        for (int c = 0; c < group.count; ++c) write(group.kind, c);
}

bool in_group(int k, int first, int count) { return k >= first && k < first + count; }

void select_key(int index) {
    ChannelRef ch;
    if (!surface_fader_channel(index, &ch)) return;
    // Without the hook the view is VIEW_OTHER, so the key opens the editor.
    SurfaceShown shown = surface_hooks.shown ? surface_hooks.shown() : SurfaceShown{};
    bool editing = shown.view == VIEW_EDITOR && shown.kind == ch.kind && shown.channel == ch.channel;
    // A select key toggles: pressed for the channel already in the editor, it goes back to the
    // page of that channel.
    if (editing && surface_hooks.open_channel_page)
        surface_hooks.open_channel_page(position_of(ch.kind, ch.channel));
    else if (!editing && surface_hooks.open_editor)
        surface_hooks.open_editor(ch.kind, ch.channel);
    lamps_refresh_all();
}

void mute_key(int index) {
    ChannelRef ch;
    if (!surface_fader_channel(index, &ch)) return;
    uint16_t slot = slot_of(ch.kind, ch.channel, CODE_ON);
    // Any value other than 0 counts as on and becomes 0.
    dc_set_notify(slot, dc_get(slot) == 0 ? 1 : 0);
}

void solo_key(int index) {
    ChannelRef ch;
    if (!surface_fader_channel(index, &ch)) return;
    solo_set(ch.kind, ch.channel, !solo_active(ch.kind, ch.channel));
}

void layer_key(int layer) {
    // The strip lookups read scr_current_bank, so it changes before the page, lamps and faders are
    // brought up to date.
    scr_current_bank = layer;
    if (surface_hooks.open_channel_page) surface_hooks.open_channel_page(-1);
    lamps_refresh_all();
    faders_refresh_all();
}

// A scene key that starts its call or save blinks until the device is done.
void scene_key(int index, bool (*start)(int)) {
    // A missing hook or a refused start ends here, because surface_key() ignores all keys while
    // the blinking runs.
    if (!start || !start(index)) return;
    scene_blink_start(index);
    scene_lamps_off();
}

void open_player(int mode) {
    if (surface_hooks.open_player) surface_hooks.open_player(mode);
    lamps_refresh_all();
}

// Pinned: hides and unpins. Otherwise (hidden, or shown by the encoder): pins.
void toggle_phones_popup() {
    if (!surface_hooks.phones_popup_pin) return;
    // Without the pinned hook the popup counts as not pinned, so the key pins it.
    const bool pin = !(surface_hooks.phones_popup_pinned && surface_hooks.phones_popup_pinned());
    lamp_set(LAMP_PHONES, pin);
    surface_hooks.phones_popup_pin(pin);
}

// Takes the key codes left over after the groups in surface_key(); unknown codes do nothing.
void function_key(int k) {
    switch (k) {
        case 60:
            return for_all_channels([](int kind, int c) { solo_set(kind, c, false); });
        case 61:
        case 64:
            // Key 61 writes 0 and key 64 writes 1 to the on slot of each channel, whatever it held
            // before.
            return for_all_channels(
                [k](int kind, int c) { dc_set_notify(slot_of(kind, c, CODE_ON), uint16_t(k == 64 ? 1 : 0)); });
        case 63:
            if (surface_hooks.force_lock) surface_hooks.force_lock();
            return lamps_compute(LAMPS_UPDATE);
        case 66:
            return media_state() == MEDIA_PLAYING ? media_pause() : media_play();
        case 67:
            return media_previous();
        case 68:
            return media_next();
        case 69:
            return open_player(2);
        case 70:
            // Mode 5 of the player opens only while the media runs in disk mode.
            if (media_mode() == MEDIA_MODE_DISK) open_player(5);
            return;
        case 71:
            return open_player(6);
        case 74:
            return toggle_phones_popup();
        case 75:
            if (surface_hooks.open_settings) surface_hooks.open_settings();
            return lamps_refresh_all();
        default:
            return;
    }
}

}  // namespace

// Sorts a key code into its group and passes on the index within the group. The checks come first:
// blinking and the panel lock stop every key, the scene key lock stops only scene keys, pressed or
// held.
void surface_key(uint16_t code) {
    if (scene_blink_running() || panel_locked) return;
    // The top bit tells a held key from a press: 0x8036 is key 54, the first scene key, held.
    int k = code & ~KEY_HELD;
    bool scene = in_group(k, KEY_SCENE, SCENE_KEYS);
    if (scene && scene_key_lock) {
        std::printf("scene key is locked!\n");
        return;
    }
    if (code & KEY_HELD) {
        // Holding has a meaning only for scene keys, where it saves instead of calls; other held
        // keys are ignored.
        if (!scene) return;
        scene_key(k - KEY_SCENE, surface_hooks.scene_store);
        std::printf("save scene %d\n", k - KEY_SCENE + 1);
        return;
    }
    // Within a group, indices 0..13 are strips and 14 and 15 the main faders: key 32 is mute index
    // 15, main R.
    if (in_group(k, KEY_SELECT, KEYS_PER_GROUP)) return select_key(k - KEY_SELECT);
    if (in_group(k, KEY_MUTE, KEYS_PER_GROUP)) return mute_key(k - KEY_MUTE);
    if (in_group(k, KEY_SOLO, KEYS_PER_GROUP)) return solo_key(k - KEY_SOLO);
    if (in_group(k, KEY_LAYER, LAYER_KEYS)) return layer_key(k - KEY_LAYER);
    if (scene) return scene_key(k - KEY_SCENE, surface_hooks.scene_call);
    function_key(k);
}
