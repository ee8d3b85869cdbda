// The EQ graph's deferred recomputation: a high-pass, a low-pass and four
// bands over a 300-column plot, every handle changed since the last one.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <memory>

#include "bench_qt_app.h"
#include "ui/kit/kobject.h"
#include "ui/widgets/wdg_eq_graph.h"

namespace {

constexpr int COLUMNS = 300;

// A shown graph whose plot is exactly COLUMNS wide, with the six handles.
std::unique_ptr<WdgEqGraph> graph_of_300_columns() {
    auto g = std::unique_ptr<WdgEqGraph>(wdg_eq_graph_create(nullptr, nullptr, 0, nullptr, 0));
    kobject_update_layout(g.get());
    g->show();
    g->set_width(g->width() + COLUMNS - g->data().plot.w);
    kobject_update_layout(g.get());
    QCoreApplication::processEvents();
    wdg_eq_graph_add_hp(g.get(), 80, 20);
    wdg_eq_graph_add_lp(g.get(), 12000, 21);
    wdg_eq_graph_add_band(g.get(), 120, 4, 1.4);
    wdg_eq_graph_add_band(g.get(), 600, -6, 2);
    wdg_eq_graph_add_band(g.get(), 2500, 3, 0.7);
    wdg_eq_graph_add_band(g.get(), 9000, -2, 1);
    g->recompute();
    return g;
}

void BM_EqGraphFullRecompute(benchmark::State& state) {
    bench_qt_app();
    auto g = graph_of_300_columns();
    if (g->data().plot.w != COLUMNS) {
        state.SkipWithError("plot is not 300 columns wide");
        return;
    }
    const std::vector<WdgEqHandle*> handles = wdg_eq_graph_handles(g->data());
    double step = 0.01;
    for (auto _ : state) {
        for (WdgEqHandle* h : handles) wdg_eq_handle_set_freq(h, h->freq + step);  // every handle dirty
        step = -step;
        g->recompute();
        benchmark::DoNotOptimize(g->data().sum.data());
    }
    state.counters["columns"] = g->data().plot.w;
    state.counters["handles"] = double(handles.size());
}
BENCHMARK(BM_EqGraphFullRecompute)->Unit(benchmark::kMicrosecond);

}  // namespace
