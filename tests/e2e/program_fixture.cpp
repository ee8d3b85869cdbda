/*
 * Runs the program's core against a simulator process of its own for each test, and supplies the
 * waiting, comparing and tracing the tests share. start launches the process, connects to it and
 * then makes the loop, so the waits work only after start. TearDown disconnects while both still
 * exist. trace_begin and trace_end belong in pairs, as they switch a flag in the shared
 * link_config and capture standard output.
 */
#include "program_fixture.h"

#include <cstdio>
#include <sstream>

#include "core/dc_store.h"
#include "core/slots.h"
#include "link/link_config.h"
#include "program_core.h"

void ProgramTest::start(std::vector<std::string> sim_args, int link_type) {
    sim = std::make_unique<SimProcess>(SimProcess::options(link_type, sim_args));
    ASSERT_TRUE(sim->ready()) << "the simulator did not start";
    program_connect(*sim, link_type);
    loop = std::make_unique<CoreLoop>();
}

void ProgramTest::TearDown() {
    program_disconnect();
    loop.reset();
    sim.reset();
}

bool ProgramTest::wait_full_read(int timeout_ms) { return program_wait_full_read(*loop, timeout_ms); }

::testing::AssertionResult ProgramTest::store_equals_sim() {
    std::vector<unsigned> device = sim->dump();
    // Checked before the loop below indexes the dump by slot number.
    if (device.size() != DC_SLOT_COUNT)
        return ::testing::AssertionFailure() << "dump had " << device.size() << " values";
    std::ostringstream diff;
    int differences = 0;
    for (uint16_t s = 0; s < DC_SLOT_COUNT; ++s) {
        if (is_meter_slot(s) || dc_get(s) == device[s]) continue;
        // Every difference is counted, but only the first ten are written out.
        if (++differences <= 10) diff << " slot " << s << ": store " << dc_get(s) << " device " << device[s] << ";";
    }
    if (!differences) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << differences << " slots differ:" << diff.str();
}

void ProgramTest::trace_begin() {
    link_config.trace_tx = true;
    testing::internal::CaptureStdout();
}

std::string ProgramTest::trace_end() {
    std::string trace = testing::internal::GetCapturedStdout();
    link_config.trace_tx = false;
    return trace;
}

std::string ProgramTest::hex_of(const std::string& text) {
    std::string hex;
    char byte[3];
    // The unsigned char keeps bytes from 0x80 up at two digits; a negative char would widen to
    // FFFFFF.. and be cut short by the buffer.
    for (unsigned char c : text) std::snprintf(byte, sizeof byte, "%02X", c), hex += byte;
    return hex;
}
