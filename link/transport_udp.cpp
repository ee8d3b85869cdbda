// UDP transport: datagrams to the device's address and port; a receive thread
// keeps only datagrams from that address and port.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <memory>
#include <thread>

#include "link/app_clock.h"
#include "link/byte_fifo.h"
#include "link/ipv4_address.h"
#include "link/link_config.h"
#include "link/transport_backend.h"

namespace {

constexpr int UDP_WAIT_MS = 10;
constexpr size_t UDP_DATAGRAM_MAX = 1024;
constexpr size_t UDP_CHUNK = 320;

struct UdpLink {
    int fd = -1;
    uint16_t port = 0;  // the device's port, fixed while open
    std::atomic<bool> running{true};
    ByteFifo fifo;
    std::thread thread;
};

std::unique_ptr<UdpLink> udp;

bool from_device(const sockaddr_in& from, uint16_t port) {
    const uint32_t peer = link_config.peer_address.load(std::memory_order_relaxed);
    return peer != 0 && from.sin_family == AF_INET && ntohl(from.sin_addr.s_addr) == peer &&
           ntohs(from.sin_port) == port;
}

void receive_one(UdpLink& link) {
    uint8_t datagram[UDP_DATAGRAM_MAX];
    sockaddr_in from{};
    socklen_t from_len = sizeof from;
    const ssize_t n = recvfrom(link.fd, datagram, sizeof datagram, 0, reinterpret_cast<sockaddr*>(&from), &from_len);
    if (n < 0) {
        // Clears a pending socket error so the next wait does not return at once.
        int error = 0;
        socklen_t len = sizeof error;
        getsockopt(link.fd, SOL_SOCKET, SO_ERROR, &error, &len);
        return;
    }
    if (n == 0 || !from_device(from, link.port)) return;
    byte_fifo_put(link.fifo, datagram, size_t(n));
    app_wake();
}

void receive_loop(UdpLink* link) {
    while (link->running.load(std::memory_order_acquire)) {
        pollfd p{link->fd, POLLIN, 0};
        if (poll(&p, 1, UDP_WAIT_MS) > 0) receive_one(*link);
    }
}

void udp_close() {
    if (!udp) return;
    udp->running.store(false, std::memory_order_release);
    if (udp->thread.joinable()) udp->thread.join();
    close(udp->fd);
    udp.reset();
}

void udp_open() {
    udp_close();
    const int fd = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return;
    udp = std::make_unique<UdpLink>();
    udp->fd = fd;
    udp->port = link_config.udp_port;
    udp->thread = std::thread(receive_loop, udp.get());
}

void udp_send(const uint8_t* bytes, size_t n) {
    const uint32_t peer = link_config.peer_address.load(std::memory_order_relaxed);
    if (!udp || peer == 0) return;
    const sockaddr_in to = ipv4_address(peer, udp->port);
    sendto(udp->fd, bytes, n, MSG_DONTWAIT, reinterpret_cast<const sockaddr*>(&to), sizeof to);
}

size_t udp_receive(uint8_t* out, size_t max) { return udp ? byte_fifo_take(udp->fifo, out, max) : 0; }

}  // namespace

const TransportOps udp_transport{udp_open, udp_close, udp_send, udp_receive, UDP_CHUNK};
