// Which channel each strip of the surface controls in each layer.
#include "slot_info.h"
#include "slots.h"
#include "surface.h"
#include "surface_internal.h"

int scr_current_bank = 0;

namespace {

constexpr ChannelRef NO_CHANNEL{KIND_SYSTEM, 0};

// Layer 2 names inputs the mixer does not have; those strips stay unused.
constexpr ChannelRef layer_two[] = {{KIND_INPUT, 28}, {KIND_INPUT, 30}, {KIND_FX, 0},    {KIND_FX, 1},
                                    {KIND_FX, 2},     {KIND_FX, 3},     {KIND_INPUT, 32}};
constexpr int LAYER_TWO_STRIPS = int(sizeof layer_two / sizeof layer_two[0]);

ChannelRef strip_target(int layer, int strip) {
    switch (layer) {
        case 0:
            return {KIND_INPUT, uint8_t(strip)};
        case 1:
            // Strips 12 and 13 come out as inputs 26 and 27, which channel_exists() turns down, so
            // they stay unused.
            return {KIND_INPUT, uint8_t(14 + strip)};
        case 2:
            return strip < LAYER_TWO_STRIPS ? layer_two[strip] : NO_CHANNEL;
        case 3:
            // Strips 8 and 9 are main L and R; from strip 10 on there is no AUX channel.
            return {KIND_AUX, uint8_t(strip)};
        default:
            return NO_CHANNEL;
    }
}

bool channel_exists(ChannelRef ch) {
    switch (ch.kind) {
        case KIND_INPUT:
            return ch.channel < INPUT_COUNT;
        case KIND_FX:
            return ch.channel < FX_COUNT;
        case KIND_AUX:
            return ch.channel < AUX_COUNT;
        default:
            return false;
    }
}

}  // namespace

// Writes *ch only when it returns true.
bool surface_strip_channel(int layer, int strip, ChannelRef* ch) {
    if (strip < 0 || strip >= SURFACE_STRIPS) return false;
    ChannelRef target = strip_target(layer, strip);
    if (!channel_exists(target)) return false;
    *ch = target;
    return true;
}

// The answer holds for the current layer only and changes with scr_current_bank.
int surface_strip_of(int kind, int channel) {
    for (int strip = 0; strip < SURFACE_STRIPS; ++strip) {
        ChannelRef ch;
        if (surface_strip_channel(scr_current_bank, strip, &ch) && ch.kind == kind && ch.channel == channel)
            return strip;
    }
    return -1;
}

bool surface_fader_channel(int index, ChannelRef* ch) {
    // The main faders work in every layer, even one whose strips are all unused.
    if (index == FADER_MAIN_L || index == FADER_MAIN_R) {
        *ch = {KIND_AUX, uint8_t(index == FADER_MAIN_L ? MAIN_L : MAIN_R)};
        return true;
    }
    return surface_strip_channel(scr_current_bank, index, ch);
}

int surface_fader_index(uint16_t slot) {
    SlotInfo info = slot_info(slot);
    // Sorts out slots that hold no fader level before the strips are searched.
    if (info.type != 15) return -1;
    // Tested before the strips, because layer 3 also has main L and R on strips 8 and 9; they
    // report as 14 and 15 in every layer.
    if (slot == SLOT_MAIN_L_FADER) return FADER_MAIN_L;
    if (slot == SLOT_MAIN_R_FADER) return FADER_MAIN_R;
    int strip = surface_strip_of(info.kind, info.channel);
    // Confirms that the slot is the fader slot of the channel found on the strip.
    return strip >= 0 && slot_of(info.kind, info.channel, CODE_FADER) == slot ? strip : -1;
}
