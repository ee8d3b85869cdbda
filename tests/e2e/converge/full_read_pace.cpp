// A full read paced by the link: over a serial line at its bit rate, and over
// UDP with replies that take 60 ms. It finishes close to what the link allows
// and asks for each slot about once.
#include <ostream>
#include <sstream>
#include <string>

#include "core/dc_store.h"
#include "link/app_clock.h"
#include "link/link_config.h"
#include "program_core.h"
#include "program_fixture.h"
#include "read_figures.h"

namespace {

struct Pace {
    const char* name;
    int link;
    unsigned baud;       // serial line's rate, 0 for UDP
    unsigned latency_ms;
    double within_wire;  // over serial, every slot is in within this many times the wire minimum
    friend void PrintTo(const Pace& p, std::ostream* os) { *os << p.name; }
};

class FullReadPace : public ProgramTest, public ::testing::WithParamInterface<Pace> {};

}  // namespace

TEST_P(FullReadPace, FinishesNearTheLinkMinimumAskingEachSlotAboutOnce) {
    const Pace& p = GetParam();
    start({"--latency-ms", std::to_string(p.latency_ms)}, p.link);
    ASSERT_TRUE(wait_full_read(120000)) << "the connection's own read did not finish";
    // The line and the program's port are set to the same rate, as a user sets them.
    const int saved_speed = link_config.serial_speed;
    if (p.baud) {
        ASSERT_EQ(sim->command("baud " + std::to_string(p.baud)), "ok");
        link_config.serial_speed = int(p.baud);
    }

    const ReadFigures f = measure_full_read(*sim, *loop, p.baud, 90000);
    link_config.serial_speed = saved_speed;
    std::ostringstream figures;
    figures << p.name << ": " << f.describe();
    ASSERT_TRUE(f.finished) << figures.str();
    EXPECT_LE(f.read_frames, READ_FRAMES_MIN + 1 + unsigned(f.seconds)) << figures.str();
    if (p.baud) EXPECT_LE(f.slots_seconds, p.within_wire * f.wire_minimum_s) << figures.str();
    if (p.link == LINK_SERIAL) {
        const SimQuestions q = sim->questions();
        EXPECT_GE(q.answered + 1, q.asked) << "slot-0 questions answered";  // the last may be on its way
    }
}

INSTANTIATE_TEST_SUITE_P(Links, FullReadPace,
                         ::testing::Values(Pace{"serial_128000", LINK_SERIAL, 128000, 0, 2.0},
                                           Pace{"serial_19200", LINK_SERIAL, 19200, 0, 2.0},
                                           Pace{"udp_60ms", LINK_UDP, 0, 60, 0}),
                         [](const auto& info) { return std::string(info.param.name); });
