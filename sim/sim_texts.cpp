/*
 * Answers text messages by reading the payload as key=value pairs and matching the keys against
 * the settings table. A set or command takes one of three paths: a named command, a new device
 * name or a batch of network keys. The settings in SimState are shared: these paths change them
 * and queries read them back. Replies go to the sender alone.
 */
#include <cstring>

#include "sim/sim_handlers.h"

// Text messages: type-57 queries answered with the values of the keys asked
// for, type-58 sets and commands answered with their results, and the list of
// wireless networks that a type-56 frame asks for.

namespace {

constexpr uint8_t TYPE_SSID_LIST = 56;
constexpr uint8_t TYPE_QUERY = 57;
constexpr uint8_t TYPE_COMMAND = 58;

constexpr const char* SSIDS[] = {"KELVORA-LAB", "Studio-5G", "Guest"};

KvReader reader_of(const SimRx& rx) {
    return KvReader(reinterpret_cast<const char*>(rx.payload()), size_t(rx.payload_len()));
}

void scene_key_lock(SimState& state, const KvReader& reader, SimOutput& out) {
    char value[SIM_KV_SIZE];
    reader.find("SCENEKEYLOCK", value, sizeof value);
    const bool ok = std::strcmp(value, "ON") == 0 || std::strcmp(value, "OFF") == 0;
    if (ok) state.settings[SETTING_SCENEKEYLOCK] = value;
    // The reply carries the stored setting, not the requested text, so a refused value such as
    // "on" comes back as the old state with ERR.
    SimTextFrames reply(out, SimTarget::SENDER, TYPE_COMMAND);
    reply.line("CMD", "SCENEKEYLOCK");
    reply.line("SCENEKEYLOCK", state.settings[SETTING_SCENEKEYLOCK]);
    reply.line("RESULT", ok ? "OK" : "ERR");
}

struct TextCommand {
    const char* name;
    void (*run)(SimState&, const KvReader&, SimOutput&);
};

constexpr TextCommand COMMANDS[] = {
    {"SCENEKEYLOCK", scene_key_lock},
    {"CHGPWD", sim_cmd_change_password},
    {"CHGLOCK", sim_cmd_change_lock},
    {"FORCELOCK", sim_cmd_force_lock},
};

// Names must match exactly, including case; an unknown one is echoed back with ERR.
void run_command(SimState& state, const KvReader& reader, const char* name, SimOutput& out) {
    for (const TextCommand& c : COMMANDS)
        if (std::strcmp(c.name, name) == 0) return c.run(state, reader, out);
    sim_text_result(out, name, false);
}

// A name of more than 32 bytes is refused; the answer tells the name kept.
void rename(SimState& state, const char* name, SimOutput& out) {
    if (std::strlen(name) <= SIM_DEVNAME_MAX) state.settings[SETTING_DEVNAME] = name;
    SimTextFrames(out, SimTarget::SENDER, TYPE_COMMAND).line("DEVNAME", state.settings[SETTING_DEVNAME]);
}

// Network keys are stored as they come; they would take effect after a restart.
void store_network(SimState& state, KvReader reader, SimOutput& out) {
    char key[SIM_KV_SIZE], value[SIM_KV_SIZE];
    bool stored = false;
    while (reader.next(key, sizeof key, value, sizeof value)) {
        int id = sim_setting_find(key);
        // Unknown keys and those without the network flag are passed over, so a mixed text still
        // gets OK once one network key was stored.
        if (id < 0 || !(sim_setting_flags(id) & SETTING_NETWORK)) continue;
        state.settings[size_t(id)] = value;
        stored = true;
    }
    SimTextFrames(out, SimTarget::SENDER, TYPE_COMMAND).line("RESULT", stored ? "OK" : "ERR");
}

}  // namespace

void sim_text_result(SimOutput& out, const char* command, bool ok) {
    SimTextFrames reply(out, SimTarget::SENDER, TYPE_COMMAND);
    reply.line("CMD", command);
    reply.line("RESULT", ok ? "OK" : "ERR");
}

void sim_on_ssid_scan(SimState&, const SimRx&, SimOutput& out) {
    // A count byte, then each name with its terminating zero: 1 + 12 + 10 + 6 = 29 bytes for these
    // three.
    SimPayload p = {uint8_t(std::size(SSIDS))};
    for (const char* ssid : SSIDS) p.insert(p.end(), ssid, ssid + std::strlen(ssid) + 1);
    sim_send(out, SimTarget::SENDER, TYPE_SSID_LIST, p);
}

void sim_on_query(SimState& state, const SimRx& rx, SimOutput& out) {
    KvReader reader = reader_of(rx);
    SimTextFrames reply(out, SimTarget::SENDER, TYPE_QUERY);
    char key[SIM_KV_SIZE], value[SIM_KV_SIZE];
    while (reader.next(key, sizeof key, value, sizeof value)) {
        int id = sim_setting_find(key);
        // An unknown key gets no line in the reply, not even an empty one.
        if (id < 0) continue;
        reply.line(key, sim_setting_flags(id) & SETTING_SECRET ? std::string() : state.settings[size_t(id)]);
    }
}

// The order decides: a text with both CMD and DEVNAME runs only the command, and network keys are
// looked at only when neither is present.
void sim_on_command(SimState& state, const SimRx& rx, SimOutput& out) {
    const KvReader reader = reader_of(rx);
    char value[SIM_KV_SIZE];
    if (reader.find("CMD", value, sizeof value)) return run_command(state, reader, value, out);
    if (reader.find("DEVNAME", value, sizeof value)) return rename(state, value, out);
    store_network(state, reader, out);
}
