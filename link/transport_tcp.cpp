// TCP transport, polled from the main loop: a non-blocking connect that is
// abandoned after 2001 ms and retried 5001 ms after the connection closed.
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>

#include "link/app_clock.h"
#include "link/ipv4_address.h"
#include "link/link_config.h"
#include "link/transport_backend.h"
#include "link/transport_tcp.h"

namespace {

constexpr uint32_t TCP_CONNECT_TIMEOUT_MS = 2001;
constexpr uint32_t TCP_RETRY_MS = 5001;
constexpr size_t TCP_CHUNK = 1024;

struct TcpLink {
    TcpState state = TCP_CLOSED;
    uint32_t since = 0;  // tick of the last state change
    int fd = -1;
};

TcpLink tcp;

void enter(TcpState state) {
    tcp.state = state;
    tcp.since = app_tick_ms();
}

void drop_socket() {
    if (tcp.fd >= 0) close(tcp.fd);
    tcp.fd = -1;
    enter(TCP_CLOSED);
}

void tcp_connect() {
    drop_socket();
    tcp.fd = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (tcp.fd < 0) return;
    const sockaddr_in to = ipv4_address(link_config.tcp_address, link_config.tcp_port);
    // An interrupted non-blocking connect goes on in the background, like one in progress.
    const int rc = connect(tcp.fd, reinterpret_cast<const sockaddr*>(&to), sizeof to);
    if (rc != 0 && errno != EINPROGRESS && errno != EINTR) {
        drop_socket();  // refused at once: retry later like a closed connection
        return;
    }
    enter(TCP_CONNECTING);
}

// Zero-wait readiness of the socket for the given events.
short ready(short events) {
    pollfd p{tcp.fd, events, 0};
    return poll(&p, 1, 0) > 0 ? p.revents : 0;
}

void check_connect() {
    if (!ready(POLLOUT)) return;
    int error = 0;
    socklen_t len = sizeof error;
    if (getsockopt(tcp.fd, SOL_SOCKET, SO_ERROR, &error, &len) != 0 || error != 0)
        drop_socket();
    else
        enter(TCP_CONNECTED);
}

// Reads only into the room given: what does not fit stays in the socket.
size_t read_connected(uint8_t* out, size_t max, bool* more) {
    if (max == 0 || !ready(POLLIN)) return 0;
    const ssize_t n = recv(tcp.fd, out, max, 0);
    *more = n == ssize_t(max);
    if (n > 0) return size_t(n);
    if (n < 0 && (errno == EINTR || errno == EAGAIN || errno == EWOULDBLOCK)) return 0;
    drop_socket();  // closed by the peer, or failed
    return 0;
}

size_t tcp_receive(uint8_t* out, size_t max, bool* more) {
    const uint32_t waited = app_tick_ms() - tcp.since;
    switch (tcp.state) {
        case TCP_CONNECTED:
            return read_connected(out, max, more);
        case TCP_CONNECTING:
            if (waited < TCP_CONNECT_TIMEOUT_MS)
                check_connect();
            else
                tcp_connect();
            return 0;
        case TCP_CLOSED:
            if (waited >= TCP_RETRY_MS) tcp_connect();
            return 0;
    }
    return 0;
}

bool tcp_can_send() { return tcp.fd >= 0; }

void tcp_send(const uint8_t* bytes, size_t n) {
    if (tcp_can_send()) send(tcp.fd, bytes, n, MSG_NOSIGNAL | MSG_DONTWAIT);
}

}  // namespace

TcpState link_tcp_state() { return tcp.state; }

const TransportOps tcp_transport{tcp_connect, drop_socket, tcp_send, tcp_can_send, tcp_receive, TCP_CHUNK};
