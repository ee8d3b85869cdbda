/*
 * Translates a fader slot change into a tab and bar number and sets that bar. The hook is a plain
 * function, so the bar it serves is kept in a file-level pointer, and a later call replaces the
 * earlier bar.
 */
#include "scr_global_bar_level.h"

#include <QPointer>

#include "core/slot_info.h"
#include "scr_global_bar.h"
#include "scr_param_frame.h"
#include "values/val_types.h"

namespace {

// Becomes null by itself when the bar is destroyed, so the installed hook can outlive it.
QPointer<ScrGlobalBar> followed;

// The default -1 means no bar; set_level ignores it.
struct BarPlace {
    int tab = -1, bar = -1;
};

constexpr int kInTabs = 2;  // IN1-8, IN9-16
constexpr int kStFxTab = 2, kAuxTab = 3, kLrTab = 4;
constexpr int kTabBars = 8;

// ST-FX holds inputs 17, 19 and 21 around the two FX buses.
BarPlace stereo_input_place(int channel) {
    // Channels count from 0, so 18 is input 19. Bars 2 and 3 stay free for the FX buses.
    switch (channel) {
        case 16:
            return {kStFxTab, 0};
        case 18:
            return {kStFxTab, 1};
        case 20:
            return {kStFxTab, 4};
        default:
            return {};
    }
}

BarPlace place_of(int kind, int channel) {
    switch (kind) {
        case KIND_INPUT:
            // Input channel 11 gives tab 1, bar 3.
            if (channel < kInTabs * kTabBars) return {channel / kTabBars, channel % kTabBars};
            return stereo_input_place(channel);
        case KIND_FX:
            return {kStFxTab, 2 + channel};
        case KIND_AUX:
            if (channel < MAIN_L) return {kAuxTab, channel};
            return {kLrTab, channel - MAIN_L};
        default:
            return {};
    }
}

void level_changed(uint16_t slot, uint16_t value) {
    if (!followed || slot_type(slot) != VAL_TYPE_FADER) return;
    const SlotInfo info = slot_info(slot);
    const BarPlace at = place_of(info.kind, info.channel);
    followed->set_level(at.tab, at.bar, value);
}

}  // namespace

void scr_global_bar_follow_levels(ScrGlobalBar* bar) {
    followed = bar;
    scr_param_frame_follow_levels(&level_changed);
}
