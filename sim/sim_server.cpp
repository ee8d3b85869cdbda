/*
 * Carries frames between the device logic and its UDP, TCP and pseudo-terminal clients, which
 * share one list and are known outside by id. After open(), the caller's loop fills a poll set
 * with poll_fds(), hands the results to receive(), and calls pace() while the serial line is busy.
 * Received bytes pass through feed(), which cuts them into frames for the sink; serial bytes first
 * cross wire_in. Going out, send() writes a datagram directly, queues stream bytes in out, or puts
 * serial bytes on wire_out, from where pace() moves them to out.
 */
#include "sim/sim_server.h"

#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "link/frame.h"
#include "link/frame_parser.h"
#include "sim/sim_time.h"

namespace {

constexpr size_t MAX_CLIENTS = 32;
constexpr size_t MAX_STREAM_BACKLOG = 64 * 1024;  // beyond this, frames for a slow reader are lost
constexpr uint32_t UDP_QUIET_MS = 30000;
// Bounds one call of read_udp, so a flood of datagrams cannot keep the other clients waiting; the
// rest stay in the socket for the next round.
constexpr int MAX_DATAGRAMS_PER_ROUND = 64;

bool same_peer(const sockaddr_in& a, const sockaddr_in& b) {
    return a.sin_addr.s_addr == b.sin_addr.s_addr && a.sin_port == b.sin_port;
}

}  // namespace

SimServer::~SimServer() {
    // Only TCP clients own their descriptor. UDP clients share udp_fd_ and the serial client uses
    // the pseudo-terminal's, each closed once below.
    for (auto& c : clients_)
        if (c->link == Link::TCP) close(c->fd);
    if (listen_fd_ >= 0) close(listen_fd_);
    if (udp_fd_ >= 0) close(udp_fd_);
    sim_pty_close(pty_);
}

bool SimServer::open(const SimServerConfig& config, std::string& error, std::string& warning) {
    udp_fd_ = sim_udp_open(config.udp_address, config.udp_port, udp_port_, error);
    if (udp_fd_ < 0) return false;
    if (config.tcp) {
        std::string why;
        listen_fd_ = sim_tcp_listen(config.tcp_port, tcp_port_, why);
        if (listen_fd_ < 0)
            warning = "TCP port " + std::to_string(config.tcp_port) + " unavailable (" + why + "); running without TCP";
    }
    // Has to be set before any client exists, because add() gives this rate to each new client's
    // wires.
    serial_rate_ = config.serial_rate;
    return !config.serial || sim_pty_open(pty_, error);
}

void SimServer::poll_fds(std::vector<pollfd>& fds) const {
    fds.push_back({udp_fd_, POLLIN, 0});
    if (listen_fd_ >= 0) fds.push_back({listen_fd_, POLLIN, 0});
    if (pty_.master >= 0) {
        const Client* serial = nullptr;
        for (auto& c : clients_)
            if (c->link == Link::SERIAL) serial = c.get();
        // POLLOUT is asked for only while bytes wait; a writable descriptor would otherwise end
        // every poll at once.
        fds.push_back({pty_.master, short(POLLIN | (serial && !serial->out.empty() ? POLLOUT : 0)), 0});
    }
    for (auto& c : clients_)
        if (c->link == Link::TCP) fds.push_back({c->fd, short(POLLIN | (c->out.empty() ? 0 : POLLOUT)), 0});
}

void SimServer::receive(const std::vector<pollfd>& fds, uint32_t now, const SimFrameSink& sink) {
    for (const pollfd& p : fds) {
        if (!p.revents) continue;
        if (p.fd == udp_fd_) {
            read_udp(now, sink);
        } else if (p.fd == listen_fd_) {
            accept_tcp(now);
        } else if (p.fd == pty_.master) {
            if (p.revents & POLLIN) read_pty(now, sink);
            // Looked up after read_pty, which may just have created the serial client.
            if (Client* c = find_fd(p.fd); c && (p.revents & POLLOUT)) write_stream(*c);
        } else if (Client* c = find_fd(p.fd)) {
            if (p.revents & POLLOUT) write_stream(*c);
            if (p.revents & (POLLIN | POLLHUP | POLLERR)) read_stream(*c, sink);
        }
    }
    // read_stream only notes the ids of ended connections. Dropping them after the loop keeps a
    // descriptor number from being closed and reused while poll results are still being walked.
    for (int id : closing_) drop(id);
    closing_.clear();
}

// Incoming bytes are fed first, so a reply the sink sends is already on wire_out when that side is
// taken. The sink runs inside the loop over clients_ and must not add or remove clients, for
// instance through expire().
void SimServer::pace(uint32_t now, const SimFrameSink& sink) {
    for (auto& c : clients_) {
        if (c->link != Link::SERIAL) continue;
        std::vector<uint8_t> crossed;
        c->wire_in.take(now, crossed);
        bytes_in_ += crossed.size();
        if (!crossed.empty()) feed(*c, crossed.data(), crossed.size(), sink);
        crossed.clear();
        c->wire_out.take(now, crossed);
        bytes_out_ += crossed.size();
        if (crossed.empty()) continue;
        c->out.insert(c->out.end(), crossed.begin(), crossed.end());
        write_stream(*c);
    }
}

bool SimServer::wire_busy() const {
    for (auto& c : clients_)
        if (c->wire_in.waiting() || c->wire_out.waiting()) return true;
    return false;
}

void SimServer::send(int client, const std::vector<uint8_t>& bytes, uint32_t now) {
    Client* c = find(client);
    if (!c) return;
    // Not counted here: pace() adds serial bytes to bytes_out_ once they have crossed the line.
    if (c->link == Link::SERIAL) return c->wire_out.put(bytes.data(), bytes.size(), now);
    bytes_out_ += bytes.size();
    if (c->link == Link::UDP) {
        sendto(udp_fd_, bytes.data(), bytes.size(), MSG_DONTWAIT, reinterpret_cast<const sockaddr*>(&c->peer),
               sizeof c->peer);
        return;
    }
    // A frame is dropped whole, never in part, so the stream keeps its frame boundaries. With
    // 65500 bytes waiting, a frame of 40 would make 65540, over the limit of 65536, and is lost.
    if (c->out.size() + bytes.size() > MAX_STREAM_BACKLOG) return;
    c->out.insert(c->out.end(), bytes.begin(), bytes.end());
    write_stream(*c);
}

int SimServer::serial_client() const {
    for (auto& c : clients_)
        if (c->link == Link::SERIAL) return c->id;
    return 0;
}

void SimServer::set_serial_rate(uint32_t bits_per_second, uint32_t now) {
    serial_rate_ = bits_per_second;
    for (auto& c : clients_) {
        c->wire_in.set_rate(bits_per_second, now);
        c->wire_out.set_rate(bits_per_second, now);
    }
}

std::vector<int> SimServer::clients() const {
    std::vector<int> ids;
    for (auto& c : clients_) ids.push_back(c->id);
    return ids;
}

void SimServer::watch_meters(int client, uint32_t until) {
    if (Client* c = find(client)) {
        c->meters = true;
        c->meters_until = until;
    }
}

std::vector<int> SimServer::meter_clients(uint32_t now) const {
    std::vector<int> ids;
    for (auto& c : clients_)
        if (c->meters && c->link != Link::SERIAL && !sim_reached(now, c->meters_until)) ids.push_back(c->id);
    return ids;
}

// TCP clients leave through drop() and the serial client stays. A forgotten UDP peer that sends
// again becomes a new client with a new id, and its meter watch is gone.
void SimServer::expire(uint32_t now) {
    std::erase_if(clients_, [now](const std::unique_ptr<Client>& c) {
        return c->link == Link::UDP && sim_reached(now, c->heard + UDP_QUIET_MS);
    });
}

SimServer::Client* SimServer::find(int id) {
    for (auto& c : clients_)
        if (c->id == id) return c.get();
    return nullptr;
}

SimServer::Client* SimServer::find_fd(int fd) {
    for (auto& c : clients_)
        if (c->link != Link::UDP && c->fd == fd) return c.get();
    return nullptr;
}

// Returns nullptr when 32 clients exist, and the caller must then close a descriptor it owns. Ids
// count up from 1, which leaves 0 free to mean no client. The list holds pointers, so a Client
// stays in place when the list grows.
SimServer::Client* SimServer::add(Link link, int fd, uint32_t now) {
    if (clients_.size() >= MAX_CLIENTS) return nullptr;
    auto c = std::make_unique<Client>();
    c->id = next_id_++;
    c->link = link;
    c->fd = fd;
    c->heard = now;
    c->wire_in.set_rate(serial_rate_, now);
    c->wire_out.set_rate(serial_rate_, now);
    clients_.push_back(std::move(c));
    return clients_.back().get();
}

SimServer::Client* SimServer::udp_client(const sockaddr_in& peer, uint32_t now) {
    for (auto& c : clients_)
        if (c->link == Link::UDP && same_peer(c->peer, peer)) return c.get();
    Client* c = add(Link::UDP, udp_fd_, now);
    if (c) c->peer = peer;
    return c;
}

// A block that does not fit behind bytes that never made a frame replaces them,
// so a stream of garbage cannot wedge its client.
void SimServer::feed(Client& c, const uint8_t* bytes, size_t n, const SimFrameSink& sink) {
    if (!c.rx.push(bytes, n)) {
        c.rx.drop(c.rx.count());
        c.rx.push(bytes, n);
    }
    uint8_t frame[FRAME_BUFFER_SIZE];
    link_frames_take(c.rx, frame, sizeof frame, [&](int len, const uint8_t* f) {
        // Results without a positive length are not frames and never reach the sink.
        if (len > 0) sink(c.id, f, len);
    });
}

void SimServer::read_udp(uint32_t now, const SimFrameSink& sink) {
    uint8_t buf[RX_QUEUE_SIZE];
    for (int i = 0; i < MAX_DATAGRAMS_PER_ROUND; ++i) {
        sockaddr_in peer{};
        socklen_t len = sizeof peer;
        ssize_t n = recvfrom(udp_fd_, buf, sizeof buf, MSG_DONTWAIT, reinterpret_cast<sockaddr*>(&peer), &len);
        if (n < 0) return;
        // An empty datagram creates no client, and with the list full a new peer's datagrams are
        // read and ignored.
        Client* c = n > 0 ? udp_client(peer, now) : nullptr;
        if (!c) continue;
        c->heard = now;
        bytes_in_ += size_t(n);
        feed(*c, buf, size_t(n), sink);
    }
}

void SimServer::accept_tcp(uint32_t now) {
    int fd = accept4(listen_fd_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
    if (fd >= 0 && !add(Link::TCP, fd, now)) close(fd);
}

void SimServer::read_stream(Client& c, const SimFrameSink& sink) {
    uint8_t buf[RX_QUEUE_SIZE];
    // One read per round is enough: poll reports the descriptor again while bytes remain.
    ssize_t n = recv(c.fd, buf, sizeof buf, MSG_DONTWAIT);
    if (n > 0) {
        bytes_in_ += size_t(n);
        return feed(c, buf, size_t(n), sink);
    }
    // 0 means the peer has closed. EAGAIN and EINTR only mean nothing was read this time, so the
    // client stays.
    if (n == 0 || (errno != EAGAIN && errno != EINTR)) closing_.push_back(c.id);
}

void SimServer::read_pty(uint32_t now, const SimFrameSink& sink) {
    uint8_t buf[RX_QUEUE_SIZE];
    ssize_t n = read(pty_.master, buf, sizeof buf);
    if (n <= 0) return;
    Client* c = find_fd(pty_.master);
    if (!c) c = add(Link::SERIAL, pty_.master, now);
    if (!c) return;
    c->heard = now;
    c->wire_in.put(buf, size_t(n), now);
    // Called at once so that bytes which have already crossed are handled in this round.
    pace(now, sink);
}

void SimServer::write_stream(Client& c) {
    while (!c.out.empty()) {
        // MSG_NOSIGNAL turns a write to a closed connection into an error instead of a SIGPIPE
        // that would end the process. The pseudo-terminal is no socket and needs write().
        ssize_t n = c.link == Link::TCP ? ::send(c.fd, c.out.data(), c.out.size(), MSG_DONTWAIT | MSG_NOSIGNAL)
                                        : write(c.fd, c.out.data(), c.out.size());
        // What is left stays in out, and poll_fds() then asks for POLLOUT so that receive()
        // resumes here.
        if (n <= 0) return;
        c.out.erase(c.out.begin(), c.out.begin() + n);
    }
}

void SimServer::drop(int id) {
    std::erase_if(clients_, [id](const std::unique_ptr<Client>& c) {
        if (c->id != id) return false;
        if (c->link == Link::TCP) close(c->fd);
        return true;
    });
}
