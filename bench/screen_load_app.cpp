// The program in this process on a 1280 x 800 offscreen screen, connected at
// start-up to a simulator whose other client (a child process) writes faders:
// - BM_IdleNotConnected: the device list open, nothing answering;
// - BM_ChangeStorm/<frames per s>: repaints (window update passes) per second,
//   CPU as a percentage of one core and context switches per second while the
//   other client's writes come in as change frames; lost = change frames whose
//   last value the store does not hold at the end; sender_cpu_pct = the other
//   client's own CPU, the same work in every run, as a gauge of the machine;
//   floor_cpu_pct = just before, the least a process of the program's shape
//   spends at that rate (bench/wake_echo_floor.h, in a Qt event loop);
// - BM_SteadyMeters: the same with only the meters moving (the simulator's
//   signals wander);
// - BM_StormFrame/<window width>: one display frame of the storm, on this
//   thread alone: the eight faders take new values from the device, the frame
//   hands them to the channel page and the window repaints what changed (thread
//   CPU time per frame, which other load on the machine disturbs less than the
//   figures above), in a 1280 x 800 window and in a 1920 x 1200 one (scaled);
// - BM_LinkOpenToFirstRequest: from the link's opening at start-up (with
//   CONNECT set) to its first frame sent, the full read's first request;
// - BM_DragToWrite: a fader dragged every 3 ms; the other client receives the
//   program's writes: gaps between writes (p50, p90, max) and the time from a
//   move to the next write (p90).
#include <arpa/inet.h>
#include <benchmark/benchmark.h>
#include <netinet/in.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QThreadPool>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <mutex>
#include <thread>
#include <vector>

#include "core/dc_store.h"
#include "core/slot_address.h"
#include "core/slots.h"
#include "link/frame.h"
#include "bench_program_main.h"
#include "bench_usage.h"
#include "bench_run_until.h"
#include "link/transport.h"
#include "program_close.h"
#include "program_core.h"
#include "sim_process.h"
#include "wake_echo_floor.h"
#include "tests/ui/app_loopback.h"
#include "tests/ui/event_loop.h"
#include "tests/ui/kit_pointer.h"
#include "ui/platform/linux/app_main.h"
#include "ui/screens/dev_list.h"
#include "ui/screens/scr_brief_channel_state.h"
#include "ui/screens/scr_hooks.h"
#include "ui/screens/scr_nav.h"
#include "ui/screens/scr_page.h"
#include "ui/screens/scr_param_frame.h"
#include "ui/screens/scr_pager.h"
#include "ui/widgets/wdg_fader.h"
#include "ui/widgets/wdg_input_strip.h"
#include "values/val_types.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr int WAIT_MS = 20000;
constexpr double WINDOW_S = 4;
constexpr int STRIPS = 8;
constexpr uint8_t CHANGE_FRAME = 37;  // what the simulator tells its other clients
constexpr int MOVE_MS = 3;
// The drag saws this many pixels either side of the knob, which starts in
// the middle of its travel, so every move changes the value.
constexpr int DRAG_REACH = 50;
constexpr double DRAG_FROM_DB = -20;

char program_name[] = "kelvora";
char* program_argv[] = {program_name, nullptr};
std::string sim_address;
unsigned sim_port = 0;

double seconds_since(Clock::time_point t) { return std::chrono::duration<double>(Clock::now() - t).count(); }

bool run_until(const std::function<bool()>& done, int ms = WAIT_MS) {
    return bench_run_until(done, ms);
}
void run_for(double s) {
    QEventLoop loop;
    QTimer::singleShot(int(s * 1000), Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}

uint16_t fader_slot(int strip) { return slot_of(KIND_INPUT, strip, CODE_IN_FADER); }

// Window update passes: one per repaint of whatever changed. Qt posts them to
// the top-level widget or, through requestUpdate, to its window.
class RepaintCount : public QObject {
public:
    int widget_passes = 0, window_passes = 0;
    int passes() const { return std::max(widget_passes, window_passes); }

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() != QEvent::UpdateRequest) return false;
        (o->isWidgetType() ? widget_passes : window_passes) += o->isWidgetType() || o->isWindowType();
        return false;
    }
};


// Runs the loop for the window and reports repaints, CPU and switches per second.
void measure_window(benchmark::State& state) {
    RepaintCount count;
    qApp->installEventFilter(&count);
    const BenchUsage u0 = bench_usage_now();
    const Clock::time_point t0 = Clock::now();
    run_for(WINDOW_S);
    const double wall = seconds_since(t0);
    const BenchUsage u1 = bench_usage_now();
    qApp->removeEventFilter(&count);
    state.SetIterationTime(wall);
    state.counters["repaints_per_s"] = count.passes() / wall;
    state.counters["cpu_pct"] = 100 * (u1.cpu_s - u0.cpu_s) / wall;
    state.counters["switches_per_s"] = double(u1.switches - u0.switches) / wall;
}

// The simulator's other client: a UDP socket on a loopback address of its own.
class OtherClient {
public:
    OtherClient() {
        fd_ = socket(AF_INET, SOCK_DGRAM, 0);
        sockaddr_in me{};
        me.sin_family = AF_INET;
        me.sin_addr.s_addr = inet_addr(app_loopback(5).c_str());
        bind(fd_, reinterpret_cast<sockaddr*>(&me), sizeof me);
        sim_.sin_family = AF_INET;
        sim_.sin_port = htons(uint16_t(sim_port));
        sim_.sin_addr.s_addr = inet_addr(sim_address.c_str());
        send_bytes(LINK_IDENTIFY_REQUEST, sizeof LINK_IDENTIFY_REQUEST);
    }
    ~OtherClient() { close(fd_); }
    void write(uint16_t slot, uint16_t value) {
        const uint8_t entry[] = {uint8_t(slot >> 8), uint8_t(slot), uint8_t(value >> 8), uint8_t(value)};
        uint8_t frame[FRAME_BUFFER_SIZE];
        send_bytes(frame, size_t(link_frame_build(frame, sizeof frame, 3, entry, sizeof entry)));
    }
    // Change frames for slot, as (arrival, value), until stop is set.
    void receive(uint16_t slot, std::atomic<bool>& stop, std::vector<std::pair<Clock::time_point, uint16_t>>& got) {
        timeval wait{0, 20000};
        setsockopt(fd_, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
        while (!stop) {
            uint8_t buf[2048];
            const ssize_t n = recv(fd_, buf, sizeof buf, 0);
            if (n < 9 || buf[2] != CHANGE_FRAME) continue;
            const Clock::time_point at = Clock::now();
            send_bytes(buf, size_t(n));  // the echo that ends the simulator's retries
            for (int i = 0; i < link_frame_entry_count(int(n)); ++i) {
                uint16_t s, v;
                link_frame_entry(buf, i, &s, &v);
                if (s == slot) got.emplace_back(at, v);
            }
        }
    }

private:
    void send_bytes(const uint8_t* b, size_t n) {
        sendto(fd_, b, n, 0, reinterpret_cast<const sockaddr*>(&sim_), sizeof sim_);
    }
    int fd_ = -1;
    sockaddr_in sim_{};
};

// A child process writes the eight faders of bank 0 round robin at rate frames
// per second for s seconds; the last value of each fader is known beforehand.
uint16_t storm_value(int i) { return uint16_t(200 + i % 3000); }
pid_t start_storm(int rate, double s) {
    const pid_t pid = fork();
    if (pid != 0) return pid;
    OtherClient client;
    const int total = int(rate * s);
    const Clock::time_point t0 = Clock::now();
    for (int i = 0; i < total; ++i) {
        std::this_thread::sleep_until(t0 + std::chrono::nanoseconds(int64_t(1e9 * i / rate)));
        client.write(fader_slot(i % STRIPS), storm_value(i));
    }
    _exit(0);
}
int storm_lost(int rate, double s) {
    const int total = int(rate * s);
    int lost = 0;
    for (int k = 0; k < STRIPS; ++k) {
        int last = total - 1;
        while (last % STRIPS != k) --last;
        lost += dc_get(fader_slot(k)) != storm_value(last);
    }
    return lost;
}

// The program on the window of the start-up, connected or not.
class Program {
public:
    explicit Program(bool connect) {
        NativeConfig config;
        config.discover = app_loopback(9);  // nothing answers there
        if (connect) config.connect = sim_address;
        app_ = app_show_window(1, program_argv, config);
        // The full read of this program, not the marks a former one left.
        if (!app_.window)
            failure_ = "the window did not open";
        else if (connect && !run_until([] { return !program_connect_pending(); }))
            failure_ = program_connect_pending();
        run_for(1.5);  // the read a second after going online is over
    }
    ~Program() { bench_program_close(app_, WAIT_MS); }
    bool ready() const { return !failure_; }
    // Which check failed, or null.
    const char* failure() const { return failure_; }
    HostWindow& window() { return *app_.window; }

private:
    AppWindow app_;
    const char* failure_ = nullptr;
};

KObject* page_in(KObject* host, int id) {
    auto* h = dynamic_cast<ScrPageHost*>(host);
    if (!h || h->pagers.empty()) return nullptr;
    for (const ScrPager::Entry& e : h->pagers[0]->entries)
        if (e.id == id) return e.page;
    return nullptr;
}
WdgFader* strip_fader(int s) {
    KObject* channel = page_in(page_in(scr_home(), SCR_PAGE_BRIEF_CONT), SCR_PAGE_BRIEF_CHANNEL);
    auto* st = scr_page_state<ScrBriefChannelState>(channel);
    return st ? st->strips[s]->fader() : nullptr;
}

double percentile(std::vector<double> v, double p) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, size_t(p * double(v.size())))];
}

void BM_IdleNotConnected(benchmark::State& state) {
    for (auto _ : state) {
        Program program(false);
        run_until([] { return dev_list_screen() != nullptr; });
        run_for(6);  // the device search is over
        measure_window(state);
    }
}
BENCHMARK(BM_IdleNotConnected)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);

void BM_ChangeStorm(benchmark::State& state) {
    const int rate = int(state.range(0));
    for (auto _ : state) {
        wake_floor::Usage floor;
        if (wake_floor::measure(rate, WINDOW_S, true, floor)) state.counters["floor_cpu_pct"] = floor.cpu_pct;
        Program program(true);
        if (!program.ready()) {
            state.SkipWithError(program.failure());
            break;
        }
        const double children_before = bench_children_cpu_s();
        const pid_t storm = start_storm(rate, WINDOW_S + 1);
        run_for(0.5);
        measure_window(state);
        waitpid(storm, nullptr, 0);
        // The sender does the same work in every run: its share of a core
        // shows how fast this machine is running at the time.
        state.counters["sender_cpu_pct"] = 100 * (bench_children_cpu_s() - children_before) / (WINDOW_S + 1);
        run_for(1);
        state.counters["lost"] = storm_lost(rate, WINDOW_S + 1);
    }
}
BENCHMARK(BM_ChangeStorm)->Arg(250)->Arg(1000)->Arg(4000)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);

void BM_SteadyMeters(benchmark::State& state) {
    for (auto _ : state) {
        Program program(true);
        if (!program.ready()) {
            state.SkipWithError(program.failure());
            break;
        }
        measure_window(state);
    }
}
BENCHMARK(BM_SteadyMeters)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);

// The eight faders take new values from the device and the window repaints
// them. Not inlined, so profilers can single it out.
[[gnu::noinline]] void storm_frame(int& i) {
    for (int k = 0; k < STRIPS; ++k, ++i) {
        dc_store_raw(fader_slot(k), storm_value(i));
        dc_announce(fader_slot(k));
    }
    scr_param_frame_flush();
    settle_posted_events();  // a scaled window's scene hands its changes on in a queued call first
}

void BM_StormFrame(benchmark::State& state) {
    Program program(true);
    if (!program.ready()) {
        state.SkipWithError(program.failure());
        return;
    }
    const int width = int(state.range(0));
    program.window().resize(width, width * 800 / 1280);
    QCoreApplication::processEvents();
    RepaintCount count;
    qApp->installEventFilter(&count);
    int i = 0;
    for (auto _ : state) storm_frame(i);
    qApp->removeEventFilter(&count);
    state.counters["repaints_per_frame"] = double(count.passes()) / double(state.iterations());
}
BENCHMARK(BM_StormFrame)->Arg(1280)->Arg(1920)->Unit(benchmark::kMicrosecond);

void BM_LinkOpenToFirstRequest(benchmark::State& state) {
    for (auto _ : state) {
        Program program(true);
        const LinkOpenTimes t = link_open_times();
        if (!program.ready() || t.first_send == t.opened) {
            state.SkipWithError(program.ready() ? "nothing was sent since the link last opened"
                                                : program.failure());
            break;
        }
        state.SetIterationTime(std::chrono::duration<double>(t.first_send - t.opened).count());
    }
}
BENCHMARK(BM_LinkOpenToFirstRequest)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

void BM_DragToWrite(benchmark::State& state) {
    for (auto _ : state) {
        Program program(true);
        WdgFader* fader = program.ready() ? strip_fader(0) : nullptr;
        if (!fader) {
            state.SkipWithError(program.ready() ? "the channel page has no fader" : program.failure());
            break;
        }
        dc_set_notify(fader_slot(0), uint16_t(val_from_display(VAL_TYPE_FADER, DRAG_FROM_DB)));
        dc_announce(fader_slot(0));
        run_for(0.3);  // written before the listening starts
        OtherClient client;
        std::atomic<bool> stop{false};
        std::vector<std::pair<Clock::time_point, uint16_t>> writes;
        std::thread listener([&] { client.receive(fader_slot(0), stop, writes); });
        run_for(0.3);
        KitPointer pointer(program.window());
        // Through the window's scale, whichever it is.
        HostWindow& window = program.window();
        const QPoint knob = window.from_display(fader->mapTo(window.display(), fader->knob_rect().center()));
        pointer.press(knob);
        std::vector<std::pair<Clock::time_point, uint16_t>> moves;  // when the store took a new value
        QTimer mover;
        mover.setTimerType(Qt::PreciseTimer);
        int step = 0;
        QObject::connect(&mover, &QTimer::timeout, [&] {
            pointer.move(knob + QPoint(0, (step++ % (2 * DRAG_REACH)) - DRAG_REACH));
            const uint16_t v = dc_get(fader_slot(0));
            if (moves.empty() || moves.back().second != v) moves.emplace_back(Clock::now(), v);
        });
        mover.start(MOVE_MS);
        run_for(WINDOW_S);
        mover.stop();
        pointer.release(knob);
        run_for(0.2);
        stop = true;
        listener.join();
        std::vector<double> gaps, latency;
        for (size_t i = 1; i < writes.size(); ++i)
            gaps.push_back(1000 * std::chrono::duration<double>(writes[i].first - writes[i - 1].first).count());
        for (const auto& m : moves) {  // the next write carries the move's value or a later one
            auto w = std::find_if(writes.begin(), writes.end(), [&](const auto& x) { return x.first >= m.first; });
            if (w != writes.end()) latency.push_back(1000 * std::chrono::duration<double>(w->first - m.first).count());
        }
        state.SetIterationTime(WINDOW_S);
        state.counters["writes"] = double(writes.size());
        state.counters["gap_p50_ms"] = percentile(gaps, 0.5);
        state.counters["gap_p90_ms"] = percentile(gaps, 0.9);
        state.counters["gap_max_ms"] = gaps.empty() ? 0 : *std::max_element(gaps.begin(), gaps.end());
        state.counters["move_write_p90_ms"] = percentile(latency, 0.9);
        state.counters["moves_written"] = double(latency.size());
    }
}
BENCHMARK(BM_DragToWrite)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

int main(int argc, char** argv) {
    sim_address = app_loopback(0);
    SimProcess sim_process({"--address", sim_address, "--no-tcp", "--stdin-eof-quit"});
    if (!bench_sim_started(sim_process)) return 1;
    sim_port = sim_process.udp_port();
    return bench_run_on_screen(argc, argv, program_argv, app_loopback(9));
}
