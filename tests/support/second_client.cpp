/*
 * Plays a second control client over one UDP socket. receive() drains the socket, cuts the bytes
 * into frames and passes each to handle(), which updates the copy of the slots, settles pending
 * writes and sends the next read request. Retries come from pump(), so the owner must keep calling
 * it while a read or write is open.
 */
#include "second_client.h"

#include <arpa/inet.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "core/dc_store.h"
#include "link/app_clock.h"
#include "link/frame.h"
#include "link/frame_parser.h"

namespace {

constexpr uint8_t TYPE_WRITE = 3;
constexpr uint8_t TYPE_READ = 6;
constexpr uint8_t TYPE_CHANGED = 37;
constexpr uint32_t WRITE_RETRY_MS = 120;
constexpr uint32_t READ_RETRY_MS = 250;
constexpr int SLOTS_PER_READ = 60;

}  // namespace

SecondClient::SecondClient(const char* address, unsigned port) : values_(DC_SLOT_COUNT) {
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_port = htons(uint16_t(port));
    // On any failure here fd_ stays or becomes -1, which open() reports and the send and receive
    // functions check.
    if (inet_pton(AF_INET, address, &to.sin_addr) != 1) return;
    fd_ = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    // Connecting a UDP socket fixes the peer, so send needs no address and datagrams from
    // elsewhere are not delivered.
    if (fd_ >= 0 && connect(fd_, reinterpret_cast<sockaddr*>(&to), sizeof to) != 0) {
        close(fd_);
        fd_ = -1;
    }
}

SecondClient::~SecondClient() {
    if (fd_ >= 0) close(fd_);
}

void SecondClient::send_frame(uint8_t type, const uint8_t* payload, int len) {
    uint8_t frame[FRAME_BUFFER_SIZE];
    const int n = link_frame_build(frame, sizeof frame, type, payload, len);
    if (n > 0 && fd_ >= 0) send(fd_, frame, size_t(n), MSG_DONTWAIT);
}

bool SecondClient::exchange(uint8_t type, const uint8_t* payload, int len, uint8_t reply_type, int timeout_ms) {
    send_frame(type, payload, len);
    const uint32_t start = app_tick_ms();
    // The remaining time is worked out anew each round, so unrelated frames cannot stretch the
    // wait.
    for (int left = timeout_ms; left > 0; left = timeout_ms - int(app_tick_ms() - start)) {
        for (uint8_t got : receive(left))
            if (got == reply_type) return true;
    }
    return false;
}

void SecondClient::send_read() {
    uint8_t payload[2 * SLOTS_PER_READ];
    int n = 0;
    // The last request is shorter: it starts at slot 3360 and asks for 53 of the 3413 slots.
    for (int s = read_first_; s < read_first_ + SLOTS_PER_READ && s < DC_SLOT_COUNT; ++s) {
        payload[n++] = uint8_t(s >> 8);
        payload[n++] = uint8_t(s);
    }
    send_frame(TYPE_READ, payload, n);
    read_sent_ = app_tick_ms();
}

void SecondClient::start_read() {
    read_first_ = 0;
    send_read();
}

bool SecondClient::read_all(int timeout_ms) {
    start_read();
    const uint32_t start = app_tick_ms();
    while (reading() && int(app_tick_ms() - start) < timeout_ms) pump(10);
    return !reading();
}

void SecondClient::send_write(uint16_t slot, uint16_t value) {
    const uint8_t entry[4] = {uint8_t(slot >> 8), uint8_t(slot), uint8_t(value >> 8), uint8_t(value)};
    send_frame(TYPE_WRITE, entry, sizeof entry);
}

void SecondClient::write(uint16_t slot, uint16_t value) {
    if (slot >= DC_SLOT_COUNT) return;
    values_[slot] = value;
    // A newer write to the same slot replaces the pending one, so the older value is not sent
    // again.
    pending_[slot] = {value, app_tick_ms() + WRITE_RETRY_MS};
    send_write(slot, value);
}

void SecondClient::pump(int wait_ms) {
    receive(wait_ms);
    const uint32_t now = app_tick_ms();
    if (reading() && now - read_sent_ >= READ_RETRY_MS) send_read();
    for (auto& [slot, p] : pending_) {
        // The signed difference keeps the comparison right when the millisecond tick wraps round.
        if (int32_t(now - p.next_send) < 0) continue;
        p.next_send = now + WRITE_RETRY_MS;
        send_write(slot, p.value);
    }
}

std::vector<uint8_t> SecondClient::receive(int wait_ms) {
    std::vector<uint8_t> types;
    pollfd p{fd_, POLLIN, 0};
    if (fd_ < 0 || poll(&p, 1, wait_ms) <= 0) return types;
    uint8_t datagram[RX_QUEUE_SIZE];
    uint8_t frame[FRAME_BUFFER_SIZE];
    // One poll may announce several datagrams, so the loop reads until none is left.
    for (ssize_t got; (got = recv(fd_, datagram, sizeof datagram, MSG_DONTWAIT)) > 0;) {
        if (!rx_.push(datagram, size_t(got))) continue;
        link_frames_take(rx_, frame, sizeof frame, [&](int len, const uint8_t* f) {
            if (len <= 0) return;
            handle(f, len);
            types.push_back(f[2]);
        });
    }
    return types;
}

void SecondClient::handle(const uint8_t* frame, int len) {
    const uint8_t type = frame[2];
    if (type == TYPE_CHANGED) send(fd_, frame, size_t(len), MSG_DONTWAIT);  // the echo the device expects
    if (type != TYPE_WRITE && type != TYPE_READ && type != TYPE_CHANGED) return;
    for (int i = 0; i < link_frame_entry_count(len); ++i) {
        uint16_t slot, value;
        link_frame_entry(frame, i, &slot, &value);
        // The first slot identifies the reply. While slot 60 is awaited, a late second reply
        // starting at 0 still updates the copy but does not advance the read. After the last reply
        // read_first_ becomes 3420, past the end, and reading() turns false.
        if (type == TYPE_READ && i == 0 && slot == read_first_) {  // the awaited reply: on to the next request
            read_first_ += SLOTS_PER_READ;
            if (reading()) send_read();
        }
        if (slot >= DC_SLOT_COUNT) continue;
        auto p = pending_.find(slot);
        // While a write is pending, incoming values leave the copy alone. Only a write echo with
        // the same value settles it; an echo of an earlier value leaves the retry running.
        if (p == pending_.end()) {
            if (type != TYPE_WRITE) values_[slot] = value;
        } else if (type == TYPE_WRITE && p->second.value == value) {
            pending_.erase(p);
        }
    }
}
