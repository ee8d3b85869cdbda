// Writes through the coupling rules, as a screen's fader drag does them.
#include <benchmark/benchmark.h>

#include "core/dc_hooks.h"
#include "core/dc_store.h"
#include "core/slot_address.h"
#include "core/slots.h"

namespace {

// Written by the hook and read by each benchmark loop, so the announcements have a visible result.
uint16_t last_announced;

// The store and hooks are shared by all benchmarks in the process, so each one starts here. The
// hooks are cleared before the callback is set; the other way round would wipe it.
void setup_store() {
    dc_load_defaults();
    dc_forget_pending();
    dc_hooks = DcHooks{};
    dc_hooks.page_param_changed = [](uint16_t slot, uint16_t, int) { last_announced = slot; };
    dc_store_raw(SLOT_INPUT_LINKS, 0x0FFF);  // every mono input pair linked
    dc_store_raw(SLOT_AUX_LINKS, 0x001F);    // every AUX pair and main L/R linked
}

void BM_SetNotifyLinkedInputFader(benchmark::State& state) {
    setup_store();
    uint16_t v = 0;
    for (auto _ : state) {
        // The counter runs on across channels, so the two sides of a pair get different values: 0
        // and 1 in the first pass, 24 and 25 in the next. The mask keeps them within 0 to 1023.
        for (int c = 0; c < 24; ++c) dc_set_notify(slot_of(KIND_INPUT, c, CODE_FADER), uint16_t(v++ & 0x3FF));
        benchmark::DoNotOptimize(last_announced);
    }
    // Counts calls, not the further slots a link may change.
    state.SetItemsProcessed(state.iterations() * 24);
}
BENCHMARK(BM_SetNotifyLinkedInputFader);

void BM_SetNotifyLinkedMainSolo(benchmark::State& state) {
    setup_store();
    uint16_t v = 0;
    for (auto _ : state) {
        dc_set_notify(slot_of(KIND_AUX, MAIN_L, CODE_AUX_SOLO), uint16_t(v++ & 0x3FF));
        benchmark::DoNotOptimize(last_announced);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SetNotifyLinkedMainSolo);

void BM_SetNotifyUnlinkedFader(benchmark::State& state) {
    setup_store();
    // Has to follow setup_store, which links every pair.
    dc_store_raw(SLOT_INPUT_LINKS, 0);
    uint16_t v = 0;
    for (auto _ : state) {
        dc_set_notify(slot_of(KIND_INPUT, 0, CODE_FADER), uint16_t(v++ & 0x3FF));
        benchmark::DoNotOptimize(last_announced);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SetNotifyUnlinkedFader);

// A mute group with 38 members switched on and off.
void BM_MuteGroupSwitch(benchmark::State& state) {
    setup_store();
    // One bit per member over three slots: 16 + 16 + 6 = 38.
    dc_store_raw(slot_of(KIND_MUTE_GROUP, 0, CODE_MUTE_GROUP_MEMBERS), 0xFFFF);
    dc_store_raw(slot_of(KIND_MUTE_GROUP, 0, CODE_MUTE_GROUP_MEMBERS + 1), 0xFFFF);
    dc_store_raw(slot_of(KIND_MUTE_GROUP, 0, CODE_MUTE_GROUP_MEMBERS + 2), 0x003F);
    uint16_t on = 0;
    for (auto _ : state) {
        // Writes 1, 0, 1 and so on, so one iteration is a single switch and a full on-off cycle
        // takes two.
        dc_set_notify(slot_of(KIND_MUTE_GROUP, 0, CODE_MUTE_GROUP_ON), on ^= 1);
        benchmark::DoNotOptimize(last_announced);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_MuteGroupSwitch);

}  // namespace
