#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core_loop.h"
#include "sim_process.h"

// The program's core started against a kelvora-sim process, as the running
// program does after Connect: store with defaults, service state, surface,
// media, the link on the chosen transport, and a visible page.
class ProgramTest : public ::testing::Test {
protected:
    // Starts the simulator with these extra options and connects the core to it.
    void start(std::vector<std::string> sim_args = {}, int link_type = 2);
    void TearDown() override;

    // Runs the loop until the connection's full reads are over (online, first
    // sync done, every slot and name read) or timeout_ms pass.
    bool wait_full_read(int timeout_ms = 15000);
    // Every slot of the store but the meters equals the simulator's data center;
    // the first differences go to the test log.
    ::testing::AssertionResult store_equals_sim();

    // The frames sent, as "S: " lines, and the rest of standard output from
    // trace_begin until trace_end, which returns them.
    static void trace_begin();
    static std::string trace_end();
    // A text as the hex digits of the "S: " trace.
    static std::string hex_of(const std::string& text);

    std::unique_ptr<SimProcess> sim;
    std::unique_ptr<CoreLoop> loop;
};
