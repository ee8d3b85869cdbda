#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <thread>

#include "link/discovery.h"
#include "link/frame.h"
#include "link/ipv4_address.h"
#include "link/product.h"

namespace {

constexpr int FIRST_WAIT_MS = 200;
constexpr int ANSWER_WAIT_MS = 200;
constexpr size_t ANSWER_MAX = 256;
// Bounds for a peer that never falls silent.
constexpr int DATAGRAMS_MAX = 2 * int(DISCOVER_MAX_DEVICES);
constexpr auto COLLECT_MAX = std::chrono::milliseconds(3000);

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

// The device name of an identify reply of this product, or false.
bool identify_reply(const uint8_t* frame, size_t n, char* name) {
    if (!link_frame_valid(frame, n) || frame[2] != 0) return false;
    const size_t crc_at = frame[1];
    if (crc_at < NAME_OFFSET) return false;
    const uint16_t code = uint16_t(frame[4] << 8 | frame[5]);
    if (code != PRODUCT_CODE || frame[6] != PRODUCT_MODEL) return false;
    const char* text = reinterpret_cast<const char*>(frame + NAME_OFFSET);
    size_t len = strnlen(text, crc_at - NAME_OFFSET);
    if (len == std::strlen(UNNAMED) && std::memcmp(text, UNNAMED, len) == 0) {
        text = DEFAULT_NAME;
        len = std::strlen(DEFAULT_NAME);
    }
    const size_t kept = std::min(len, DEVICE_NAME_MAX);
    std::memcpy(name, text, kept);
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
    const ssize_t n = recvfrom(fd, answer, sizeof answer, 0, reinterpret_cast<sockaddr*>(&from), &from_len);
    if (n <= 0 || from.sin_family != AF_INET) return;
    FoundDevice device{ntohl(from.sin_addr.s_addr), {}};
    if (devices.size() >= DISCOVER_MAX_DEVICES || known(devices, device.address)) return;
    if (identify_reply(answer, size_t(n), device.name)) devices.push_back(device);
}

void collect(int fd, std::vector<FoundDevice>& devices) {
    const auto end = std::chrono::steady_clock::now() + COLLECT_MAX;
    for (int i = 0; i < DATAGRAMS_MAX && std::chrono::steady_clock::now() < end; ++i) {
        pollfd p{fd, POLLIN, 0};
        if (poll(&p, 1, ANSWER_WAIT_MS) <= 0) return;
        take_answer(fd, devices);
    }
}

}  // namespace

void discover_search(const std::vector<uint32_t>& targets, std::vector<FoundDevice>& devices, uint16_t port) {
    devices.clear();
    const int fd = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return;
    const int on = 1;
    setsockopt(fd, SOL_SOCKET, SO_BROADCAST, &on, sizeof on);  // the targets are broadcast addresses
    send_requests(fd, targets, port);
    std::this_thread::sleep_for(std::chrono::milliseconds(FIRST_WAIT_MS));
    collect(fd, devices);
    close(fd);
}
