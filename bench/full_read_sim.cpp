// Wall time of a full read (3413 slots, 16 scene names, 60 channel names) through
// the core against the simulator on loopback, beside a bare client doing the same
// request/reply exchanges with the same simulator, one at a time.
#include <arpa/inet.h>
#include <benchmark/benchmark.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>

#include "core/dc_store.h"
#include "core_loop.h"
#include "link/frame.h"
#include "link/link_config.h"
#include "program_core.h"
#include "sim_process.h"

namespace {

SimProcess* sim;

double seconds_since(std::chrono::steady_clock::time_point t0) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

// The program: Connect's full read, timed from dc_resync to the last name.
void BM_ProgramFullRead(benchmark::State& state) {
    program_connect(*sim, LINK_UDP);
    CoreLoop loop;
    program_wait_full_read(loop, 30000);
    double slots_total = 0;
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        dc_resync();
        double slots = 0;
        loop.run_until(
            [&] {
                if (!slots && dc_read_marks().slot_3412_seen && !dc_pending_reads().any()) slots = seconds_since(t0);
                return program_read_done();
            },
            30000);
        state.SetIterationTime(seconds_since(t0));
        slots_total += slots;
    }
    state.counters["slots_ms"] = 1000 * slots_total / double(state.iterations());
    program_disconnect();
}
BENCHMARK(BM_ProgramFullRead)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

class BareClient {
public:
    BareClient() {
        fd_ = socket(AF_INET, SOCK_DGRAM, 0);
        to_.sin_family = AF_INET;
        to_.sin_port = htons(uint16_t(sim->udp_port()));
        to_.sin_addr.s_addr = inet_addr(SimProcess::ADDRESS);
    }
    ~BareClient() { close(fd_); }

    // Sends one request and waits for the reply of the same type.
    bool exchange(uint8_t type, const uint8_t* payload, int len) {
        uint8_t frame[FRAME_BUFFER_SIZE];
        int n = link_frame_build(frame, sizeof frame, type, payload, len);
        sendto(fd_, frame, size_t(n), 0, reinterpret_cast<sockaddr*>(&to_), sizeof to_);
        for (;;) {
            pollfd p{fd_, POLLIN, 0};
            if (poll(&p, 1, 1000) <= 0) return false;
            uint8_t reply[1024];
            ssize_t got = recv(fd_, reply, sizeof reply, 0);
            if (got > 2 && reply[2] == type) return true;  // meter changes and others pass by
        }
    }

private:
    int fd_;
    sockaddr_in to_{};
};

void BM_BareClientFullRead(benchmark::State& state) {
    BareClient client;
    double slots_total = 0;
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        for (int first = 0; first < DC_SLOT_COUNT; first += 60) {
            uint8_t payload[120];
            int n = 0;
            for (int s = first; s < first + 60 && s < DC_SLOT_COUNT; ++s)
                payload[n++] = uint8_t(s >> 8), payload[n++] = uint8_t(s);
            client.exchange(6, payload, n);
        }
        slots_total += seconds_since(t0);
        for (uint8_t scene = 1; scene <= 16; ++scene) client.exchange(4, &scene, 1);
        for (uint8_t q = 0; q < 60; ++q) client.exchange(46, &q, 1);
        state.SetIterationTime(seconds_since(t0));
    }
    state.counters["slots_ms"] = 1000 * slots_total / double(state.iterations());
}
BENCHMARK(BM_BareClientFullRead)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    SimProcess process(SimProcess::options(LINK_UDP));
    if (!process.ready()) {
        std::fprintf(stderr, "the simulator did not start\n");
        return 1;
    }
    sim = &process;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
