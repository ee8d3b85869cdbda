/*
 * Checks how local_datacenter_test and local_datacenter_wait count answers and handle a busy port.
 * A Responder runs on its own thread, answers each datagram with fixed bytes and counts the
 * requests, and the tests compare that count with the result. The first number passed to the
 * functions is the local port, with 0 for any free one, and the second is the data center's.
 */
#include "link/local_datacenter.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <thread>
#include <vector>

#include "loopback.h"

namespace {

// A stand-in data center on a free loopback port that answers every request
// with the given bytes, for a bounded time.
class Responder {
public:
    // Members are set up in the order of their declaration, so fd_ has to stay before port_. The
    // thread starts in the body, when all of them exist.
    explicit Responder(std::vector<uint8_t> reply)
        : reply_(std::move(reply)), fd_(bound_socket(SOCK_DGRAM, LOOPBACK_1, 0)), port_(bound_port(fd_)) {
        thread_ = std::thread([this] { serve(); });
    }
    ~Responder() {
        // The socket is closed after the join, as serve() may still be polling it. The flag is
        // seen within about 10 ms.
        stop_ = true;
        thread_.join();
        close(fd_);
    }
    uint16_t port() const { return port_; }
    int requests() const { return requests_; }

private:
    void serve() {
        // 500 idle rounds of 10 ms bound the thread's life to about 5 seconds.
        for (int rounds = 0; !stop_ && rounds < 500; ++rounds) {
            pollfd p{fd_, POLLIN, 0};
            if (poll(&p, 1, 10) <= 0) continue;
            uint8_t buf[64];
            sockaddr_in from{};
            socklen_t len = sizeof from;
            if (recvfrom(fd_, buf, sizeof buf, 0, reinterpret_cast<sockaddr*>(&from), &len) <= 0) continue;
            // Counted before the reply leaves, so a test that has its answer also sees the request
            // in requests().
            ++requests_;
            sendto(fd_, reply_.data(), reply_.size(), 0, reinterpret_cast<sockaddr*>(&from), len);
        }
    }
    std::vector<uint8_t> reply_;
    int fd_ = -1;
    uint16_t port_ = 0;
    std::atomic<bool> stop_{false};
    std::atomic<int> requests_{0};
    std::thread thread_;
};

const std::vector<uint8_t> value_of_slot_0 = {0x80, 0x07, 0x06, 0x00, 0x00, 0x00, 0x00, 0x7F, 0x13};

}  // namespace

TEST(LocalDatacenter, TestFindsAnAnsweringDataCenter) {
    Responder dc(value_of_slot_0);
    EXPECT_TRUE(local_datacenter_test({0, dc.port()}));
    EXPECT_EQ(dc.requests(), 1);
}

TEST(LocalDatacenter, TestGivesUpAfterThreeTriesOnInvalidAnswers) {
    // The valid answer with its last byte changed from 0x13 to 0x14.
    Responder dc({0x80, 0x07, 0x06, 0x00, 0x00, 0x00, 0x00, 0x7F, 0x14});
    EXPECT_FALSE(local_datacenter_test({0, dc.port()}));
    EXPECT_EQ(dc.requests(), 3);
}

TEST(LocalDatacenter, WaitReturnsAfterThreeAnswers) {
    Responder dc(value_of_slot_0);
    EXPECT_TRUE(local_datacenter_wait({0, dc.port()}));
    EXPECT_EQ(dc.requests(), 3);
}

TEST(LocalDatacenter, BindFailureIsFalseAtOnce) {
    Responder taken(value_of_slot_0);  // its port is busy for our own socket
    EXPECT_FALSE(local_datacenter_test({taken.port(), taken.port()}));
    EXPECT_FALSE(local_datacenter_wait({taken.port(), taken.port()}));
}
