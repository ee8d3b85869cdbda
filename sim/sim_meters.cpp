#include <algorithm>
#include <cstdint>
#include <vector>

#include "core/level_bits.h"
#include "core/meters.h"
#include "core/slot_address.h"
#include "sim/sim_handlers.h"

// Meters: each input's source wanders slowly around -18 dBFS unless it is
// held at a level (the signal command); a bus shows its loudest feed (an
// unmuted input through its send, or through fader and route for the main
// bus). Muted channels show -128. Bytes are levels before the channel's own
// fader, as the program adds that itself.

namespace {

constexpr int SILENT = -128;
constexpr int SIGNAL_LOW = -30, SIGNAL_HIGH = -8;
constexpr int CODE_IN_AUX_SEND = 13;  // AUX 0..7: codes 13..20
constexpr int CODE_IN_MAIN_L = 21;    // main R: 22
constexpr int CODE_IN_FX_SEND = 25;   // FX 0..1: codes 25, 26

void wander(SimState& state) {
    for (size_t i = 0; i < state.input_signal.size(); ++i) {
        int8_t& level = state.input_signal[i];
        int step = int(state.noise() % 5) - 2;  // drawn for held ones too: the others move as before
        if (!state.signal_held[i]) level = int8_t(std::clamp(level + step, SIGNAL_LOW, SIGNAL_HIGH));
    }
}

uint16_t value_of(const SimState& state, int kind, int channel, int code) {
    return state.values[slot_of(kind, channel, code)];
}

bool is_on(const SimState& state, int kind, int channel) { return value_of(state, kind, channel, CODE_ON) != 0; }

// Adds the dB of one level word to gain; false when the word is off or at -inf.
bool add_gain(uint16_t level, int& gain) {
    if (!send_active(level)) return false;
    gain += ((level & LEVEL_MASK) - LEVEL_UNITY) / 10;
    return true;
}

// The gain from input i into a bus, or false when the input does not feed it.
bool feed_gain(const SimState& state, int kind, int bus, int i, int& gain) {
    gain = 0;
    if (kind == KIND_FX) return add_gain(value_of(state, KIND_INPUT, i, CODE_IN_FX_SEND + bus), gain);
    if (bus < MAIN_L) return add_gain(value_of(state, KIND_INPUT, i, CODE_IN_AUX_SEND + bus), gain);
    return add_gain(value_of(state, KIND_INPUT, i, CODE_IN_FADER), gain) &&
           add_gain(value_of(state, KIND_INPUT, i, CODE_IN_MAIN_L + bus - MAIN_L), gain);
}

int channel_level(const SimState& state, int kind, int channel) {
    if (!is_on(state, kind, channel)) return SILENT;
    if (kind == KIND_INPUT) return state.input_signal[size_t(channel)];
    int loudest = SILENT;
    for (int i = 0; i < INPUT_COUNT; ++i) {
        int gain;
        if (is_on(state, KIND_INPUT, i) && feed_gain(state, kind, channel, i, gain))
            loudest = std::max(loudest, state.input_signal[size_t(i)] + gain);
    }
    return std::min(loudest, 0);
}

void put_meter(SimState& state, MeterRef meter, int level, std::vector<uint16_t>& slots) {
    uint16_t& word = state.values[size_t(meter.slot)];
    const int shift = meter.byte ? 8 : 0;
    word = uint16_t((word & ~(0xFF << shift)) | (uint8_t(int8_t(level)) << shift));
    if (slots.empty() || slots.back() != meter.slot) slots.push_back(uint16_t(meter.slot));
}

}  // namespace

void sim_signal_hold(SimState& state, int input, int db) {
    if (input < 0 || input >= INPUT_COUNT) return;
    state.input_signal[size_t(input)] = int8_t(std::clamp(db, int(INT8_MIN), int(INT8_MAX)));
    state.signal_held[size_t(input)] = true;
}

void sim_signal_release(SimState& state, int input) {
    if (input < 0 || input >= INPUT_COUNT) return;
    int8_t& level = state.input_signal[size_t(input)];
    level = int8_t(std::clamp(int(level), SIGNAL_LOW, SIGNAL_HIGH));
    state.signal_held[size_t(input)] = false;
}

void sim_meters_step(SimState& state, SimOutput& out) {
    static constexpr struct {
        int kind, count;
    } METERED[] = {{KIND_INPUT, INPUT_COUNT}, {KIND_FX, FX_COUNT}, {KIND_AUX, AUX_COUNT}};
    wander(state);
    std::vector<uint16_t> slots;
    for (const auto& group : METERED)
        for (int c = 0; c < group.count; ++c)
            put_meter(state, meter_slot(group.kind, c), channel_level(state, group.kind, c), slots);
    SimEntryFrames changes(out, SimTarget::METER_CLIENTS, SIM_TYPE_CHANGED);
    for (uint16_t slot : slots) changes.add(slot, state.values[slot]);
}
