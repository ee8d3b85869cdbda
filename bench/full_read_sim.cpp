// Wall time of a full read (3413 slots, 16 scene names, 60 channel names) through
// the core against the simulator on loopback: over UDP as fast as loopback goes,
// over UDP with 30 ms reply latency, over a serial line at 128 000 bit/s paced
// as the wire would be, and a bare client doing the same exchanges one at a time.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>

#include "core/dc_store.h"
#include "core_loop.h"
#include "link/link_config.h"
#include "program_core.h"
#include "read_figures.h"
#include "second_client.h"
#include "sim_process.h"

namespace {

constexpr int READ_TIMEOUT_MS = 60000;

double seconds_since(std::chrono::steady_clock::time_point t0) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

// The program: Connect's full read, then each iteration one more, timed from
// dc_resync to the last name. Counters per read: read frames, bytes both ways,
// the time until every slot is in and its ratio to the link's minimum.
void program_full_read(benchmark::State& state, int link, unsigned baud, unsigned latency_ms) {
    SimProcess sim(SimProcess::options(link, {"--latency-ms", std::to_string(latency_ms), "--baud",
                                              std::to_string(baud)}));
    if (!sim.ready()) return state.SkipWithError("the simulator did not start");
    program_connect(sim, link);
    CoreLoop loop;
    if (!program_wait_full_read(loop, READ_TIMEOUT_MS)) return state.SkipWithError("the first read did not finish");
    double frames = 0, bytes_in = 0, bytes_out = 0, ratio = 0, slots = 0;
    for (auto _ : state) {
        const ReadFigures f = measure_full_read(sim, loop, baud, READ_TIMEOUT_MS);
        if (!f.finished) return state.SkipWithError(f.describe().c_str());
        state.SetIterationTime(f.seconds);
        frames += f.read_frames;
        slots += f.slots_seconds;
        bytes_in += double(f.bytes_in);
        bytes_out += double(f.bytes_out);
        // The slots' time against serial's wire minimum, or one reply time per read frame.
        const double minimum = baud ? f.wire_minimum_s : READ_FRAMES_MIN * latency_ms / 1000.0;
        if (minimum > 0) ratio += f.slots_seconds / minimum;
    }
    const double n = double(state.iterations());
    state.counters["read_frames"] = frames / n;
    state.counters["slots_ms"] = 1000 * slots / n;
    state.counters["bytes_in"] = bytes_in / n;
    state.counters["bytes_out"] = bytes_out / n;
    if (ratio > 0) state.counters["x_minimum"] = ratio / n;
    if (baud) {
        state.counters["wire_min_ms"] = 1000.0 * READ_REPLY_BYTES_MIN * 10 / baud;
        state.counters["wire_exchanged_ms"] = 1000 * std::max(bytes_in, bytes_out) / n * 10 / baud;
    }
    program_disconnect();
}

void BM_ProgramFullRead(benchmark::State& state) { program_full_read(state, LINK_UDP, 0, 0); }
BENCHMARK(BM_ProgramFullRead)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

// Goal: 57-58 read frames, at most 1.3 x 57 round trips.
void BM_ProgramFullReadUdp30ms(benchmark::State& state) { program_full_read(state, LINK_UDP, 0, 30); }
BENCHMARK(BM_ProgramFullReadUdp30ms)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

// Goal: at most 1.5 x the wire minimum.
void BM_ProgramFullReadSerial128000(benchmark::State& state) { program_full_read(state, LINK_SERIAL, 128000, 0); }
BENCHMARK(BM_ProgramFullReadSerial128000)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

void BM_BareClientFullRead(benchmark::State& state) {
    SimProcess sim(SimProcess::options(LINK_UDP));
    if (!sim.ready()) return state.SkipWithError("the simulator did not start");
    SecondClient client(SimProcess::ADDRESS, sim.udp_port());
    double slots_total = 0;
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        if (!client.read_all(READ_TIMEOUT_MS)) return state.SkipWithError("the read did not finish");
        slots_total += seconds_since(t0);
        for (uint8_t scene = 1; scene <= 16; ++scene) client.exchange(4, &scene, 1, 4, 1000);
        for (uint8_t q = 0; q < 60; ++q) client.exchange(46, &q, 1, 46, 1000);
        state.SetIterationTime(seconds_since(t0));
    }
    state.counters["slots_ms"] = 1000 * slots_total / double(state.iterations());
}
BENCHMARK(BM_BareClientFullRead)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace
