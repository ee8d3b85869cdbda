// The media page in this process, connected at start-up to a simulator whose
// USB disk is a generated tree of 5 000 files in 500 folders:
// - BM_ScanToLastFileShown: from the scan's start (the MEDIA tab opened) to
//   the last file listed; the heap in use before, at its peak during and
//   after the scan, MB per 1 000 files listed, and after Refresh and a second
//   scan of the same disk (equal to the first: nothing leaks).
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <unistd.h>

#include <QApplication>
#include <QEventLoop>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>

#include "bench_program_main.h"
#include "bench_run_until.h"
#include "core/sync.h"
#include "media/media.h"
#include "program_close.h"
#include "program_core.h"
#include "tests/ui/app_loopback.h"
#include "ui/platform/linux/app_main.h"
#include "ui/screens/scr_nav.h"
#include "ui/screens/scr_player_parts.h"
#include "ui/screens/scr_player_state.h"
#include "ui/widgets/wdg_text_list.h"
#include "usb_disk.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr int WAIT_MS = 120000;
constexpr int FOLDERS = 500, FILES_PER_FOLDER = 10, FILES = FOLDERS * FILES_PER_FOLDER;

char program_name[] = "kelvora";
char* program_argv[] = {program_name, nullptr};
std::string sim_address;

bool run_until(const std::function<bool()>& done, int ms = WAIT_MS) {
    return bench_run_until(done, ms);
}

double heap_mb() { return double(mallinfo2().uordblks) / (1024.0 * 1024.0); }

// The heap's peak while the scan runs, looked at every 20 ms.
struct HeapPeak {
    double peak = 0;
    QTimer timer;
    HeapPeak() {
        QObject::connect(&timer, &QTimer::timeout, [this] { peak = std::max(peak, heap_mb()); });
        timer.start(20);
    }
};

bool all_listed() {
    ScrPlayerState* st = scr_player_current();
    return st && !media_scanning() && st->scanned == FILES && wdg_list_count(st->folders) == FOLDERS;
}

// Seconds from now to the end of a scan that lists every file.
double scan_seconds(const std::function<void()>& start) {
    const Clock::time_point t0 = Clock::now();
    start();
    if (!run_until([] { return media_scanning(); }) || !run_until(all_listed)) return -1;
    return std::chrono::duration<double>(Clock::now() - t0).count();
}

void BM_ScanToLastFileShown(benchmark::State& state) {
    for (auto _ : state) {
        NativeConfig config;
        config.discover = app_loopback(9);
        config.connect = sim_address;
        AppWindow app = app_show_window(1, program_argv, config);
        if (!app.window || !run_until([] { return sync_online() && program_read_done(); })) {
            state.SkipWithError("no connection");
            return;
        }
        const double before = heap_mb();
        HeapPeak peak;
        const double seconds = scan_seconds([] { scr_open_player(0); });
        const double after = heap_mb();
        const double rescan = scan_seconds([] { player_refresh(scr_player_current()); });
        const double after_rescan = heap_mb();
        if (seconds < 0 || rescan < 0) {
            state.SkipWithError("the scan did not list every file");
            return;
        }
        state.SetIterationTime(seconds);
        state.counters["files"] = FILES;
        state.counters["heap_before_mb"] = before;
        state.counters["heap_peak_mb"] = peak.peak;
        state.counters["heap_after_mb"] = after;
        state.counters["mb_per_1000_files"] = (after - before) * 1000 / FILES;
        state.counters["rescan_s"] = rescan;
        state.counters["heap_after_rescan_mb"] = after_rescan;
        bench_program_close(app, WAIT_MS);
    }
}
BENCHMARK(BM_ScanToLastFileShown)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);

// The disk goes beside this benchmark's binary, in the build folder.
std::string disk_parent() {
    std::error_code ec;
    return (std::filesystem::read_symlink("/proc/self/exe", ec).parent_path() / "usb").string();
}

}  // namespace

int main(int argc, char** argv) {
    const std::string disk = usb_disk_make(disk_parent(), "scan_5000", {FOLDERS, FILES_PER_FOLDER, 50});
    if (disk.empty()) return 1;
    sim_address = app_loopback(0);
    SimProcess sim({"--address", sim_address, "--no-tcp", "--stdin-eof-quit", "--usb", disk});
    if (!bench_sim_started(sim)) return 1;
    return bench_run_on_screen(argc, argv, program_argv, sim_address);
}
