/*
 * Carries out one parsed control command and builds its one-line answer. Device commands collect
 * the frames they cause in a local output that is routed once at the end, while commands for the
 * media player, the faults and the server act on those objects directly. Queries replace the
 * default "ok" with their own text, put together by the const helpers below.
 */
#include <filesystem>

#include "sim/sim_app.h"

// The control commands, acting on the device, the media player and the faults.

std::string SimApp::execute(const SimCommand& c) {
    SimOutput out;
    std::string answer = "ok";
    // A reference, so the assignments in the cases below change the fault layer's own settings.
    SimFaultSettings& faults = faults_.settings();
    switch (c.kind) {
        case SimCommandKind::SET:
            device_.set(uint16_t(c.a), uint16_t(c.b), out);
            break;
        case SimCommandKind::GET:
            answer = "value " + std::to_string(c.a) + " " + std::to_string(device_.get(uint16_t(c.a)));
            break;
        case SimCommandKind::DUMP:
            answer = dump_line();
            break;
        case SimCommandKind::KEY:
            device_.key(uint16_t(c.a), out);
            break;
        case SimCommandKind::FADER:
            device_.fader(int(c.a), uint16_t(c.b), out);
            break;
        case SimCommandKind::ENCODER:
            // The parser admits -32768 to 32767 here, so the cast keeps both value and sign.
            device_.encoder(int(c.a), int16_t(c.b), out);
            break;
        case SimCommandKind::USB_PLUG: {
            std::error_code ec;
            // The error_code form does not throw: a missing or unreadable path simply gives false
            // and the error answer. Returning here skips the routing, but no frame has been
            // collected yet.
            if (!std::filesystem::is_directory(c.text, ec)) return "error not a directory";
            media_.plug(c.text);
            break;
        }
        case SimCommandKind::USB_PULL:
            media_.pull();
            break;
        case SimCommandKind::PHONE:
            media_.connect_phone(c.a != 0);
            break;
        case SimCommandKind::LOCK:
            device_.set_lock(c.a != 0, out);
            break;
        case SimCommandKind::SILENCE:
            faults_.silence(now_, uint32_t(c.a));
            break;
        case SimCommandKind::LOSS:
            faults.loss_in = c.p;
            faults.loss_out = c.q;
            break;
        case SimCommandKind::DUPLICATE:
            faults.duplicate = c.p;
            break;
        case SimCommandKind::CORRUPT:
            faults.corrupt = c.p;
            break;
        case SimCommandKind::DELAY:
            faults.delay_ms = uint32_t(c.a);
            break;
        case SimCommandKind::BAUD:
            server_.set_serial_rate(uint32_t(c.a), now_);
            break;
        case SimCommandKind::QUESTION:
            answer = "question asked " + std::to_string(question_.asked()) + " answered " +
                     std::to_string(question_.answered());
            break;
        case SimCommandKind::TRAFFIC:
            answer = traffic_line();
            break;
        case SimCommandKind::LAMPS:
            answer = lamps_line();
            break;
        case SimCommandKind::CLIENTS:
            answer = "clients " + std::to_string(server_.clients().size());
            break;
        case SimCommandKind::SIGNAL:
            // "off" travels in the same field as the level, so it has to be told apart before c.b
            // is used as one.
            if (c.b == SIM_SIGNAL_OFF)
                device_.release_signal(int(c.a));
            else
                device_.hold_signal(int(c.a), int(c.b));
            break;
        case SimCommandKind::SETTING:
            answer = setting_line(c.text);
            break;
        case SimCommandKind::QUIT:
            // Only sets the flag, so the answer is still returned and printed before the loop
            // ends. Given as a start command, it still lets the ready line out, and run() then
            // returns at once.
            quit_ = true;
            break;
    }
    // No client has the number CONTROL_CLIENT, so a frame meant for the others reaches every
    // client. After a query the output is empty and nothing is sent.
    route(out, CONTROL_CLIENT);
    return answer;
}

// A text setting as the device holds it, secrets included: the control line is the test's.
std::string SimApp::setting_line(const std::string& key) const {
    const int id = sim_setting_find(key.c_str());
    // Tested while the id is still signed; as a size_t, a negative one would become a huge index.
    if (id < 0) return "error unknown setting";
    return "setting " + key + " " + device_.state().settings[size_t(id)];
}

std::string SimApp::dump_line() const {
    std::string line = "dump";
    for (uint16_t v : device_.state().values) line.append(1, ' ').append(std::to_string(v));
    return line;
}

// The lit lamp numbers, ascending.
std::string SimApp::lamps_line() const {
    std::string line = "lamps";
    for (int lamp : device_.lamps_on()) line.append(1, ' ').append(std::to_string(lamp));
    return line;
}

std::string SimApp::traffic_line() const {
    std::string line = "traffic " + std::to_string(server_.bytes_in()) + " " + std::to_string(server_.bytes_out());
    // Types never received are left out: "traffic 120 340 37:4" means 120 bytes in, 340 bytes out
    // and four frames of type 37.
    for (size_t type = 0; type < frames_in_.size(); ++type)
        if (frames_in_[type]) line += " " + std::to_string(type) + ":" + std::to_string(frames_in_[type]);
    return line;
}
