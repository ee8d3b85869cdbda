#pragma once
#include <cstddef>
#include <string>
#include <vector>

// Commands of the control interface, one per line, from the command line or
// standard input:
//   set SLOT VALUE | get SLOT | dump | key CODE | fader I POS | encoder I STEP
//   usb plug DIR | usb pull | phone on|off | lock on|off | silence MS | loss IN OUT
//   duplicate P | corrupt P | delay MS | lamps | clients | quit
//   baud B            (bit rate of the serial line, 0 = unpaced)
//   question          ("question asked N answered M": the serial slot-0 questions)
//   traffic           ("traffic IN OUT T:N ...": bytes received and sent on every
//                     transport, then the frames received by type, since the start)
//   signal CH DB|off  (input channel 0..25 held at DB, -128..20; off: it wanders again)
// Numbers are decimal or 0x hexadecimal; chances are 0..1.

// signal's level when the source is let go.
constexpr long SIM_SIGNAL_OFF = -1000;

enum class SimCommandKind {
    SET,
    GET,
    DUMP,
    KEY,
    FADER,
    ENCODER,
    USB_PLUG,
    USB_PULL,
    PHONE,
    LOCK,
    SILENCE,
    LOSS,
    DUPLICATE,
    CORRUPT,
    DELAY,
    BAUD,
    QUESTION,
    TRAFFIC,
    LAMPS,
    CLIENTS,
    SIGNAL,
    SETTING,
    QUIT,
};

struct SimCommand {
    SimCommandKind kind = SimCommandKind::QUIT;
    long a = 0, b = 0;    // integer arguments in order; lock, phone: 1 on, 0 off
    double p = 0, q = 0;  // chances in order
    std::string text;     // usb plug: the directory
};

// False with a short reason for an unknown command or a bad argument.
bool sim_command_parse(const std::string& line, SimCommand& command, std::string& error);

// Cuts standard input into lines; a line longer than 4096 bytes is cut there.
class SimLineReader {
public:
    // Appends the complete lines among the bytes, without their line feed.
    void feed(const char* bytes, size_t n, std::vector<std::string>& lines);

private:
    std::string partial_;
};
