/*
 * Runs the simulator as a child process and talks to it over two pipes, one line per command and
 * one per reply. The constructor returns once the child has printed its ready line with the ports,
 * or when the wait runs out. Replies are matched to commands by order alone, so commands must be
 * sent one at a time. The destructor asks the child to quit and reaps it.
 */
#include "sim_process.h"

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <sstream>

namespace {

using Clock = std::chrono::steady_clock;

int ms_left(Clock::time_point deadline) {
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    // Never negative, because poll takes a negative timeout as waiting for ever.
    return left > 0 ? int(left) : 0;
}

unsigned number_after(const std::string& line, const std::string& key) {
    size_t at = line.find(key);
    // A missing key gives 0, as for tcp= when TCP is off.
    if (at == std::string::npos) return 0;
    return unsigned(std::strtoul(line.c_str() + at + key.size(), nullptr, 10));
}

}  // namespace

std::vector<std::string> SimProcess::options(int link_type, std::vector<std::string> extra) {
    // Port 0 lets the system choose a free port, so several simulators can run side by side; the
    // real number comes from the ready line.
    std::vector<std::string> args = {"--address", ADDRESS, "--udp-port", "0"};
    if (link_type == 3)
        args.insert(args.end(), {"--tcp-port", "0"});
    else
        args.push_back("--no-tcp");
    if (link_type == 1) args.push_back("--serial");
    args.insert(args.end(), extra.begin(), extra.end());
    return args;
}

SimProcess::SimProcess(std::vector<std::string> args) {
    int in[2], out[2];
    if (pipe(in) != 0 || pipe(out) != 0) return;
    pid_ = fork();
    if (pid_ == 0) {
        dup2(in[0], 0);
        dup2(out[1], 1);
        // The child drops the parent's ends; holding its own copy of the writing end would keep it
        // from ever seeing the end of its input.
        close(in[1]);
        close(out[0]);
        std::vector<char*> argv;
        std::string path = KELVORA_SIM_PATH;
        argv.push_back(path.data());
        for (auto& a : args) argv.push_back(a.data());
        // execv needs the list to end with a null pointer. The other pointers refer to path and
        // args, which live until the call.
        argv.push_back(nullptr);
        execv(path.c_str(), argv.data());
        // Reached only if execv fails. _exit skips the exit handlers and buffered output copied
        // from the parent.
        _exit(127);
    }
    close(in[0]);
    // With the parent's copy closed, reading reports the end once the child has gone.
    close(out[1]);
    to_sim_ = in[1];
    from_sim_ = out[0];
    for (auto deadline = Clock::now() + std::chrono::seconds(10); !ready_ && ms_left(deadline) > 0;) {
        std::string line = read_line(ms_left(deadline));
        if (line.rfind("serial: ", 0) == 0) serial_path_ = line.substr(8);
        if (line.rfind("ready ", 0) == 0) {
            ready_ = true;
            size_t colon = line.find(':', line.find("udp="));
            udp_port_ = colon == std::string::npos ? 0 : unsigned(std::strtoul(line.c_str() + colon + 1, nullptr, 10));
            tcp_port_ = number_after(line, "tcp=");
        }
        if (line.empty() && ms_left(deadline) == 0) break;
    }
}

SimProcess::~SimProcess() {
    if (pid_ <= 0) return;
    if (to_sim_ >= 0) {
        static const char quit[] = "quit\n";
        ssize_t ignored = write(to_sim_, quit, sizeof quit - 1);
        (void)ignored;
        close(to_sim_);
    }
    // Up to 100 checks 20 ms apart give the child about two seconds to leave before it is killed.
    // The waitpid after the kill keeps it from staying a zombie.
    for (int i = 0; i < 100; ++i) {
        if (waitpid(pid_, nullptr, WNOHANG) == pid_) {
            pid_ = -1;
            break;
        }
        usleep(20000);
    }
    if (pid_ > 0) {
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }
    close(from_sim_);
}

std::string SimProcess::read_line(int timeout_ms) {
    auto deadline = Clock::now() + std::chrono::milliseconds(timeout_ms);
    for (;;) {
        // Bytes after the newline stay in buffer_ for the next call, since one read may bring
        // several lines.
        size_t nl = buffer_.find('\n');
        if (nl != std::string::npos) {
            std::string line = buffer_.substr(0, nl);
            buffer_.erase(0, nl + 1);
            return line;
        }
        pollfd p{from_sim_, POLLIN, 0};
        // All rounds share one deadline, so a line arriving in pieces does not extend the wait. An
        // empty result can mean time-out, end of output or an empty line.
        if (poll(&p, 1, ms_left(deadline)) <= 0) return "";
        char chunk[65536];
        ssize_t n = read(from_sim_, chunk, sizeof chunk);
        if (n <= 0) return "";
        buffer_.append(chunk, size_t(n));
    }
}

std::string SimProcess::command(const std::string& line, int timeout_ms) {
    std::string text = line + "\n";
    if (write(to_sim_, text.data(), text.size()) != ssize_t(text.size())) return "";
    return read_line(timeout_ms);
}

std::vector<unsigned> SimProcess::dump() {
    std::istringstream in(command("dump"));
    std::string word;
    in >> word;
    std::vector<unsigned> values;
    // The word read first is the reply's name; the numbers after it are the slot values in order.
    for (unsigned v; in >> v;) values.push_back(v);
    return values;
}

unsigned SimProcess::value(unsigned slot) {
    std::istringstream in(command("get " + std::to_string(slot)));
    std::string word;
    unsigned s = 0, v = 0;
    in >> word >> s >> v;
    // Stays 0 when no usable reply came, so the caller cannot tell that from a slot holding 0.
    return v;
}

unsigned SimTraffic::frames_of(int type) const {
    // find leaves the map unchanged, and a type that never occurred counts as 0.
    auto it = frames.find(type);
    return it == frames.end() ? 0 : it->second;
}

SimTraffic SimProcess::traffic() {
    std::istringstream in(command("traffic"));
    std::string word;
    SimTraffic t;
    in >> word >> t.bytes_in >> t.bytes_out;
    // Each pair is type:count; 6:57 is stored as 57 frames of type 6, as atoi stops at the colon.
    for (std::string pair; in >> pair;) {
        const size_t colon = pair.find(':');
        if (colon != std::string::npos)
            t.frames[std::atoi(pair.c_str())] = unsigned(std::strtoul(pair.c_str() + colon + 1, nullptr, 10));
    }
    return t;
}

SimQuestions SimProcess::questions() {
    SimQuestions q;
    std::sscanf(command("question").c_str(), "question asked %u answered %u", &q.asked, &q.answered);
    return q;
}
