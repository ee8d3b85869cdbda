#pragma once
#include <netinet/in.h>
#include <poll.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "link/rx_queue.h"
#include "sim/sim_wire.h"
#include "sim/sim_sockets.h"

// The simulator's transports and clients: each UDP source address and port,
// each TCP connection and the pseudo-terminal (once it has sent something) is
// a client with its own receive stream, cut into frames. The pseudo-terminal
// carries bytes both ways no faster than its serial line's bit rate.

struct SimServerConfig {
    in_addr udp_address{};
    uint16_t udp_port = 8086;
    bool tcp = true;
    uint16_t tcp_port = 8087;
    bool serial = false;
    uint32_t serial_rate = 0;  // bit/s, 0 = as fast as the pseudo-terminal goes
};

// Gets every complete frame a client sent.
using SimFrameSink = std::function<void(int client, const uint8_t* frame, int len)>;

class SimServer {
public:
    SimServer() = default;
    ~SimServer();
    SimServer(const SimServer&) = delete;
    SimServer& operator=(const SimServer&) = delete;

    // UDP and the pseudo-terminal must open; a TCP port that is taken only
    // leaves TCP off, with a warning.
    bool open(const SimServerConfig& config, std::string& error, std::string& warning);
    uint16_t udp_port() const { return udp_port_; }
    int tcp_port() const { return listen_fd_ >= 0 ? tcp_port_ : -1; }
    const std::string& serial_path() const { return pty_.path; }

    // Appends the descriptors to wait on; receive() then takes what they report.
    void poll_fds(std::vector<pollfd>& fds) const;
    void receive(const std::vector<pollfd>& fds, uint32_t now, const SimFrameSink& sink);
    // Moves the bytes that have crossed the serial line by now, both ways.
    void pace(uint32_t now, const SimFrameSink& sink);
    // True while bytes wait for the serial line; the loop then runs every millisecond.
    bool wire_busy() const;

    void send(int client, const std::vector<uint8_t>& bytes, uint32_t now);
    std::vector<int> clients() const;
    int serial_client() const;  // 0 while the pseudo-terminal has sent nothing
    void set_serial_rate(uint32_t bits_per_second, uint32_t now);
    // Bytes received and sent over every transport since the start; over serial,
    // those that crossed the line.
    uint64_t bytes_in() const { return bytes_in_; }
    uint64_t bytes_out() const { return bytes_out_; }
    // Meter changes go to network clients that asked for a meter a short while
    // ago; a serial line is too slow for them, its program polls the meters.
    void watch_meters(int client, uint32_t until);
    std::vector<int> meter_clients(uint32_t now) const;
    // Forgets UDP clients that have been quiet for a while.
    void expire(uint32_t now);

private:
    enum class Link : uint8_t { UDP, TCP, SERIAL };
    struct Client {
        int id;
        Link link;
        int fd;
        sockaddr_in peer{};
        RxQueue rx;
        std::vector<uint8_t> out;  // stream bytes waiting to be written
        SimWire wire_in, wire_out;  // the serial line, both ways
        uint32_t heard = 0;
        uint32_t meters_until = 0;
        bool meters = false;
    };

    Client* find(int id);
    Client* find_fd(int fd);
    Client* udp_client(const sockaddr_in& peer, uint32_t now);
    Client* add(Link link, int fd, uint32_t now);
    void read_udp(uint32_t now, const SimFrameSink& sink);
    void accept_tcp(uint32_t now);
    void read_stream(Client& c, const SimFrameSink& sink);
    void read_pty(uint32_t now, const SimFrameSink& sink);
    void write_stream(Client& c);
    void drop(int id);
    static void feed(Client& c, const uint8_t* bytes, size_t n, const SimFrameSink& sink);

    int udp_fd_ = -1;
    uint16_t udp_port_ = 0;
    int listen_fd_ = -1;
    uint16_t tcp_port_ = 0;
    SimPty pty_;
    uint32_t serial_rate_ = 0;
    uint64_t bytes_in_ = 0;
    uint64_t bytes_out_ = 0;
    std::vector<std::unique_ptr<Client>> clients_;
    std::vector<int> closing_;
    int next_id_ = 1;
};
