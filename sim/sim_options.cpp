/*
 * Turns the command line into a SimOptions in one pass from left to right, then checks the address
 * and the password. A Parser holds the position in argv, parse_one matches one option and lets the
 * Parser's helpers take its value, and sim_options_parse runs the loop until the end or the first
 * failure. The final checks come after the loop, so when --address or --password is repeated only
 * the last one is checked and kept.
 */
#include "sim/sim_options.h"

#include <arpa/inet.h>

#include <limits>

#include "sim/sim_numbers.h"
#include "sim/sim_sockets.h"

const char* const SIM_USAGE =
    "usage: kelvora-sim [options]\n"
    "  --address A        UDP address, in 127.0.0.0/8 (127.0.0.2)\n"
    "  --udp-port P       UDP port, 0 = any (8086)\n"
    "  --tcp-port P       TCP port on 127.0.0.1, 0 = any (8087)\n"
    "  --no-tcp           no TCP listener\n"
    "  --serial           open a pseudo-terminal and print its path\n"
    "  --baud B           bit rate of the serial line, 0 = unpaced (128000)\n"
    "  --serial-question MS  ask for slot 0 over serial this often, 0 = never (1000)\n"
    "  --resend-changes   send change frames again until the client echoes them\n"
    "  --name N           device name (KELVORA-SIM)\n"
    "  --model M          model byte, e.g. 0x22 for another product (0x21)\n"
    "  --password P       panel password, at most 8 characters (empty)\n"
    "  --seed S           seed of the meters and the faults (1)\n"
    "  --usb DIR          plug DIR in as the USB disk\n"
    "  --loss-in P, --loss-out P, --duplicate P, --corrupt P   fault chances 0..1\n"
    "  --latency-ms MS    reply latency: every sent frame waits this long, in order\n"
    "                     (--delay MS is the same)\n"
    "  --cmd \"COMMAND\"    run a control command at start (repeatable)\n"
    "  --stdin-eof-quit   end when standard input ends\n";

namespace {

// i stands on the option being handled. A helper that takes a value leaves i on that value, so the
// caller's ++i reaches the next option: for "--baud 9600 --serial", i goes 1, 2, then 3.
struct Parser {
    int argc;
    const char* const* argv;
    int i = 1;
    std::string& error;

    // The value after option i, or nullptr (with the error set).
    const char* value() {
        if (i + 1 >= argc) {
            error = std::string("missing value for ") + argv[i];
            return nullptr;
        }
        // The next argument is taken as it stands, even one that begins with dashes.
        return argv[++i];
    }
    bool bad(const char* what) {
        error = std::string("bad value for ") + what;
        return false;
    }
    // The limit defaults to the largest value T holds, so the cast cannot cut a number short: a
    // uint16_t port of 65536 is refused, not turned into 0. Negative numbers fail on the lower
    // limit of 0.
    template <typename T>
    bool number(T& out, long max = long(std::numeric_limits<T>::max())) {
        // Kept before value() moves i, so that the message names the option and not its value.
        const char* option = argv[i];
        const char* v = value();
        long n = 0;
        // With v null, && gives false without calling bad(), which would overwrite the "missing
        // value" message.
        if (!v || !sim_parse_integer(v, 0, max, n)) return v && bad(option);
        out = T(n);
        return true;
    }
    bool chance(double& out) {
        const char* option = argv[i];
        const char* v = value();
        return v && (sim_parse_chance(v, out) || bad(option));
    }
    bool text(std::string& out) {
        const char* v = value();
        if (v) out = v;
        return v != nullptr;
    }
};

// Returns true so that parse_one can handle a plain flag in one return statement.
bool set_flag(bool& flag, bool value) {
    flag = value;
    return true;
}

bool parse_one(Parser& p, SimOptions& o) {
    const std::string arg = p.argv[p.i];
    if (arg == "--address") return p.text(o.address);
    if (arg == "--udp-port") return p.number(o.udp_port);
    if (arg == "--tcp-port") return p.number(o.tcp_port);
    if (arg == "--no-tcp") return set_flag(o.tcp, false);
    if (arg == "--serial") return set_flag(o.serial, true);
    if (arg == "--baud") return p.number(o.serial_rate, SIM_FASTEST_BAUD);
    if (arg == "--serial-question") return p.number(o.serial_question_ms, SIM_LONGEST_MS);
    if (arg == "--resend-changes") return set_flag(o.resend_changes, true);
    if (arg == "--name") return p.text(o.identity.name);
    if (arg == "--model") return p.number(o.identity.model);
    if (arg == "--password") return p.text(o.identity.password);
    if (arg == "--seed") return p.number(o.seed);
    if (arg == "--usb") return p.text(o.usb_dir);
    if (arg == "--loss-in") return p.chance(o.faults.loss_in);
    if (arg == "--loss-out") return p.chance(o.faults.loss_out);
    if (arg == "--duplicate") return p.chance(o.faults.duplicate);
    if (arg == "--corrupt") return p.chance(o.faults.corrupt);
    if (arg == "--delay" || arg == "--latency-ms") return p.number(o.faults.delay_ms, SIM_LONGEST_MS);
    // Each --cmd appends a string and fills it in place, so the commands keep their order on the
    // command line.
    if (arg == "--cmd") return p.text(o.commands.emplace_back());
    if (arg == "--stdin-eof-quit") return set_flag(o.stdin_eof_quit, true);
    // Parsing goes on after --help, so a bad option behind it still fails the whole call.
    if (arg == "--help" || arg == "-h") return set_flag(o.help, true);
    p.error = "unknown option " + arg;
    return false;
}

}  // namespace

bool sim_loopback_address(const std::string& text, in_addr& address) {
    // inet_pton gives 1 only for a well-formed address, so the loopback test never sees an
    // unfilled one.
    return inet_pton(AF_INET, text.c_str(), &address) == 1 && sim_is_loopback(address);
}

bool sim_options_parse(int argc, const char* const* argv, SimOptions& options, std::string& error) {
    Parser p{argc, argv, 1, error};
    for (; p.i < argc; ++p.i)
        if (!parse_one(p, options)) return false;
    in_addr address;
    if (!sim_loopback_address(options.address, address)) {
        error = "address " + options.address + " is not in 127.0.0.0/8; the simulator serves loopback only";
        return false;
    }
    // Copied after the check, so the identity never carries a refused address.
    options.identity.address = options.address;
    if (!sim_password_valid(options.identity.password.c_str())) {
        error = "the password has at most 8 characters and no spaces";
        return false;
    }
    return true;
}
