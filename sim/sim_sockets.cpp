/*
 * Opens loopback datagram and stream sockets and a raw pseudo-terminal. Both socket openers bind
 * through one helper that reports the real port, and their system-call failures pass through one
 * function that stores the reason and closes the descriptor. The pseudo-terminal opener fills the
 * caller's struct step by step, so the close function can also undo a half-finished open.
 */
#include "sim/sim_sockets.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <stdlib.h>
#include <sys/socket.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace {

// The text is built before close, because close may overwrite errno.
int fail(int fd, std::string& error, const char* what) {
    error = std::string(what) + ": " + std::strerror(errno);
    if (fd >= 0) close(fd);
    return -1;
}

// Binds fd to address:port and reports the port it got.
bool bind_to(int fd, in_addr address, uint16_t port, uint16_t& bound) {
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr = address;
    a.sin_port = htons(port);
    if (bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) return false;
    // Asking the socket for its own address turns a requested port 0 into the number the kernel
    // picked.
    socklen_t len = sizeof a;
    if (getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len) != 0) return false;
    bound = ntohs(a.sin_port);
    return true;
}

}  // namespace

bool sim_is_loopback(in_addr address) { return (ntohl(address.s_addr) >> 24) == 127; }

int sim_udp_open(in_addr address, uint16_t port, uint16_t& bound, std::string& error) {
    if (!sim_is_loopback(address)) {
        error = "refusing to serve outside 127.0.0.0/8";
        return -1;
    }
    int fd = socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0) return fail(fd, error, "udp socket");
    if (!bind_to(fd, address, port, bound)) return fail(fd, error, "udp bind");
    return fd;
}

int sim_tcp_listen(uint16_t port, uint16_t& bound, std::string& error) {
    int fd = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0) return fail(fd, error, "tcp socket");
    int on = 1;
    // Must come before bind, so that a restart can take the port while old connections still
    // linger.
    setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    in_addr loopback{htonl(INADDR_LOOPBACK)};
    if (!bind_to(fd, loopback, port, bound)) return fail(fd, error, "tcp bind");
    if (listen(fd, 8) != 0) return fail(fd, error, "tcp listen");
    return fd;
}

bool sim_pty_open(SimPty& pty, std::string& error) {
    const char* name = nullptr;
    termios t{};
    pty.master = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    // The chain stops at the first failing call, so errno still belongs to that call when the
    // message is built.
    const bool ok = pty.master >= 0 && grantpt(pty.master) == 0 && unlockpt(pty.master) == 0 &&
                    (name = ptsname(pty.master)) != nullptr &&
                    (pty.slave = open(name, O_RDWR | O_NOCTTY | O_CLOEXEC)) >= 0 && tcgetattr(pty.slave, &t) == 0;
    if (!ok) {
        error = std::string("pty: ") + std::strerror(errno);
        sim_pty_close(pty);
        return false;
    }
    pty.path = name;
    cfmakeraw(&t);
    tcsetattr(pty.slave, TCSANOW, &t);
    // Adds the flag to those already set; the slave side stays blocking.
    fcntl(pty.master, F_SETFL, fcntl(pty.master, F_GETFL) | O_NONBLOCK);
    return true;
}

void sim_pty_close(SimPty& pty) {
    if (pty.slave >= 0) close(pty.slave);
    if (pty.master >= 0) close(pty.master);
    // Back to -1 in both fields, so closing twice does no harm.
    pty = SimPty{};
}
