#pragma once
#include <netinet/in.h>

#include <cstdint>
#include <string>
#include <vector>

#include "sim/sim_faults.h"
#include "sim/sim_state.h"

// Command line of kelvora-sim.
struct SimOptions {
    std::string address = "127.0.0.2";
    uint16_t udp_port = 8086;  // 0 = any free port
    uint16_t tcp_port = 8087;
    bool tcp = true;
    bool serial = false;
    uint32_t serial_rate = 128000;    // bit/s of the serial line, 0 = unpaced
    uint32_t serial_question_ms = 1000;  // how often the slot-0 question goes out over serial, 0 = never
    bool resend_changes = false;      // change frames go out again until echoed
    SimIdentity identity;
    uint32_t seed = 1;
    std::string usb_dir;
    SimFaultSettings faults;
    std::vector<std::string> commands;  // control commands run at start
    bool stdin_eof_quit = false;
    bool help = false;
};

extern const char* const SIM_USAGE;

// False with a message for an unknown option, a missing or bad value, or an
// address outside 127.0.0.0/8.
bool sim_options_parse(int argc, const char* const* argv, SimOptions& options, std::string& error);

// True when text is an IPv4 address in 127.0.0.0/8; the address in network order.
bool sim_loopback_address(const std::string& text, in_addr& address);
