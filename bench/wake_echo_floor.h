#pragma once
// The least a process of this program's shape spends on this machine for
// each received frame, with no parsing, store or painting: a receive thread
// blocked in poll() takes each datagram and wakes the main thread through an
// eventfd (a wake while one is pending writes nothing), and the main thread
// sends one echo per frame, as the device's change frames ask. A child process
// sends 9-byte frames at the rate asked and reads the echoes. The main thread
// waits in poll() or in a Qt event loop, woken through a QSocketNotifier as
// the program's is.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QEventLoop>
#include <QSocketNotifier>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <string>
#include <thread>

#include "bench_usage.h"
#include "tests/ui/app_loopback.h"

namespace wake_floor {

using Clock = std::chrono::steady_clock;
constexpr int FRAME_BYTES = 9;

inline int bound_socket(const std::string& address, uint16_t port = 0) {
    const int fd = socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_in me{};
    me.sin_family = AF_INET;
    me.sin_port = port;
    me.sin_addr.s_addr = inet_addr(address.c_str());
    if (fd >= 0 && bind(fd, reinterpret_cast<sockaddr*>(&me), sizeof me) == 0) return fd;
    if (fd >= 0) close(fd);
    return -1;
}

inline sockaddr_in address_of(int fd) {
    sockaddr_in a{};
    socklen_t n = sizeof a;
    getsockname(fd, reinterpret_cast<sockaddr*>(&a), &n);
    return a;
}

// The child, on its own address and the receiver's port: frames at rate per
// second for s seconds, echoes read as they come.
inline pid_t start_sender(int rate, double s, const sockaddr_in& to) {
    const pid_t pid = fork();
    if (pid != 0) return pid;
    const int fd = bound_socket(app_loopback(3), to.sin_port);
    const uint8_t frame[FRAME_BYTES] = {0x80, FRAME_BYTES, 37, 0, 76, 3, 0, 0, 0};
    uint8_t echo[64];
    const Clock::time_point t0 = Clock::now();
    for (int i = 0; i < int(rate * s); ++i) {
        std::this_thread::sleep_until(t0 + std::chrono::nanoseconds(int64_t(1e9 * i / rate)));
        sendto(fd, frame, sizeof frame, 0, reinterpret_cast<const sockaddr*>(&to), sizeof to);
        while (recv(fd, echo, sizeof echo, MSG_DONTWAIT) > 0) {
        }
    }
    _exit(0);
}

// The receive side: frames counted by the receive thread, echoed by this one.
class EchoLoop {
public:
    explicit EchoLoop(int fd) : fd_(fd), wake_(eventfd(0, EFD_NONBLOCK)), stop_(eventfd(0, EFD_NONBLOCK)) {
        rx_ = std::thread([this] { receive(); });
    }
    ~EchoLoop() {
        const uint64_t one = 1;
        ssize_t ignored = write(stop_, &one, sizeof one);
        (void)ignored;
        rx_.join();
        close(wake_);
        close(stop_);
    }
    // Runs until the deadline: each wake echoes every frame received since,
    // waiting in poll() or in a Qt event loop.
    void run_until(Clock::time_point end, const sockaddr_in& peer, bool qt) {
        if (qt) return run_qt_until(end, peer);
        while (Clock::now() < end) {
            pollfd p{wake_, POLLIN, 0};
            if (poll(&p, 1, 20) > 0) echo(peer);
        }
    }

private:
    void run_qt_until(Clock::time_point end, const sockaddr_in& peer) {
        QSocketNotifier notifier(wake_, QSocketNotifier::Read);
        QObject::connect(&notifier, &QSocketNotifier::activated, [&] { echo(peer); });
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now());
        QEventLoop loop;
        QTimer::singleShot(std::max<int64_t>(0, left.count()), Qt::PreciseTimer, &loop, &QEventLoop::quit);
        loop.exec();
    }
    void echo(const sockaddr_in& peer) {
        const uint8_t frame[FRAME_BYTES] = {0x80, FRAME_BYTES, 37, 0, 76, 3, 0, 0, 0};
        uint64_t count;
        ssize_t ignored = read(wake_, &count, sizeof count);
        (void)ignored;
        pending_.store(false, std::memory_order_release);
        for (int n = received_.exchange(0); n > 0; --n)
            sendto(fd_, frame, sizeof frame, MSG_DONTWAIT, reinterpret_cast<const sockaddr*>(&peer), sizeof peer);
    }

    void receive() {
        uint8_t buf[1024];
        for (;;) {
            pollfd p[2] = {{fd_, POLLIN, 0}, {stop_, POLLIN, 0}};
            poll(p, 2, -1);
            if (p[1].revents) return;
            if (recv(fd_, buf, sizeof buf, 0) <= 0) continue;
            received_.fetch_add(1);
            if (pending_.exchange(true)) continue;
            const uint64_t one = 1;
            ssize_t ignored = write(wake_, &one, sizeof one);
            (void)ignored;
        }
    }

    int fd_, wake_, stop_;
    std::atomic<int> received_{0};
    std::atomic<bool> pending_{false};
    std::thread rx_;
};

struct Usage {
    double cpu_pct = 0, switches_per_s = 0, wall_s = 0;
};

// This process's CPU (a percentage of one core) and context switches per
// second over window_s seconds of frames at rate per second; false without a
// loopback socket.
inline bool measure(int rate, double window_s, bool qt, Usage& out) {
    const int fd = bound_socket(app_loopback(2));
    if (fd < 0) return false;
    sockaddr_in peer = address_of(fd);
    peer.sin_addr.s_addr = inet_addr(app_loopback(3).c_str());
    {
        EchoLoop loop(fd);
        const pid_t sender = start_sender(rate, window_s + 1, address_of(fd));
        loop.run_until(Clock::now() + std::chrono::milliseconds(500), peer, qt);
        const BenchUsage u0 = bench_usage_now();
        const Clock::time_point t0 = Clock::now();
        loop.run_until(t0 + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(window_s)),
                       peer, qt);
        out.wall_s = std::chrono::duration<double>(Clock::now() - t0).count();
        const BenchUsage u1 = bench_usage_now();
        waitpid(sender, nullptr, 0);
        out.cpu_pct = 100 * (u1.cpu_s - u0.cpu_s) / out.wall_s;
        out.switches_per_s = double(u1.switches - u0.switches) / out.wall_s;
    }
    close(fd);
    return true;
}

}  // namespace wake_floor
