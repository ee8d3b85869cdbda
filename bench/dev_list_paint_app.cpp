// Time from the end of the splash to the device list on screen: the program's
// own start-up after the splash (resource disk, window, app_init) until the
// list's first paint event, and until it shows the simulator the search found.
// The first run of the process is the one a user sees: cold_ms.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QThreadPool>
#include <chrono>
#include <cstdio>
#include <optional>

#include "bench_program_main.h"
#include "program_close.h"
#include "program_core.h"
#include "ui/platform/linux/app_main.h"
#include "ui/screens/dev_list.h"
#include "ui/screens/scr_hooks.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr int WAIT_MS = 5000;

char program_name[] = "kelvora";
char* program_argv[] = {program_name, nullptr};

double ms_between(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double, std::milli>(to - from).count();
}

// Notes when the device list gets its first paint event, wherever it is sent from.
class FirstPaint : public QObject {
public:
    std::optional<Clock::time_point> at;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!at && event->type() == QEvent::Paint && qobject_cast<DevListScreen*>(watched)) at = Clock::now();
        return false;
    }
};

bool run_until(const std::function<bool()>& done) {
    QElapsedTimer t;
    t.start();
    while (!done() && t.elapsed() < WAIT_MS) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return done();
}

void BM_SplashEndToDevList(benchmark::State& state) {
    static bool cold = true;
    double show_total = 0, rows_total = 0;
    for (auto _ : state) {
        FirstPaint paint;
        qApp->installEventFilter(&paint);
        const Clock::time_point t0 = Clock::now();
        AppWindow app = app_show_window(1, program_argv, NativeConfig{});
        const Clock::time_point shown = Clock::now();
        bool found = false;
        DevListScreen* screen = dev_list_screen();
        if (screen) QObject::connect(screen, &DevListScreen::searchFinished, [&] { found = true; });
        const bool painted = run_until([&] { return paint.at.has_value(); });
        qApp->removeEventFilter(&paint);
        const bool listed = painted && run_until([&] { return found; });
        const Clock::time_point rows = Clock::now();
        bench_program_close(app, WAIT_MS);
        if (!screen || !painted || !listed) {
            state.SkipWithError("the device list was not drawn or its search did not end");
            break;
        }
        state.SetIterationTime(ms_between(t0, *paint.at) / 1000);
        if (cold) state.counters["cold_ms"] = ms_between(t0, *paint.at);
        cold = false;
        show_total += ms_between(t0, shown);
        rows_total += ms_between(t0, rows);
    }
    state.counters["show_ms"] = show_total / double(state.iterations());
    state.counters["rows_ms"] = rows_total / double(state.iterations());
}
BENCHMARK(BM_SplashEndToDevList)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return bench_program_main(argc, argv, program_argv); }
