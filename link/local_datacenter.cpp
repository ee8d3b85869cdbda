/*
 * Probes for a device on loopback by sending a fixed read request over UDP and checking that the
 * reply is a valid frame. Both entry points open a socket, repeat ask() on it and close it before
 * they return. The test gives up after a few tries, while the wait has no time limit and blocks
 * until enough valid answers came.
 */
#include "local_datacenter.h"

#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "frame.h"
#include "ipv4_address.h"

namespace {

// Read request for slot 0.
constexpr uint8_t READ_SLOT_0[] = {0x80, 0x05, 0x06, 0x00, 0x00, 0x13, 0xC5};

int open_socket(const LocalEndpoint& ep) {
    int fd = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return -1;
    sockaddr_in own = ipv4_address(INADDR_LOOPBACK, ep.own_port);
    // Binding fixes the port the request comes from, which is where the reply is sent; if it is
    // already taken, the open fails.
    if (bind(fd, reinterpret_cast<sockaddr*>(&own), sizeof own) != 0) {
        close(fd);
        return -1;
    }
    return fd;
}

// Sends one request and waits up to timeout_ms for a valid frame.
bool ask(int fd, const LocalEndpoint& ep, int timeout_ms) {
    sockaddr_in dev = ipv4_address(INADDR_LOOPBACK, ep.device_port);
    sendto(fd, READ_SLOT_0, sizeof READ_SLOT_0, 0, reinterpret_cast<sockaddr*>(&dev), sizeof dev);
    pollfd p{fd, POLLIN, 0};
    // A timeout (0) and a poll error (-1) both count as no answer.
    if (poll(&p, 1, timeout_ms) <= 0) return false;
    uint8_t reply[16];
    ssize_t n = recv(fd, reply, sizeof reply, 0);
    return n > 0 && link_frame_valid(reply, size_t(n));
}

}  // namespace

bool local_datacenter_test(const LocalEndpoint& ep) {
    int fd = open_socket(ep);
    if (fd < 0) return false;
    bool found = false;
    for (int i = 0; i < 3 && !found; ++i) found = ask(fd, ep, 100);
    close(fd);
    return found;
}

bool local_datacenter_wait(const LocalEndpoint& ep) {
    int fd = open_socket(ep);
    if (fd < 0) return false;
    for (int answers = 0; answers < 3;) {
        if (ask(fd, ep, 200)) {
            ++answers;
            // Spaces out the valid answers; a silent try has already spent its 200 ms in ask().
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
        }
    }
    close(fd);
    return true;
}
