/*
 * Builds a channel's label in one static buffer. The display name is the stored name when there is
 * one, and otherwise the default made from the kind and the channel number.
 */
#include "channel_names.h"

#include <cstdio>

#include "dc_store.h"
#include "slot_address.h"
#include "slot_info.h"
#include "slots.h"

namespace {
char name_buffer[DC_NAME_SIZE];
}

const char* channel_default_name(int kind, int channel) {
    const char* fixed = nullptr;
    const char* pattern = nullptr;
    switch (kind) {
        case KIND_INPUT:
            fixed = channel == DIGI_LEFT ? "DIGI" : nullptr, pattern = "CH%d";
            break;
        case KIND_FX:
            pattern = "FX%d";
            break;
        case KIND_AUX:
            fixed = channel == MAIN_L ? "LEFT" : channel == MAIN_R ? "RIGHT" : nullptr, pattern = "AUX%d";
            break;
        case KIND_DCA:
            pattern = "DCA%d";
            break;
        default:
            // A kind without names gets an empty label; leaving both pointers null would hand
            // snprintf a null format.
            fixed = "";
            break;
    }
    // Numbers shown count from 1, so input 0 reads "CH1"; text longer than the buffer is cut to
    // fit.
    if (fixed)
        std::snprintf(name_buffer, sizeof name_buffer, "%s", fixed);
    else
        std::snprintf(name_buffer, sizeof name_buffer, pattern, channel + 1);
    return name_buffer;
}

const char* channel_display_name(int kind, int channel) {
    const char* stored = dc_channel_name(position_of(kind, channel));
    if (kind >= KIND_INPUT && kind <= KIND_DCA && stored[0]) {
        std::snprintf(name_buffer, sizeof name_buffer, "%s", stored);
        return name_buffer;
    }
    return channel_default_name(kind, channel);
}
