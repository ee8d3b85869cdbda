#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>

#include "link/discovery.h"
#include "link/frame.h"
#include "link/ipv4_address.h"
#include "link/product.h"
#include "link/utf8_prefix.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr auto FIRST_WAIT = std::chrono::milliseconds(200);
constexpr auto ANSWER_WAIT = std::chrono::milliseconds(200);
constexpr size_t ANSWER_MAX = 256;
// Bound for a peer that never falls silent.
constexpr auto COLLECT_MAX = std::chrono::milliseconds(3000);
// Room for a burst of junk between two reads.
constexpr int RECEIVE_BUFFER_BYTES = 1 << 20;

constexpr size_t NAME_OFFSET = 3 + 5;  // payload byte 5
constexpr const char* UNNAMED = "unnamed";
constexpr const char* DEFAULT_NAME = "KELVORA";

void send_requests(int fd, const std::vector<uint32_t>& targets, uint16_t port) {
    for (uint32_t target : targets) {
        const sockaddr_in to = ipv4_address(target, port);
        sendto(fd, LINK_IDENTIFY_REQUEST, sizeof LINK_IDENTIFY_REQUEST, 0, reinterpret_cast<const sockaddr*>(&to),
               sizeof to);
        char dotted[INET_ADDRSTRLEN];
        inet_ntop(AF_INET, &to.sin_addr, dotted, sizeof dotted);
        std::printf("discover %s\n", dotted);
    }
}

// The device name of an identify reply of this product, or false. The name
// ends at the CRC, where a zero is put; a long one is cut at a character start.
bool identify_reply(uint8_t* frame, size_t n, char* name) {
    if (!link_frame_valid(frame, n) || frame[2] != 0) return false;
    const size_t crc_at = frame[1];
    if (crc_at < NAME_OFFSET) return false;
    const uint16_t code = uint16_t(frame[4] << 8 | frame[5]);
    if (code != PRODUCT_CODE || frame[6] != PRODUCT_MODEL) return false;
    frame[crc_at] = 0;
    const char* text = reinterpret_cast<const char*>(frame + NAME_OFFSET);
    if (std::strcmp(text, UNNAMED) == 0) text = DEFAULT_NAME;
    const int kept = utf8_prefix(text, int(DEVICE_NAME_MAX));
    std::memcpy(name, text, size_t(kept));
    name[kept] = '\0';
    return true;
}

bool known(const std::vector<FoundDevice>& devices, uint32_t address) {
    return std::any_of(devices.begin(), devices.end(), [&](const FoundDevice& d) { return d.address == address; });
}

// Takes one waiting answer into the list when it is new and of this product.
void take_answer(int fd, std::vector<FoundDevice>& devices) {
    uint8_t answer[ANSWER_MAX];
    sockaddr_in from{};
    socklen_t from_len = sizeof from;
    const ssize_t n = recvfrom(fd, answer, sizeof answer, MSG_DONTWAIT, reinterpret_cast<sockaddr*>(&from), &from_len);
    if (n <= 0 || from.sin_family != AF_INET) return;
    FoundDevice device{ntohl(from.sin_addr.s_addr), {}};
    if (devices.size() >= DISCOVER_MAX_DEVICES || known(devices, device.address)) return;
    if (identify_reply(answer, size_t(n), device.name)) devices.push_back(device);
}

int wait_ms(Clock::duration left) { return int(std::chrono::ceil<std::chrono::milliseconds>(left).count()); }

// Reads every datagram as it comes, from the requests on: for the first wait,
// then until an answer wait passes without one, never beyond COLLECT_MAX. So
// junk is drained and dropped and never crowds out a later answer.
void collect(int fd, std::vector<FoundDevice>& devices) {
    const Clock::time_point start = Clock::now();
    const Clock::time_point limit = start + COLLECT_MAX;
    Clock::time_point quiet_end = start + FIRST_WAIT + ANSWER_WAIT;
    for (Clock::time_point now = start; now < std::min(quiet_end, limit); now = Clock::now()) {
        pollfd p{fd, POLLIN, 0};
        if (poll(&p, 1, wait_ms(std::min(quiet_end, limit) - now)) <= 0) continue;
        take_answer(fd, devices);
        quiet_end = std::max(quiet_end, Clock::now() + ANSWER_WAIT);
    }
}

}  // namespace

void discover_search(const std::vector<uint32_t>& targets, std::vector<FoundDevice>& devices, uint16_t port) {
    devices.clear();
    const int fd = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return;
    const int on = 1;
    setsockopt(fd, SOL_SOCKET, SO_BROADCAST, &on, sizeof on);  // the targets are broadcast addresses
    setsockopt(fd, SOL_SOCKET, SO_RCVBUF, &RECEIVE_BUFFER_BYTES, sizeof RECEIVE_BUFFER_BYTES);
    send_requests(fd, targets, port);
    collect(fd, devices);
    close(fd);
}
