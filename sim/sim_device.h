#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "sim/sim_output.h"
#include "sim/sim_state.h"

// The simulated mixer without its transports: frames in, frames out. Each call
// appends what the device sends to out, with the clients it goes to.
class SimDevice {
public:
    explicit SimDevice(const SimIdentity& identity, uint32_t seed = 1);

    // One frame received from a client. Invalid frames and unknown types are
    // ignored; so are the type-37 and type-96 frames a client echoes back.
    void handle(const uint8_t* frame, int len, SimOutput& out);
    // Moves the meters; called about every 100 ms.
    void meters_step(SimOutput& out);

    // The control interface, acting as the device itself.
    uint16_t get(uint16_t slot) const;  // 0 past the last slot
    void set(uint16_t slot, uint16_t value, SimOutput& out);
    void set_lock(bool on, SimOutput& out);
    void key(uint16_t code, SimOutput& out);
    void fader(int index, uint16_t position, SimOutput& out);  // index 0..50
    void encoder(int index, int16_t step, SimOutput& out);     // index 0..50
    void hold_signal(int input, int db);                       // the meters show it from the next step
    void release_signal(int input);
    std::vector<int> lamps_on() const;

    const SimState& state() const { return *state_; }

private:
    std::unique_ptr<SimState> state_;
};
