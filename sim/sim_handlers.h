#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "link/frame.h"
#include "link/text_message.h"
#include "sim/sim_output.h"
#include "sim/sim_state.h"

// The frame handlers of the simulated device, one group per file, and the
// helpers they share. Each handler gets one valid frame from one client.

struct SimRx {
    const uint8_t* frame;
    int len;

    const uint8_t* payload() const { return frame + 3; }
    int payload_len() const { return len - 5; }
    // Payload byte i, or -1 past the payload.
    int byte(int i) const { return i >= 0 && i < payload_len() ? payload()[i] : -1; }
    // Payload bytes i and i + 1 as a big-endian number; the caller has checked the length.
    uint16_t be16(int i) const { return uint16_t(payload()[i] << 8 | payload()[i + 1]); }
    int entries() const { return link_frame_entry_count(len); }
    // The payload from offset i to the CRC, up to the first zero byte and at most max bytes.
    std::string text(int i, size_t max) const;
};

using SimHandler = void (*)(SimState&, const SimRx&, SimOutput&);

// sim_identity.cpp
void sim_on_identify(SimState&, const SimRx&, SimOutput&);  // 0

// sim_datacenter.cpp
void sim_on_write(SimState&, const SimRx&, SimOutput&);  // 3
void sim_on_read(SimState&, const SimRx&, SimOutput&);   // 6
// Stores a value as the device's own change and tells every client (type 37).
void sim_change(SimState&, uint16_t slot, uint16_t value, SimOutput&);

// sim_names.cpp
void sim_on_scene_name_read(SimState&, const SimRx&, SimOutput&);     // 4
void sim_on_scene_name_write(SimState&, const SimRx&, SimOutput&);    // 16
void sim_on_channel_name_read(SimState&, const SimRx&, SimOutput&);   // 46
void sim_on_channel_name_write(SimState&, const SimRx&, SimOutput&);  // 47

// sim_scenes.cpp
void sim_on_scene_call(SimState&, const SimRx&, SimOutput&);   // 1
void sim_on_scene_save(SimState&, const SimRx&, SimOutput&);   // 17
void sim_on_block_read(SimState&, const SimRx&, SimOutput&);   // 90
void sim_on_block_write(SimState&, const SimRx&, SimOutput&);  // 91
void sim_on_commit(SimState&, const SimRx&, SimOutput&);       // 92
void sim_on_line_read(SimState&, const SimRx&, SimOutput&);    // 93
void sim_on_line_write(SimState&, const SimRx&, SimOutput&);   // 94
void sim_on_title_read(SimState&, const SimRx&, SimOutput&);   // 106
void sim_on_title_write(SimState&, const SimRx&, SimOutput&);  // 107

// sim_texts.cpp
void sim_on_ssid_scan(SimState&, const SimRx&, SimOutput&);  // 56
void sim_on_query(SimState&, const SimRx&, SimOutput&);      // 57
void sim_on_command(SimState&, const SimRx&, SimOutput&);    // 58
// Answers a command with "CMD=<command>" and "RESULT=OK" or "RESULT=ERR".
void sim_text_result(SimOutput&, const char* command, bool ok);

// Buffers for one key or value of a KvReader: its longest (63 bytes) and a terminator.
constexpr size_t SIM_KV_SIZE = 64;

// sim_lock.cpp: text commands, each answering with its CMD and RESULT lines.
void sim_cmd_change_password(SimState&, const KvReader&, SimOutput&);
void sim_cmd_change_lock(SimState&, const KvReader&, SimOutput&);
void sim_cmd_force_lock(SimState&, const KvReader&, SimOutput&);
void sim_set_lock(SimState&, bool on, SimOutput&);

// sim_surface.cpp
void sim_on_surface_out(SimState&, const SimRx&, SimOutput&);  // 99
// One surface event (id 1 key, 2..52 fader, 53..103 encoder) to every client.
void sim_surface_event(uint16_t id, uint16_t value, SimOutput&);
std::vector<int> sim_lamps_on(const SimState&);  // lamp numbers lit, ascending

// sim_meters.cpp: one step of the meters, sent to the clients that watch them.
void sim_meters_step(SimState&, SimOutput&);
// Holds input's source at db until released; released, it wanders again from
// its level brought back into the wandering range. Other inputs are ignored.
void sim_signal_hold(SimState&, int input, int db);
void sim_signal_release(SimState&, int input);
