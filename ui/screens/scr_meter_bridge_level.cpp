/*
 * Reads a channel's meter byte from the store and turns it into dB, and dB into lit segments. AUX
 * and main readings also take in their fader value, while inputs and FX use the signed byte alone.
 */
#include "scr_meter_bridge_level.h"

#include <algorithm>
#include <cstdint>

#include "core/dc_store.h"
#include "core/meters.h"
#include "core/slot_address.h"
#include "core/slots.h"

namespace {

// Lowest dB of segments 1..12.
constexpr int SEGMENT_FLOOR[12] = {-30, -20, -10, -7, -4, -2, 0, 2, 4, 7, 10, 14};

uint8_t meter_byte(MeterRef ref) { return uint8_t(dc_get(uint16_t(ref.slot)) >> (8 * ref.byte)); }

}  // namespace

int scr_meter_segments(int db) {
    // Counts the floors reached: -5 dB passes -30, -20, -10 and -7, so 4 segments light.
    int segments = 0;
    while (segments < 12 && db >= SEGMENT_FLOOR[segments]) ++segments;
    return segments;
}

int scr_meter_bridge_level(int kind, int channel) {
    const MeterRef ref = meter_slot(kind, channel);
    // A channel without a meter slot reads -128, which lights no segment.
    if (ref.slot < 0) return -128;
    const uint8_t byte = meter_byte(ref);
    if (kind == KIND_INPUT && channel == DIGI_LEFT)
        return std::max(int8_t(byte), int8_t(meter_byte(meter_slot(kind, channel + 1))));
    if (kind != KIND_AUX) return int8_t(byte);
    const uint16_t fader = slot_of(kind, channel, CODE_FADER);
    return meter_level_db(byte, channel >= MAIN_L ? balanced_level(fader) : dc_get(fader));
}
