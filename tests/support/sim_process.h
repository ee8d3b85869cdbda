#pragma once
#include <sys/types.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

// What the simulator's transports carried since it started: bytes received and
// sent, and the frames received by type.
struct SimTraffic {
    uint64_t bytes_in = 0;
    uint64_t bytes_out = 0;
    std::map<int, unsigned> frames;

    unsigned frames_of(int type) const;
};

// The serial slot-0 questions the simulator asked and the answers it got.
struct SimQuestions {
    unsigned asked = 0;
    unsigned answered = 0;
};

// A kelvora-sim process on a loopback address, driven through its standard input.
class SimProcess {
public:
    static constexpr const char* ADDRESS = "127.0.0.2";
    // Options for a simulator on ADDRESS with an ephemeral UDP port, TCP off or on an
    // ephemeral port, a pty when serial, then the extra options.
    static std::vector<std::string> options(int link_type, std::vector<std::string> extra = {});

    // Starts the simulator with the given options and waits for its "ready" line.
    explicit SimProcess(std::vector<std::string> args);
    ~SimProcess();
    SimProcess(const SimProcess&) = delete;
    SimProcess& operator=(const SimProcess&) = delete;

    bool ready() const { return ready_; }
    unsigned udp_port() const { return udp_port_; }
    unsigned tcp_port() const { return tcp_port_; }
    const std::string& serial_path() const { return serial_path_; }

    // Sends one control command and returns its answer line ("" on time-out).
    std::string command(const std::string& line, int timeout_ms = 3000);
    // The simulator's data center, from "dump", and one of its slots, from "get".
    std::vector<unsigned> dump();
    unsigned value(unsigned slot);
    SimTraffic traffic();
    SimQuestions questions();

private:
    std::string read_line(int timeout_ms);

    pid_t pid_ = -1;
    int to_sim_ = -1;
    int from_sim_ = -1;
    std::string buffer_;
    bool ready_ = false;
    unsigned udp_port_ = 0;
    unsigned tcp_port_ = 0;
    std::string serial_path_;
};
