#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "sim/sim_change_retry.h"
#include "sim/sim_control.h"
#include "sim/sim_device.h"
#include "sim/sim_faults.h"
#include "sim/sim_media.h"
#include "sim/sim_media_owner.h"
#include "sim/sim_options.h"
#include "sim/sim_serial_question.h"
#include "sim/sim_server.h"

// The running simulator: one thread waits on every socket, the pseudo-terminal
// and standard input with a 10 ms timer, hands received frames to the device
// or the media player, and sends what they produce through the faults and,
// over serial, at the line's rate. Change frames go out again until echoed
// only when asked for; over serial the device asks for slot 0 now and then.
class SimApp {
public:
    explicit SimApp(const SimOptions& options);

    // Opens the endpoints, runs the start commands and prints the ready line;
    // false with a message when an endpoint cannot open.
    bool start(std::string& error);
    // Runs until "quit", a signal, or the end of standard input when asked.
    void run();

    // One control command line; returns the one-line answer.
    std::string control(const std::string& line);

private:
    void on_frame(int client, const uint8_t* frame, int len);
    void route(const SimOutput& out, int sender);
    void deliver(const std::vector<SimDelivery>& ready);
    void route_media(std::vector<std::vector<uint8_t>>& frames);
    void tell_identities();
    void tick();
    void read_stdin();
    std::string execute(const SimCommand& command);
    std::string lamps_line() const;
    std::string setting_line(const std::string& key) const;
    std::string dump_line() const;
    std::string traffic_line() const;

    static constexpr int CONTROL_CLIENT = 0;  // the sender of what the device does on its own; no client has it

    SimOptions options_;
    SimDevice device_;
    SimMedia media_;
    SimMediaOwner media_owner_;
    SimFaults faults_;
    SimChangeRetry changes_;
    SimSerialQuestion question_;
    SimServer server_;
    std::array<uint32_t, 256> frames_in_{};  // frames received, by type
    SimLineReader stdin_lines_;
    bool stdin_open_ = true;
    bool quit_ = false;
    uint32_t now_ = 0;
    uint32_t next_meters_ = 0;
    uint32_t next_media_ = 0;
};

// Set by SIGINT and SIGTERM; the loop ends at its next round.
void sim_app_install_signals();
