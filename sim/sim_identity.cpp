#include "sim/sim_handlers.h"

// Identify: 00, product code, model, 00, then the device name.
void sim_on_identify(SimState& state, const SimRx&, SimOutput& out) {
    SimPayload p = {0};
    sim_put16(p, PRODUCT_CODE);
    p.push_back(state.identity.model);
    p.push_back(0);
    sim_put_text(p, state.settings[SETTING_DEVNAME], SIM_DEVNAME_MAX);
    sim_send(out, SimTarget::SENDER, 0, p);
}
