// Wall time of sending a whole show to the simulator over UDP on loopback: the
// mix (every one of the 3413 slots the mixer takes and all 76 names differing,
// written, then read back) and the 16 scenes' contents through the scene
// transfers, against the time of a full read on the same link.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>

#include "core/dc_store.h"
#include "core/local_mix.h"
#include "core/mix_send.h"
#include "core/show_file.h"
#include "core/show_scenes.h"
#include "core/show_store.h"
#include "core/ui_hooks.h"
#include "core_loop.h"
#include "link/link_config.h"
#include "program_core.h"
#include "read_figures.h"
#include "sim_process.h"

namespace {

constexpr int TIMEOUT_MS = 60000;

bool scenes_over = false;
bool scenes_ok = false;

double seconds_since(std::chrono::steady_clock::time_point t0) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

// The store's show with every slot and name changed, and scenes of its own.
std::unique_ptr<Show> changed_show(int round) {
    auto show = show_new();
    show_from_store(*show);
    // The factor runs from 1 to 15, so the mask is never zero and each value differs from the
    // store's in both bytes. Round 1 gives the mask 0x0202, which turns 0x0123 into 0x0321; round
    // 15 comes back to 0x0101.
    for (uint16_t& v : show->values) v = uint16_t(v ^ (0x0101 * (round % 15 + 1)));
    for (auto& name : show->channel_names) std::snprintf(name, DC_NAME_SIZE, "In %d", round);
    for (auto& name : show->scene_names) std::snprintf(name, DC_NAME_SIZE, "Song %d", round);
    // Scene, slot and round all enter the sum, so neighbouring slots differ and a slot changes
    // from round to round: scene 2, slot 10 in round 1 holds 13.
    for (int n = 0; n < DC_SCENE_COUNT; ++n)
        for (int s = 0; s < DC_SLOT_COUNT; ++s) show->scenes[n].values[s] = uint16_t(s + n + round);
    show->has_scenes = true;
    return show;
}

// Reaching the done phase is not enough: the report must also say complete. On a timeout the
// report is not consulted and the result is false.
bool send_mix(CoreLoop& loop, const Show& show) {
    show_into_mix(show, false);
    mix_send_start();
    return loop.run_until([] { return mix_send_progress().phase == MixPhase::done; }, TIMEOUT_MS) &&
           mix_send_report().complete;
}

bool write_scenes(CoreLoop& loop, const Show& show) {
    // The flag is still true from the round before; without this reset the wait below would end at
    // once.
    scenes_over = false;
    show_scenes_write(show, [](bool ok) { scenes_over = true, scenes_ok = ok; });
    // scenes_ok is read only once scenes_over is true, so a result left from an earlier round
    // cannot count.
    return loop.run_until([] { return scenes_over; }, TIMEOUT_MS) && scenes_ok;
}

void BM_ShowSendUdp(benchmark::State& state) {
    SimProcess sim(SimProcess::options(LINK_UDP));
    if (!sim.ready()) return state.SkipWithError("the simulator did not start");
    program_connect(sim, LINK_UDP);
    CoreLoop loop;
    // changed_show starts from the store's contents, so the first read has to finish before a
    // round begins.
    if (!program_wait_full_read(loop, TIMEOUT_MS)) return state.SkipWithError("the first read did not finish");
    double mix_s = 0, scenes_s = 0, read_s = 0, items = 0;
    int round = 0;
    for (auto _ : state) {
        const ReadFigures read = measure_full_read(sim, loop, 0, TIMEOUT_MS);
        if (!read.finished || !program_wait_full_read(loop, TIMEOUT_MS)) return state.SkipWithError("a read did not finish");
        read_s += read.seconds;
        // Built before the clock starts, so making the show is not timed. The pre-increment makes
        // the first round 1.
        auto show = changed_show(++round);
        auto t0 = std::chrono::steady_clock::now();
        if (!send_mix(loop, *show)) return state.SkipWithError("the mix did not arrive whole");
        const double mix = seconds_since(t0);
        // Taken between the two timed parts: items_sent counts the mix's items, not the scenes.
        items += mix_send_report().sent;
        auto t1 = std::chrono::steady_clock::now();
        if (!write_scenes(loop, *show)) return state.SkipWithError("the scenes were not written");
        const double scenes = seconds_since(t1);
        mix_s += mix;
        scenes_s += scenes;
        // The iteration's time is the two sends alone; the full read goes into its own counter.
        state.SetIterationTime(mix + scenes);
    }
    const double n = double(state.iterations());
    state.counters["items_sent"] = items / n;
    state.counters["mix_ms"] = 1000 * mix_s / n;
    state.counters["scenes_ms"] = 1000 * scenes_s / n;
    state.counters["full_read_ms"] = 1000 * read_s / n;
    // Ratios of totals, which equal the ratios of the averages: 0.6 s of mix against 0.3 s of
    // reads gives 2.
    state.counters["mix_x_read"] = mix_s / read_s;
    state.counters["show_x_read"] = (mix_s + scenes_s) / read_s;
    program_disconnect();
}
BENCHMARK(BM_ShowSendUdp)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
