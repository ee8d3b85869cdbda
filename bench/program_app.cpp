// The kelvora binary as a user runs it, connecting at start-up (CONNECT in its
// nativecfg.ini) to a simulator on a loopback address whose meters move:
// - BM_SteadyLoad: CPU time per second of wall time over a steady window on the
//   channel overview, as a percentage of one core, and resident memory;
// - BM_ProgramFullRead: the first full read, from the last line printed before
//   the link opens ("parse cmdline finished!") to "read finished!", and from
//   the process start (which includes the 3-second splash);
// - BM_StartUpToFirstRequest: with the send trace on (-ps 1), from the line
//   printed before the screens are built and the link opens to the trace of
//   the first read request.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "sim_process.h"
#include "tests/ui/app_loopback.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr int LINE_WAIT_MS = 20000;
constexpr double SETTLE_S = 3;   // the second read a second after going online is over
constexpr double WINDOW_S = 10;  // the steady window

std::string sim_address;

double seconds_between(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double>(to - from).count();
}

// The program in a temporary working directory of its own, which is also its
// TMPDIR; its standard output on a pipe, its standard error dropped (Qt's
// offscreen notes). Killed and the directory removed at the end.
class ProgramProcess {
public:
    explicit ProgramProcess(const std::string& connect, const char* option = nullptr, const char* value = nullptr) {
        if (!make_dir()) return;
        std::ofstream(dir_ + "/nativecfg.ini") << "[app]\nCONNECT=" << connect << "\n";
        int out[2];
        if (pipe(out) != 0) return;
        started_ = Clock::now();
        pid_ = fork();
        if (pid_ == 0) run_child(out, option, value);
        close(out[1]);
        from_program_ = out[0];
    }
    ~ProgramProcess() {
        if (pid_ > 0) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
        if (from_program_ >= 0) close(from_program_);
        if (!dir_.empty()) std::filesystem::remove_all(dir_);
    }
    ProgramProcess(const ProgramProcess&) = delete;
    ProgramProcess& operator=(const ProgramProcess&) = delete;

    pid_t pid() const { return pid_; }
    Clock::time_point started() const { return started_; }

    // Reads lines until one is line; when it was read, or nothing on time-out.
    std::optional<Clock::time_point> wait_line(const std::string& line) {
        return wait_line_where([&](const std::string& l) { return l == line; });
    }
    // The same for the first line that matches.
    std::optional<Clock::time_point> wait_line_where(const std::function<bool(const std::string&)>& matches) {
        const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(LINE_WAIT_MS);
        for (;;) {
            for (size_t nl; (nl = buffer_.find('\n')) != std::string::npos;) {
                const bool match = matches(buffer_.substr(0, nl));
                buffer_.erase(0, nl + 1);
                if (match) return read_at_;
            }
            if (!read_some(deadline)) return std::nullopt;
        }
    }

private:
    [[noreturn]] void run_child(const int out[2], const char* option, const char* value) {
        dup2(out[1], 1);
        close(out[0]);
        close(out[1]);
        const int null = open("/dev/null", O_WRONLY);
        if (null >= 0) dup2(null, 2);
        if (chdir(dir_.c_str()) != 0) _exit(126);
        setenv("TMPDIR", dir_.c_str(), 1);
        setenv("QT_QPA_PLATFORM", "offscreen:configfile=" KELVORA_OFFSCREEN_CONFIG, 1);
        setenv("KELVORA_DISCOVER", app_loopback(1).c_str(), 1);  // nothing answers there
        execl(KELVORA_APP_PATH, KELVORA_APP_PATH, option, value, static_cast<char*>(nullptr));
        _exit(127);
    }
    bool make_dir() {
        const char* tmp = getenv("TMPDIR");
        std::string path = std::string(tmp && *tmp ? tmp : "/tmp") + "/kelvora-bench-XXXXXX";
        if (!mkdtemp(path.data())) return false;
        dir_ = path;
        return true;
    }
    bool read_some(Clock::time_point deadline) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        pollfd p{from_program_, POLLIN, 0};
        if (left <= 0 || poll(&p, 1, int(left)) <= 0) return false;
        char chunk[4096];
        const ssize_t n = read(from_program_, chunk, sizeof chunk);
        if (n <= 0) return false;
        read_at_ = Clock::now();
        buffer_.append(chunk, size_t(n));
        return true;
    }

    std::string dir_;
    pid_t pid_ = -1;
    int from_program_ = -1;
    Clock::time_point started_;
    Clock::time_point read_at_;
    std::string buffer_;
};

// utime + stime of every thread of the process, in seconds.
double cpu_seconds(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string stat((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const size_t name_end = stat.rfind(')');
    if (name_end == std::string::npos) return 0;
    std::istringstream in_fields(stat.substr(name_end + 1));
    std::vector<std::string> fields;  // from field 3, the state
    for (std::string f; in_fields >> f;) fields.push_back(f);
    if (fields.size() < 13) return 0;
    const double ticks = std::strtod(fields[11].c_str(), nullptr) + std::strtod(fields[12].c_str(), nullptr);
    return ticks / double(sysconf(_SC_CLK_TCK));
}

// A "Key:  value kB" line of /proc/<pid>/status, in MB.
double status_mb(pid_t pid, const std::string& key) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(in, line);)
        if (line.rfind(key + ":", 0) == 0) return std::strtod(line.c_str() + key.size() + 1, nullptr) / 1024;
    return 0;
}

void sleep_seconds(double s) { usleep(useconds_t(s * 1e6)); }

void BM_SteadyLoad(benchmark::State& state) {
    for (auto _ : state) {
        ProgramProcess program(sim_address);
        if (!program.wait_line("read finished!")) {
            state.SkipWithError("the program did not finish its read");
            break;
        }
        sleep_seconds(SETTLE_S);
        const double rss_before = status_mb(program.pid(), "VmRSS");
        const double cpu0 = cpu_seconds(program.pid());
        const Clock::time_point t0 = Clock::now();
        sleep_seconds(WINDOW_S);
        const double cpu = cpu_seconds(program.pid()) - cpu0;
        const double wall = seconds_between(t0, Clock::now());
        state.SetIterationTime(wall);
        state.counters["cpu_pct"] = 100 * cpu / wall;
        state.counters["rss_MB"] = status_mb(program.pid(), "VmRSS");
        state.counters["hwm_MB"] = status_mb(program.pid(), "VmHWM");
        state.counters["rss_growth_MB"] = state.counters["rss_MB"] - rss_before;
    }
}
BENCHMARK(BM_SteadyLoad)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);

void BM_ProgramFullRead(benchmark::State& state) {
    double from_start = 0;
    for (auto _ : state) {
        ProgramProcess program(sim_address);
        const auto link_opens = program.wait_line("parse cmdline finished!");
        const auto read = link_opens ? program.wait_line("read finished!") : std::nullopt;
        if (!read) {
            state.SkipWithError("the program did not finish its read");
            break;
        }
        state.SetIterationTime(seconds_between(*link_opens, *read));
        from_start += seconds_between(program.started(), *read);
    }
    state.counters["from_start_ms"] = 1000 * from_start / double(state.iterations());
}
BENCHMARK(BM_ProgramFullRead)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

// "S: 80" then the length byte, then the type of a read request, 06.
bool read_request_line(const std::string& line) { return line.size() > 9 && line.compare(7, 2, "06") == 0; }

void BM_StartUpToFirstRequest(benchmark::State& state) {
    for (auto _ : state) {
        ProgramProcess program(sim_address, "-ps", "1");
        const auto built_from = program.wait_line("parse cmdline finished!");
        const auto request = built_from ? program.wait_line_where(read_request_line) : std::nullopt;
        if (!request) {
            state.SkipWithError("no read request was sent");
            break;
        }
        state.SetIterationTime(seconds_between(*built_from, *request));
    }
}
BENCHMARK(BM_StartUpToFirstRequest)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    sim_address = app_loopback(0);
    SimProcess sim({"--address", sim_address, "--no-tcp", "--stdin-eof-quit"});
    if (!sim.ready()) {
        std::fprintf(stderr, "the simulator did not start\n");
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
