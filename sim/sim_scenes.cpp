#include <algorithm>

#include "core/slots.h"
#include "sim/sim_handlers.h"

// Scene memory: call and save, and the transfers that read a scene out and
// write one in. Transfer writes gather in a copy of the scene that a commit
// makes the scene, so a broken import leaves the stored scene as it was.

namespace {

constexpr uint8_t TYPE_CALL = 1;
constexpr uint8_t TYPE_SAVE = 17;
constexpr uint8_t TYPE_BLOCK_READ = 90;
constexpr uint8_t TYPE_BLOCK_WRITE = 91;
constexpr uint8_t TYPE_COMMIT = 92;
constexpr uint8_t TYPE_LINE_READ = 93;
constexpr uint8_t TYPE_LINE_WRITE = 94;
constexpr uint8_t TYPE_TITLE_READ = 106;
constexpr uint8_t TYPE_TITLE_WRITE = 107;

constexpr int BLOCK_HEADER = 4;  // scene, count, start (16-bit)
constexpr int BLOCK_MAX_VALUES = (FRAME_MAX_PAYLOAD - BLOCK_HEADER) / 2;

// Payload byte 0 as a scene number 1..16, or 0.
int scene_number(const SimRx& rx) {
    int n = rx.byte(0);
    return n >= 1 && n <= DC_SCENE_COUNT ? n : 0;
}

// Payload byte 1 as a text line 0..59, or -1.
int line_number(const SimRx& rx) {
    int e = rx.byte(1);
    return e < SIM_SCENE_LINES ? e : -1;
}

// Live state that a recalled scene leaves alone: status, meters and the command
// slot, the media player and the panel lock, and the current-scene number.
bool recalled(uint16_t slot) {
    constexpr uint16_t LIVE_SYSTEM_LAST = 63;
    constexpr uint16_t MEDIA_STATE_FIRST = 3076;
    return slot > LIVE_SYSTEM_LAST && !(slot >= MEDIA_STATE_FIRST && slot <= SLOT_PANEL_LOCK) &&
           slot != SLOT_CURRENT_SCENE;
}

SimScene& incoming(SimState& state, int n) {
    if (state.incoming_scene != n) {
        state.incoming = state.scenes[size_t(n - 1)];
        state.incoming_scene = n;
    }
    return state.incoming;
}

void reply(SimOutput& out, uint8_t type, SimPayload p) { sim_send(out, SimTarget::SENDER, type, p); }

}  // namespace

void sim_on_scene_call(SimState& state, const SimRx& rx, SimOutput& out) {
    int n = scene_number(rx);
    if (!n) return;
    const SimScene& scene = state.scenes[size_t(n - 1)];
    for (uint16_t slot = 0; slot < DC_SLOT_COUNT; ++slot)
        if (recalled(slot)) state.values[slot] = scene.values[slot];
    state.values[SLOT_CURRENT_SCENE] = uint16_t(n);
    reply(out, TYPE_CALL, {uint8_t(n)});
    SimEntryFrames(out, SimTarget::OTHERS, SIM_TYPE_CHANGED).add(SLOT_CURRENT_SCENE, uint16_t(n));
}

void sim_on_scene_save(SimState& state, const SimRx& rx, SimOutput& out) {
    int n = scene_number(rx);
    if (!n) return;
    state.scenes[size_t(n - 1)].values = state.values;
    reply(out, TYPE_SAVE, {uint8_t(n)});
}

// (n, count, start) → (n, count, start, values); values past the last slot read as 0.
void sim_on_block_read(SimState& state, const SimRx& rx, SimOutput& out) {
    int n = scene_number(rx);
    if (!n || rx.payload_len() < BLOCK_HEADER) return;
    const int count = std::min(rx.byte(1), BLOCK_MAX_VALUES);
    const int start = rx.be16(2);
    const SimScene& scene = state.scenes[size_t(n - 1)];
    SimPayload p = {uint8_t(n), uint8_t(count)};
    sim_put16(p, uint16_t(start));
    for (int k = 0; k < count; ++k) {
        int index = start + k;
        sim_put16(p, index < DC_SLOT_COUNT ? scene.values[size_t(index)] : 0);
    }
    reply(out, TYPE_BLOCK_READ, p);
}

// (n, count, start, values) → (n, 0, start); values past the frame or the last slot are dropped.
void sim_on_block_write(SimState& state, const SimRx& rx, SimOutput& out) {
    int n = scene_number(rx);
    if (!n || rx.payload_len() < BLOCK_HEADER) return;
    const int count = std::min(rx.byte(1), (rx.payload_len() - BLOCK_HEADER) / 2);
    const int start = rx.be16(2);
    SimScene& scene = incoming(state, n);
    for (int k = 0; k < count && start + k < DC_SLOT_COUNT; ++k)
        scene.values[size_t(start + k)] = rx.be16(BLOCK_HEADER + 2 * k);
    SimPayload p = {uint8_t(n), 0};
    sim_put16(p, uint16_t(start));
    reply(out, TYPE_BLOCK_WRITE, p);
}

void sim_on_commit(SimState& state, const SimRx& rx, SimOutput& out) {
    int n = scene_number(rx);
    if (!n) return;
    if (state.incoming_scene == n) {
        state.scenes[size_t(n - 1)] = state.incoming;
        state.incoming_scene = 0;
    }
    reply(out, TYPE_COMMIT, {uint8_t(n)});
}

void sim_on_line_read(SimState& state, const SimRx& rx, SimOutput& out) {
    int n = scene_number(rx), e = line_number(rx);
    if (!n || e < 0) return;
    SimPayload p = {uint8_t(n), uint8_t(e)};
    sim_put_text(p, state.scenes[size_t(n - 1)].lines[size_t(e)], DC_NAME_MAX);
    reply(out, TYPE_LINE_READ, p);
}

void sim_on_line_write(SimState& state, const SimRx& rx, SimOutput& out) {
    int n = scene_number(rx), e = line_number(rx);
    if (!n || e < 0) return;
    incoming(state, n).lines[size_t(e)] = rx.text(2, DC_NAME_MAX);
    reply(out, TYPE_LINE_WRITE, {uint8_t(n), uint8_t(e)});
}

void sim_on_title_read(SimState& state, const SimRx& rx, SimOutput& out) {
    int n = scene_number(rx);
    if (!n) return;
    SimPayload p = {uint8_t(n)};
    sim_put_text(p, state.scenes[size_t(n - 1)].name, DC_NAME_MAX);
    reply(out, TYPE_TITLE_READ, p);
}

void sim_on_title_write(SimState& state, const SimRx& rx, SimOutput& out) {
    int n = scene_number(rx);
    if (!n) return;
    incoming(state, n).name = rx.text(1, DC_NAME_MAX);
    reply(out, TYPE_TITLE_WRITE, {uint8_t(n)});
}
