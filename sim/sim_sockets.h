#pragma once
#include <netinet/in.h>

#include <cstdint>
#include <string>

// The simulator's endpoints. Each opener returns a non-blocking descriptor and
// the port it got (port 0 asks for any free one), or -1 with the reason.

bool sim_is_loopback(in_addr address);  // in 127.0.0.0/8

// A datagram socket on a loopback address; any other address is refused.
int sim_udp_open(in_addr address, uint16_t port, uint16_t& bound, std::string& error);
// A stream listener on 127.0.0.1.
int sim_tcp_listen(uint16_t port, uint16_t& bound, std::string& error);

// A pseudo-terminal in raw mode. The other side is kept open here, so the
// master never reports a hang-up while no program has the path open.
struct SimPty {
    int master = -1;
    int slave = -1;
    std::string path;
};
bool sim_pty_open(SimPty& pty, std::string& error);
void sim_pty_close(SimPty& pty);
