/*
 * Carries out the text commands for the password and the panel lock. Each one checks its
 * arguments, changes the state only if all of them pass, and then reports the outcome with
 * sim_text_result.
 */
#include <cstring>

#include "core/slots.h"
#include "sim/sim_handlers.h"

// Password and panel lock. The panel lock is slot 3085; every change of it goes
// to all clients, whose lock screens follow it.

namespace {

bool password_matches(const SimState& state, const KvReader& reader) {
    char given[SIM_KV_SIZE];
    // A command without PWD fails here, before the buffer is compared.
    return reader.find("PWD", given, sizeof given) && state.password == given;
}

// LOCK=ON → 1, LOCK=OFF → 0, anything else → -1.
int lock_request(const KvReader& reader) {
    char value[SIM_KV_SIZE];
    reader.find("LOCK", value, sizeof value);
    if (std::strcmp(value, "ON") == 0) return 1;
    if (std::strcmp(value, "OFF") == 0) return 0;
    return -1;
}

}  // namespace

void sim_set_lock(SimState& state, bool on, SimOutput& out) { sim_change(state, SLOT_PANEL_LOCK, on ? 1 : 0, out); }

void sim_cmd_change_password(SimState& state, const KvReader& reader, SimOutput& out) {
    char fresh[SIM_KV_SIZE];
    // The order matters: fresh is filled by find() and may be read only after that succeeded.
    const bool ok =
        password_matches(state, reader) && reader.find("NEWPWD", fresh, sizeof fresh) && sim_password_valid(fresh);
    if (ok) state.password = fresh;
    sim_text_result(out, "CHGPWD", ok);
}

void sim_cmd_change_lock(SimState& state, const KvReader& reader, SimOutput& out) {
    const int lock = lock_request(reader);
    const bool ok = lock >= 0 && password_matches(state, reader);
    // The slot change is added to out before the result lines.
    if (ok) sim_set_lock(state, lock == 1, out);
    sim_text_result(out, "CHGLOCK", ok);
}

void sim_cmd_force_lock(SimState& state, const KvReader& reader, SimOutput& out) {
    // Takes LOCK=ON alone; LOCK=OFF answers ERR, so unlocking goes through sim_cmd_change_lock and
    // its password.
    const bool ok = lock_request(reader) == 1;
    if (ok) sim_set_lock(state, true, out);
    sim_text_result(out, "FORCELOCK", ok);
}
