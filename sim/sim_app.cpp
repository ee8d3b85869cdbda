/*
 * Drives the simulator from a single poll loop. Received frames pass the incoming fault check and
 * go to the serial question, the change tracker, the media player or the device; what comes back
 * is routed to clients through the outgoing faults before the server sends it. The tick adds the
 * timed work: held-back frames, repeats, meters and media. now_ is refreshed once per loop round
 * and shared by these steps, while signals and quitting only set flags that the loop tests at its
 * top.
 */
#include "sim/sim_app.h"

#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "link/app_clock.h"
#include "sim/sim_output.h"
#include "sim/sim_time.h"

namespace {

constexpr int LOOP_TIMER_MS = 10;
constexpr int WIRE_TIMER_MS = 1;  // a serial line hands on its bytes in small chunks, as a UART does
constexpr uint32_t METER_PERIOD_MS = 100;
constexpr uint32_t MEDIA_PERIOD_MS = 20;
constexpr uint32_t METER_WATCH_MS = 3000;  // meters flow this long after a client asked for one
constexpr uint8_t TYPE_MEDIA_COMMAND = 114;

// The handler does nothing but store to this type, which the language allows from a signal
// handler; volatile makes the loop read it afresh.
volatile sig_atomic_t signalled = 0;

void on_signal(int) { signalled = 1; }

void print_line(const std::string& line) {
    std::fputs(line.c_str(), stdout);
    std::fputc('\n', stdout);
    // Output to a pipe is block-buffered, so without the flush a program waiting for an answer or
    // the ready line would not see it.
    std::fflush(stdout);
}

}  // namespace

void sim_app_install_signals() {
    struct sigaction sa {};
    sa.sa_handler = on_signal;
    sigemptyset(&sa.sa_mask);
    sigaction(SIGINT, &sa, nullptr);
    sigaction(SIGTERM, &sa, nullptr);
    // Writing to a connection the other end has closed then returns an error instead of ending the
    // process.
    signal(SIGPIPE, SIG_IGN);
}

SimApp::SimApp(const SimOptions& options)
    : options_(options),
      device_(options.identity, options.seed),
      faults_(options.seed, options.faults),
      question_(options.serial ? options.serial_question_ms : 0) {}

bool SimApp::start(std::string& error) {
    SimServerConfig config;
    if (!sim_loopback_address(options_.address, config.udp_address)) {
        error = "address " + options_.address + " is not in 127.0.0.0/8";
        return false;
    }
    config.udp_port = options_.udp_port;
    config.tcp = options_.tcp;
    config.tcp_port = options_.tcp_port;
    config.serial = options_.serial;
    config.serial_rate = options_.serial_rate;
    std::string warning;
    if (!server_.open(config, error, warning)) return false;
    if (!warning.empty()) std::fprintf(stderr, "kelvora-sim: warning: %s\n", warning.c_str());
    // Set before the start commands, since routing their frames uses now_. Both schedules start
    // out due, so the first tick already sends meters and polls the media player.
    now_ = next_meters_ = next_media_ = app_tick_ms();
    if (!options_.usb_dir.empty()) media_.plug(options_.usb_dir);
    if (options_.serial) print_line("serial: " + server_.serial_path());
    // Runs once the server is open, because routing asks it for clients, and before the ready
    // line, so whoever waits for that line finds these commands carried out.
    for (const std::string& command : options_.commands) print_line(control(command));
    const int tcp = server_.tcp_port();
    print_line("ready udp=" + options_.address + ":" + std::to_string(server_.udp_port()) +
               " tcp=" + (tcp < 0 ? std::string("off") : std::to_string(tcp)));
    return true;
}

void SimApp::run() {
    std::vector<pollfd> fds;
    while (!quit_ && !signalled) {
        fds.clear();
        server_.poll_fds(fds);
        // Must stay the last entry: the check after the poll finds standard input as fds.back().
        if (stdin_open_) fds.push_back({STDIN_FILENO, POLLIN, 0});
        // After a failed poll, such as one interrupted by a signal, revents says nothing about
        // readiness. Clearing it keeps the round from acting on it, while the timed work still
        // runs.
        if (poll(fds.data(), fds.size(), server_.wire_busy() ? WIRE_TIMER_MS : LOOP_TIMER_MS) < 0)
            for (pollfd& p : fds) p.revents = 0;
        now_ = app_tick_ms();
        const SimFrameSink sink = [this](int client, const uint8_t* frame, int len) { on_frame(client, frame, len); };
        server_.receive(fds, now_, sink);
        server_.pace(now_, sink);
        if (stdin_open_ && fds.back().revents) read_stdin();
        tick();
    }
}

std::string SimApp::control(const std::string& line) {
    SimCommand command;
    std::string error;
    if (!sim_command_parse(line, command, error)) return "error " + error;
    return execute(command);
}

void SimApp::on_frame(int client, const uint8_t* frame, int len) {
    // Counted ahead of the fault check, so the traffic answer includes frames that are then
    // dropped on purpose.
    ++frames_in_[frame[2]];
    if (faults_.drop_incoming(now_)) return;
    if (client == server_.serial_client() && question_.answered_by(frame, size_t(len))) return;
    if (frame[2] == SIM_TYPE_CHANGED) return changes_.acknowledge(client, frame, size_t(len));
    if (frame[2] == TYPE_MEDIA_COMMAND) {
        // Three bytes before the payload and two after it are left out: a frame of 12 bytes passes
        // on 7.
        media_.on_command(frame + 3, size_t(len - 5), now_);
        std::vector<std::vector<uint8_t>> frames;
        media_.answer(frames);
        return route_media(frames);
    }
    SimOutput out;
    device_.handle(frame, len, out);
    // Identities are handed to the faults ahead of the device's answer to this frame, which is
    // routed last.
    if (media_owner_.after_frame(device_, client, frame, len, out)) tell_identities();
    if (out.meters_asked) server_.watch_meters(client, now_ + METER_WATCH_MS);
    route(out, client);
}

void SimApp::route(const SimOutput& out, int sender) {
    std::vector<SimDelivery> ready;
    for (const SimFrame& frame : out.frames) {
        std::vector<int> targets;
        switch (frame.target) {
            case SimTarget::SENDER:
                targets = {sender};
                break;
            case SimTarget::OTHERS:
            case SimTarget::ALL:
                targets = server_.clients();
                if (frame.target == SimTarget::OTHERS) std::erase(targets, sender);
                break;
            case SimTarget::METER_CLIENTS:
                targets = server_.meter_clients(now_);
                break;
        }
        // Meter deliveries are left out of the repeats even when their frames have the change
        // type.
        const bool echoed = options_.resend_changes && frame.bytes[2] == SIM_TYPE_CHANGED &&
                            frame.target != SimTarget::METER_CLIENTS;
        for (int client : targets) {
            faults_.send(client, frame.bytes, now_, ready);
            // Tracked once per client, because each one has to echo its own copy, and whatever the
            // faults did to the first send.
            if (echoed) changes_.track(client, frame.bytes, now_);
        }
    }
    deliver(ready);
}

// Each client its own identity in the media player's client slots.
void SimApp::tell_identities() {
    std::vector<SimDelivery> ready;
    for (int c : server_.clients()) faults_.send(c, SimMediaOwner::identity_frame(c), now_, ready);
    deliver(ready);
}

// Media frames go to every client.
void SimApp::route_media(std::vector<std::vector<uint8_t>>& frames) {
    if (frames.empty()) return;
    SimOutput out;
    for (auto& f : frames) out.frames.push_back({SimTarget::ALL, std::move(f)});
    route(out, CONTROL_CLIENT);
}

void SimApp::deliver(const std::vector<SimDelivery>& ready) {
    for (const SimDelivery& d : ready) server_.send(d.client, d.bytes, now_);
}

void SimApp::tick() {
    std::vector<SimDelivery> ready, again;
    faults_.release(now_, ready);
    changes_.due(now_, again);
    // Repeats pass through the faults like first sends, so they can be lost or delayed as well.
    for (const SimDelivery& d : again) faults_.send(d.client, d.bytes, now_, ready);
    // A client number of 0 means there is no serial client to ask.
    if (const int serial = server_.serial_client(); serial && question_.due(now_))
        faults_.send(serial, SimSerialQuestion::QUESTION, now_, ready);
    deliver(ready);
    if (sim_reached(now_, next_meters_)) {
        // Counted from now_ and not from the missed due time, so a stall causes no burst: due at
        // 1000 but reached at 1450, the next step is at 1550.
        next_meters_ = now_ + METER_PERIOD_MS;
        SimOutput out;
        device_.meters_step(out);
        route(out, CONTROL_CLIENT);
    }
    if (sim_reached(now_, next_media_)) {
        next_media_ = now_ + MEDIA_PERIOD_MS;
        std::vector<std::vector<uint8_t>> frames;
        media_.poll(now_, frames);
        route_media(frames);
    }
    server_.expire(now_);
}

void SimApp::read_stdin() {
    char buf[4096];
    ssize_t n = read(STDIN_FILENO, buf, sizeof buf);
    // Nothing to read this time; only an end of input or another error closes standard input
    // below.
    if (n < 0 && (errno == EINTR || errno == EAGAIN)) return;
    if (n <= 0) {
        stdin_open_ = false;
        if (options_.stdin_eof_quit) quit_ = true;
        return;
    }
    std::vector<std::string> lines;
    // One read may hold several lines or part of one; the reader keeps an unfinished line for the
    // next read.
    stdin_lines_.feed(buf, size_t(n), lines);
    for (const std::string& line : lines)
        if (line.find_first_not_of(" \t\r") != std::string::npos) print_line(control(line));
}
