#include "core/slots.h"
#include "sim/sim_handlers.h"

namespace {

constexpr uint8_t TYPE_WRITE = 3;
constexpr uint8_t TYPE_READ = 6;

bool is_reset_command(uint16_t slot, uint16_t value) { return slot == SLOT_COMMAND && value == FACTORY_RESET_VALUE; }

// Everything back to factory state; every client learns of it through the
// current-scene slot, which makes the program read the whole device again.
void factory_reset(SimState& state, SimOutput& out) {
    sim_state_factory(state);
    sim_text_result(out, "RESET", true);
    SimEntryFrames(out, SimTarget::ALL, SIM_TYPE_CHANGED).add(SLOT_CURRENT_SCENE, state.values[SLOT_CURRENT_SCENE]);
}

}  // namespace

// Read request: 2-byte slot numbers; answered with (slot, value) entries.
void sim_on_read(SimState& state, const SimRx& rx, SimOutput& out) {
    SimEntryFrames reply(out, SimTarget::SENDER, TYPE_READ);
    for (int i = 0; i + 1 < rx.payload_len(); i += 2) {
        uint16_t slot = rx.be16(i);
        if (slot > SLOT_LAST) continue;
        if (is_meter_slot(slot)) out.meters_asked = true;
        reply.add(slot, state.values[slot]);
    }
}

// Write: store, echo the stored values, tell the other clients what changed.
void sim_on_write(SimState& state, const SimRx& rx, SimOutput& out) {
    bool reset = false;
    SimEntryFrames echo(out, SimTarget::SENDER, TYPE_WRITE);
    SimEntryFrames changes(out, SimTarget::OTHERS, SIM_TYPE_CHANGED);
    for (int i = 0; i < rx.entries(); ++i) {
        uint16_t slot, value;
        link_frame_entry(rx.frame, i, &slot, &value);
        if (slot > SLOT_LAST) continue;
        echo.add(slot, value);
        if (is_reset_command(slot, value)) {
            reset = true;
            continue;
        }
        if (state.values[slot] != value) changes.add(slot, value);
        state.values[slot] = value;
    }
    echo.flush();
    changes.flush();
    if (reset) factory_reset(state, out);
}

void sim_change(SimState& state, uint16_t slot, uint16_t value, SimOutput& out) {
    if (slot > SLOT_LAST) return;
    state.values[slot] = value;
    SimEntryFrames(out, SimTarget::ALL, SIM_TYPE_CHANGED).add(slot, value);
}
