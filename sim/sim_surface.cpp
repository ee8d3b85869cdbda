#include "sim/sim_handlers.h"

// The control surface: events the device reports (type 96) and what the
// program drives (type 99): motor-fader positions, acknowledged as received,
// and lamp words, kept for a look.

namespace {

constexpr uint8_t TYPE_SURFACE_EVENT = 96;
constexpr uint8_t TYPE_SURFACE_OUT = 99;
constexpr uint16_t FADER_FIRST = 104, FADER_LAST = 154;
constexpr uint16_t LAMP_FIRST = 157;

}  // namespace

void sim_on_surface_out(SimState& state, const SimRx& rx, SimOutput& out) {
    SimEntryFrames ack(out, SimTarget::SENDER, TYPE_SURFACE_OUT);
    for (int i = 0; i < rx.entries(); ++i) {
        uint16_t id, value;
        link_frame_entry(rx.frame, i, &id, &value);
        if (id >= FADER_FIRST && id <= FADER_LAST) ack.add(id, value);
        if (id >= LAMP_FIRST && id < LAMP_FIRST + SIM_LAMP_WORDS) state.lamps[size_t(id - LAMP_FIRST)] = value;
    }
}

void sim_surface_event(uint16_t id, uint16_t value, SimOutput& out) {
    SimEntryFrames(out, SimTarget::ALL, TYPE_SURFACE_EVENT).add(id, value);
}

std::vector<int> sim_lamps_on(const SimState& state) {
    std::vector<int> on;
    for (int b = 0; b < SIM_LAMP_WORDS * 16; ++b)
        if (state.lamps[size_t(b / 16)] >> (b % 16) & 1) on.push_back(b);
    return on;
}
