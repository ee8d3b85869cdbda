// The least a process of this program's shape spends on this machine for
// each received frame, with no parsing, store or painting: a receive thread
// blocked in poll() takes each datagram and wakes the main thread through an
// eventfd (a wake while one is pending writes nothing), and the main thread
// sends one echo per frame, as the device's change frames ask. A child process
// sends 9-byte frames at <frames per s> and reads the echoes.
// - BM_WakeEchoFloor/<frames per s>: CPU of this process as a percentage of
//   one core and context switches per second, the main thread waiting in
//   poll(); the figure to set beside BM_ChangeStorm of bench_screen_load_app;
// - BM_WakeEchoFloorQt/<frames per s>: the same with the main thread in a Qt
//   event loop, woken through a QSocketNotifier as the program's is.
#include <arpa/inet.h>
#include <benchmark/benchmark.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QSocketNotifier>
#include <QTimer>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <thread>

#include "bench_usage.h"
#include "tests/ui/app_loopback.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr double WINDOW_S = 4;
constexpr int FRAME_BYTES = 9;

int bound_socket(const std::string& address, uint16_t port = 0) {
    const int fd = socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_in me{};
    me.sin_family = AF_INET;
    me.sin_port = port;
    me.sin_addr.s_addr = inet_addr(address.c_str());
    if (bind(fd, reinterpret_cast<sockaddr*>(&me), sizeof me) != 0) return -1;
    return fd;
}

sockaddr_in address_of(int fd) {
    sockaddr_in a{};
    socklen_t n = sizeof a;
    getsockname(fd, reinterpret_cast<sockaddr*>(&a), &n);
    return a;
}

// The child, on its own address and the receiver's port: frames at rate per
// second for s seconds, echoes read as they come.
pid_t start_sender(int rate, double s, const sockaddr_in& to) {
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
        QTimer::singleShot(std::max<int64_t>(0, left.count()), Qt::PreciseTimer, qApp, &QCoreApplication::quit);
        QCoreApplication::exec();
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

void wake_echo_floor(benchmark::State& state, bool qt) {
    const int rate = int(state.range(0));
    for (auto _ : state) {
        const int fd = bound_socket(app_loopback(2));
        if (fd < 0) {
            state.SkipWithError("no loopback socket");
            break;
        }
        sockaddr_in peer = address_of(fd);
        peer.sin_addr.s_addr = inet_addr(app_loopback(3).c_str());
        {
            EchoLoop loop(fd);
            const pid_t sender = start_sender(rate, WINDOW_S + 1, address_of(fd));
            loop.run_until(Clock::now() + std::chrono::milliseconds(500), peer, qt);
            const BenchUsage u0 = bench_usage_now();
            const Clock::time_point t0 = Clock::now();
            loop.run_until(t0 + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(WINDOW_S)),
                           peer, qt);
            const double wall = std::chrono::duration<double>(Clock::now() - t0).count();
            const BenchUsage u1 = bench_usage_now();
            waitpid(sender, nullptr, 0);
            state.SetIterationTime(wall);
            state.counters["cpu_pct"] = 100 * (u1.cpu_s - u0.cpu_s) / wall;
            state.counters["switches_per_s"] = double(u1.switches - u0.switches) / wall;
        }
        close(fd);
    }
}

void BM_WakeEchoFloor(benchmark::State& state) { wake_echo_floor(state, false); }
BENCHMARK(BM_WakeEchoFloor)->Arg(250)->Arg(1000)->Arg(4000)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);

void BM_WakeEchoFloorQt(benchmark::State& state) {
    static int argc = 1;
    static char name[] = "wake_floor";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    wake_echo_floor(state, true);
}
BENCHMARK(BM_WakeEchoFloorQt)->Arg(250)->Arg(1000)->Arg(4000)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
