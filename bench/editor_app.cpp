// The channel editors in the program started in this process (offscreen, the
// device list closed, the store at its defaults):
// - BM_EditorFirstShow/kind:<kind>/prebuilt:<0|1>: the input (1), FX (2), AUX
//   and main (3) editor's or the DCA page's (4) first show, laid out and
//   painted by the window as the program's loop does it: prebuilt 1 as a user
//   meets it, the program's loop run until idle first (the editor pages built
//   ahead); prebuilt 0 cold, the pages built by the open itself;
// - BM_EditorSetParam/<kind>: that editor re-targeted to another channel, laid
//   out and repainted (one frame is 16 ms);
// - BM_EditorFrame: a paint of the whole display showing the input editor, the
//   worst case of the frame that follows (Qt repaints only what changed);
// - BM_EqHandleDrag: a drag of 100 pointer moves on an EQ band handle, each
//   writing its slots; per_move_ms is the cost of one move (goal 2 ms).
// Frames are painted by the window into its backing store, as in the program.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <QApplication>
#include <QThreadPool>
#include <chrono>
#include <cstdio>

#include "bench_program_main.h"
#include "bench_run_until.h"
#include "core/slots.h"
#include "program_core.h"
#include "tests/ui/event_loop.h"
#include "tests/ui/kit_pointer.h"
#include "ui/kit/kobject.h"
#include "ui/platform/linux/app_main.h"
#include "ui/platform/linux/host_window.h"
#include "ui/screens/dev_list.h"
#include "ui/screens/scr_edit_input_state.h"
#include "ui/screens/scr_edit_prebuild.h"
#include "ui/screens/scr_hooks.h"
#include "ui/screens/scr_nav.h"
#include "ui/widgets/wdg_eq_graph.h"
#include "ui/widgets/wdg_page_stack.h"

namespace {

constexpr int WAIT_MS = 5000;
constexpr int DRAG_MOVES = 100;

char program_name[] = "kelvora";
char* program_argv[] = {program_name, nullptr};

AppWindow start_program() {
    AppWindow app = app_show_window(1, program_argv, NativeConfig{});
    dev_list_close();
    QCoreApplication::processEvents();
    return app;
}

void close_program(AppWindow& app) {
    QThreadPool::globalInstance()->waitForDone(WAIT_MS);
    QCoreApplication::processEvents();
    program_disconnect();
    scr_hooks = ScrHooks{};
    app.window.reset();
    QCoreApplication::processEvents();
}

// What is posted delivered, with every widget of the display to repaint: the
// worst frame that can follow. (A parent's update leaves out what its opaque
// children cover.)
void frame(AppWindow& app) {
    for (QWidget* w : app.window->display()->findChildren<QWidget*>()) w->update();
    settle_posted_events();
}

ScrEditInputState* open_input(int channel) {
    return scr_page_state<ScrEditInputState>(scr_open_editor(KIND_INPUT, channel));
}

int channels_of(int kind) {
    switch (kind) {
        case KIND_INPUT:
            return INPUT_COUNT;
        case KIND_FX:
            return FX_COUNT;
        case KIND_AUX:
            return AUX_COUNT;
        default:
            return DCA_COUNT;
    }
}

// The open and what the window's loop does for it; apart, so that a profiler
// can pick it out.
[[gnu::noinline]] const KObject* first_show(int kind, int& repaints) {
    const KObject* page = scr_open_editor(kind, 0);
    repaints = settle_posted_events();
    return page;
}

void BM_EditorFirstShow(benchmark::State& state) {
    const int kind = int(state.range(0));
    const bool prebuilt = state.range(1) != 0;
    scr_edit_prebuild_enable(prebuilt);
    for (auto _ : state) {
        state.PauseTiming();
        AppWindow app = start_program();
        if (prebuilt && !bench_run_until(scr_edit_prebuild_done, WAIT_MS)) state.SkipWithError("no prebuild");
        QCoreApplication::processEvents();  // idle: what the last page posted is delivered
        settle_posted_events();
        state.ResumeTiming();
        int repaints = 0;
        const KObject* page = first_show(kind, repaints);
        state.PauseTiming();
        if (!page || !repaints) state.SkipWithError(page ? "the window did not repaint" : "the editor did not open");
        close_program(app);
        state.ResumeTiming();
    }
    scr_edit_prebuild_enable(true);
}
BENCHMARK(BM_EditorFirstShow)
    ->ArgNames({"kind", "prebuilt"})
    ->ArgsProduct({{KIND_INPUT, KIND_FX, KIND_AUX, KIND_DCA}, {1, 0}})
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);

void BM_EditorSetParam(benchmark::State& state) {
    const int kind = int(state.range(0));
    AppWindow app = start_program();
    scr_open_editor(kind, 0);
    frame(app);
    int channel = 0;
    for (auto _ : state) {
        channel = (channel + 1) % channels_of(kind);
        scr_open_editor(kind, channel);
        settle_posted_events();
    }
    close_program(app);
}
BENCHMARK(BM_EditorSetParam)
    ->Arg(KIND_INPUT)
    ->Arg(KIND_FX)
    ->Arg(KIND_AUX)
    ->Arg(KIND_DCA)
    ->Unit(benchmark::kMillisecond);

void BM_EditorFrame(benchmark::State& state) {
    AppWindow app = start_program();
    open_input(0);
    frame(app);
    for (auto _ : state) frame(app);
    close_program(app);
}
BENCHMARK(BM_EditorFrame)->Unit(benchmark::kMillisecond);

void BM_EqHandleDrag(benchmark::State& state) {
    AppWindow app = start_program();
    ScrEditInputState* st = open_input(2);
    if (!st) {
        state.SkipWithError("the editor did not open");
        return;
    }
    wdg_page_stack_show_index(st->stack, EI_EQ);
    frame(app);
    QWidget& top = *app.window;
    KitPointer pointer(top);
    double moving_ms = 0;
    for (auto _ : state) {
        const QPoint at = st->eq->mapTo(&top, wdg_eq_handle_center(st->eq->data(), *wdg_eq_graph_get_band(st->eq, 1)));
        pointer.press(at);
        const auto t0 = std::chrono::steady_clock::now();
        for (int i = 1; i <= DRAG_MOVES; ++i) {
            pointer.move(at + QPoint(i % 40, -(i % 30)));
            QCoreApplication::processEvents();
        }
        moving_ms += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
        pointer.release(at);
        st->eq->recompute();
    }
    state.counters["per_move_ms"] = moving_ms / (double(state.iterations()) * DRAG_MOVES);
    close_program(app);
}
BENCHMARK(BM_EqHandleDrag)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return bench_program_main(argc, argv, program_argv); }
