// The floor of bench/wake_echo_floor.h, alone:
// - BM_WakeEchoFloor/<frames per s>: CPU of this process as a percentage of
//   one core and context switches per second, the main thread waiting in
//   poll();
// - BM_WakeEchoFloorQt/<frames per s>: the same with the main thread in a Qt
//   event loop; BM_ChangeStorm of bench_screen_load_app measures it too, beside
//   the program.
#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include "wake_echo_floor.h"

namespace {

constexpr double WINDOW_S = 4;

void wake_echo_floor(benchmark::State& state, bool qt) {
    for (auto _ : state) {
        wake_floor::Usage u;
        if (!wake_floor::measure(int(state.range(0)), WINDOW_S, qt, u)) {
            state.SkipWithError("no loopback socket");
            break;
        }
        state.SetIterationTime(u.wall_s);
        state.counters["cpu_pct"] = u.cpu_pct;
        state.counters["switches_per_s"] = u.switches_per_s;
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
