/*
 * Routes each received frame to the handler for its type byte, and turns the control calls into
 * the same kind of state changes and events. Handlers and control calls work on the one SimState
 * the device owns, and what they send goes into the caller's SimOutput.
 */
#include "sim/sim_device.h"

#include "core/slots.h"
#include "sim/sim_handlers.h"

namespace {

constexpr uint16_t EVENT_KEY = 1;
// The index is added to these first ids: fader 50 gives 2 + 50 = 52, just below encoder 0 at 53. A
// larger fader index would land among the encoder ids.
constexpr uint16_t EVENT_FADER_FIRST = 2;
constexpr uint16_t EVENT_ENCODER_FIRST = 53;

struct TypeHandler {
    uint8_t type;
    SimHandler handle;
};

constexpr TypeHandler HANDLERS[] = {
    {0, sim_on_identify},
    {1, sim_on_scene_call},
    {3, sim_on_write},
    {4, sim_on_scene_name_read},
    {6, sim_on_read},
    {16, sim_on_scene_name_write},
    {17, sim_on_scene_save},
    {46, sim_on_channel_name_read},
    {47, sim_on_channel_name_write},
    {56, sim_on_ssid_scan},
    {57, sim_on_query},
    {58, sim_on_command},
    {90, sim_on_block_read},
    {91, sim_on_block_write},
    {92, sim_on_commit},
    {93, sim_on_line_read},
    {94, sim_on_line_write},
    {99, sim_on_surface_out},
    {106, sim_on_title_read},
    {107, sim_on_title_write},
};

}  // namespace

SimDevice::SimDevice(const SimIdentity& identity, uint32_t seed) : state_(std::make_unique<SimState>()) {
    state_->identity = identity;
    // Equal seeds start the noise generator alike, so runs can be repeated.
    state_->noise.seed(seed);
    sim_state_factory(*state_);
}

void SimDevice::handle(const uint8_t* frame, int len, SimOutput& out) {
    // Five bytes are the frame without payload. Testing this first keeps frame[2] readable,
    // SimRx::payload_len() from going negative, and a negative len from becoming a huge size_t.
    if (len < 5 || !link_frame_exact(frame, size_t(len))) return;
    for (const TypeHandler& h : HANDLERS)
        if (h.type == frame[2]) return h.handle(*state_, SimRx{frame, len}, out);
}

void SimDevice::meters_step(SimOutput& out) { sim_meters_step(*state_, out); }

uint16_t SimDevice::get(uint16_t slot) const { return slot <= SLOT_LAST ? state_->values[slot] : 0; }

void SimDevice::set(uint16_t slot, uint16_t value, SimOutput& out) { sim_change(*state_, slot, value, out); }

void SimDevice::set_lock(bool on, SimOutput& out) { sim_set_lock(*state_, on, out); }

void SimDevice::key(uint16_t code, SimOutput& out) { sim_surface_event(EVENT_KEY, code, out); }

void SimDevice::fader(int index, uint16_t position, SimOutput& out) {
    sim_surface_event(uint16_t(EVENT_FADER_FIRST + index), position, out);
}

void SimDevice::encoder(int index, int16_t step, SimOutput& out) {
    // The step travels as its 16-bit two's complement: -1 is sent as 65535.
    sim_surface_event(uint16_t(EVENT_ENCODER_FIRST + index), uint16_t(step), out);
}

void SimDevice::hold_signal(int input, int db) { sim_signal_hold(*state_, input, db); }

void SimDevice::release_signal(int input) { sim_signal_release(*state_, input); }

std::vector<int> SimDevice::lamps_on() const { return sim_lamps_on(*state_); }
