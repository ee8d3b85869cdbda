/*
 * Builds the default values once and resets scenes, names, settings, password and input signals
 * around them.
 */
#include "sim/sim_state.h"

#include "core/defaults.h"

void sim_state_factory(SimState& state) {
    dc_build_defaults(state.values.data(), DC_SLOT_COUNT);
    for (int n = 1; n <= DC_SCENE_COUNT; ++n) {
        SimScene& scene = state.scenes[size_t(n - 1)];
        // Copies the defaults just built, so the store must be filled before this loop.
        scene.values = state.values;
        scene.lines = {};
        scene.name = "Scene" + std::to_string(n);
    }
    state.incoming_scene = 0;
    state.channel_names = {};
    sim_settings_factory(state.settings, state.identity.name, state.identity.address);
    state.password = state.identity.password;
    state.input_signal.fill(-18);
    state.signal_held.fill(false);
}
