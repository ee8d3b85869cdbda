/*
 * Serves reads and writes of scene and channel names. Each handler looks up the stored string by
 * payload byte 0, then either replies with it or replaces it and confirms. An index out of range
 * changes nothing and gets no reply.
 */
#include "sim/sim_handlers.h"

namespace {

constexpr uint8_t TYPE_SCENE_NAME = 4;
constexpr uint8_t TYPE_SCENE_NAME_WRITE = 16;
constexpr uint8_t TYPE_CHANNEL_NAME = 46;
constexpr uint8_t TYPE_CHANNEL_NAME_WRITE = 47;

// The name selected by payload byte 0, or nullptr: scenes 1..16, positions 0..59.
std::string* scene_name(SimState& state, const SimRx& rx) {
    // Scene numbers start at 1, so number 1 selects scenes[0] and 0 is refused.
    int n = rx.byte(0);
    return n >= 1 && n <= DC_SCENE_COUNT ? &state.scenes[size_t(n - 1)].name : nullptr;
}

// Positions count from 0, unlike scene numbers.
std::string* channel_name(SimState& state, const SimRx& rx) {
    int q = rx.byte(0);
    return q >= 0 && q < DC_NAME_COUNT ? &state.channel_names[size_t(q)] : nullptr;
}

void reply_name(const SimRx& rx, uint8_t type, const std::string& name, SimOutput& out) {
    // The index is echoed ahead of the text, so the reply says which name it carries.
    SimPayload p = {uint8_t(rx.byte(0))};
    sim_put_text(p, name, DC_NAME_MAX);
    sim_send(out, SimTarget::SENDER, type, p);
}

void store_name(const SimRx& rx, uint8_t type, std::string& name, SimOutput& out) {
    // The text starts behind the index byte. The confirmation repeats only the index, not the
    // stored name.
    name = rx.text(1, DC_NAME_MAX);
    sim_send(out, SimTarget::SENDER, type, {uint8_t(rx.byte(0))});
}

}  // namespace

void sim_on_scene_name_read(SimState& state, const SimRx& rx, SimOutput& out) {
    if (std::string* name = scene_name(state, rx)) reply_name(rx, TYPE_SCENE_NAME, *name, out);
}

void sim_on_scene_name_write(SimState& state, const SimRx& rx, SimOutput& out) {
    if (std::string* name = scene_name(state, rx)) store_name(rx, TYPE_SCENE_NAME_WRITE, *name, out);
}

void sim_on_channel_name_read(SimState& state, const SimRx& rx, SimOutput& out) {
    if (std::string* name = channel_name(state, rx)) reply_name(rx, TYPE_CHANNEL_NAME, *name, out);
}

void sim_on_channel_name_write(SimState& state, const SimRx& rx, SimOutput& out) {
    if (std::string* name = channel_name(state, rx)) store_name(rx, TYPE_CHANNEL_NAME_WRITE, *name, out);
}
