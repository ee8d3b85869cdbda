// UDP transport: a socket connected to the device's address and port, so the
// kernel takes datagrams from the device only and the socket listens on one
// local address. The receive thread still checks each sender, cuts every
// datagram into its valid frames and queues those whole.
#include "link/transport_udp.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstring>
#include <memory>
#include <vector>

#include "link/frame.h"
#include "link/frame_parser.h"
#include "link/ipv4_address.h"
#include "link/link_config.h"
#include "link/rx_thread.h"
#include "link/transport_backend.h"

namespace {

constexpr size_t UDP_DATAGRAM_MAX = 65536;  // more than any datagram can carry
constexpr size_t UDP_CHUNK = 320;

bool from_device(const sockaddr_in& from, uint16_t port) {
    const uint32_t peer = link_config.peer_address.load(std::memory_order_relaxed);
    return peer != 0 && from.sin_family == AF_INET && ntohl(from.sin_addr.s_addr) == peer &&
           ntohs(from.sin_port) == port;
}

// What the receive thread works in: one datagram and the queue it is cut in.
struct DatagramCutter {
    std::vector<uint8_t> datagram = std::vector<uint8_t>(UDP_DATAGRAM_MAX);
    RxQueue cut{UDP_DATAGRAM_MAX};

    // Receives one datagram; writes its valid frames to out, returns their length.
    ssize_t receive(int fd, uint16_t port, uint8_t* out) {
        sockaddr_in from{};
        socklen_t from_len = sizeof from;
        // An error (a refused port reported back) is taken and cleared by the call itself.
        const ssize_t n =
            recvfrom(fd, datagram.data(), datagram.size(), 0, reinterpret_cast<sockaddr*>(&from), &from_len);
        if (n <= 0 || !from_device(from, port)) return 0;
        cut.push(datagram.data(), size_t(n));
        size_t len = 0;
        uint8_t frame[FRAME_BUFFER_SIZE];
        link_frames_take_whole(cut, frame, sizeof frame, [&](int f, const uint8_t* bytes) {
            if (f <= 0) return;
            std::memcpy(out + len, bytes, size_t(f));
            len += size_t(f);
        });
        return ssize_t(len);
    }
};

struct UdpLink {
    UdpLink(int socket, uint16_t device_port)
        : fd(socket),
          port(device_port),
          rx(socket, UDP_DATAGRAM_MAX, [this](int s, uint8_t* out, size_t) { return cutter.receive(s, port, out); }) {}
    ~UdpLink() {
        rx.stop();
        close(fd);
    }

    int fd;
    uint16_t port;           // the device's port, fixed while open
    uint32_t connected = 0;  // the address the socket is connected to, 0 = none
    DatagramCutter cutter;   // receive thread only
    RxThread rx;
};

std::unique_ptr<UdpLink> udp;

// Points the socket at the device, once per address.
void connect_to(uint32_t peer) {
    if (peer == udp->connected) return;
    const sockaddr_in to = ipv4_address(peer, udp->port);
    if (connect(udp->fd, reinterpret_cast<const sockaddr*>(&to), sizeof to) == 0) udp->connected = peer;
}

void udp_close() { udp.reset(); }

void udp_open() {
    udp_close();
    const int fd = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return;
    udp = std::make_unique<UdpLink>(fd, link_config.udp_port);
    const uint32_t peer = link_config.peer_address.load(std::memory_order_relaxed);
    if (peer != 0) connect_to(peer);
}

bool udp_can_send() { return udp && link_config.peer_address.load(std::memory_order_relaxed) != 0; }

void udp_send(const uint8_t* bytes, size_t n) {
    if (!udp_can_send()) return;
    const uint32_t peer = link_config.peer_address.load(std::memory_order_relaxed);
    connect_to(peer);
    if (udp->connected == peer) send(udp->fd, bytes, n, MSG_DONTWAIT);
}

// Whole frames only, as many as fit in max.
size_t udp_receive(uint8_t* out, size_t max, bool* more) {
    if (!udp) return 0;
    size_t n = 0;
    for (int l; (l = udp->rx.peek(n + 1)) >= 0 && n + size_t(l) + 2 <= max;) n += size_t(l) + 2;
    udp->rx.take(out, n);
    *more = udp->rx.count() > 0;
    return n;
}

}  // namespace

sockaddr_in link_udp_local_address() {
    sockaddr_in local{};
    socklen_t len = sizeof local;
    if (udp) getsockname(udp->fd, reinterpret_cast<sockaddr*>(&local), &len);
    return local;
}

const TransportOps udp_transport{udp_open, udp_close, udp_send, udp_can_send, udp_receive, UDP_CHUNK};
