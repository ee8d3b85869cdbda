// Writes reach the device and come back; changes made on the device reach the store.
#include <algorithm>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "core/dc_hooks.h"
#include "core/dc_store.h"
#include "core/sync.h"
#include "link/app_clock.h"
#include "program_fixture.h"

namespace {

uint32_t driven_now;
uint32_t driven_clock() { return driven_now; }

// The tick stamps of the "S: " trace lines of type-3 frames that write the slot.
std::vector<uint32_t> write_times(const std::string& trace, uint16_t slot) {
    char entry[16];
    std::snprintf(entry, sizeof entry, "%04X", slot);
    std::vector<uint32_t> times;
    std::istringstream lines(trace);
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("S: 80", 0) != 0 || line.compare(7, 2, "03") != 0) continue;
        std::string hex = line.substr(3, line.find(' ', 3) - 3);
        bool found = false;
        for (size_t at = 6; at + 4 <= hex.size() - 4 && !found; at += 8) found = hex.compare(at, 4, entry) == 0;
        size_t ts = line.find("ts: ");
        if (found && ts != std::string::npos)
            times.push_back(uint32_t(std::strtoul(line.c_str() + ts + 4, nullptr, 10)));
    }
    return times;
}

std::vector<std::pair<uint16_t, int>> changes_seen;

}  // namespace

TEST_F(ProgramTest, WritesConvergeAndDeviceChangesArrive) {
    start();
    ASSERT_TRUE(wait_full_read());
    dc_hooks.page_param_changed = [](uint16_t slot, uint16_t, int flag) { changes_seen.emplace_back(slot, flag); };

    dc_set_notify(76, 900);
    ASSERT_TRUE(loop->run_until([] { return !dc_pending_writes().any(); }, 3000)) << "the write was not echoed";
    EXPECT_EQ(sim->value(76), 900u);

    sim->command("set 77 555");  // as another client
    ASSERT_TRUE(loop->run_until([] { return dc_get(77) == 555; }, 3000));
    EXPECT_NE(std::find(changes_seen.begin(), changes_seen.end(), std::make_pair(uint16_t(77), 1)), changes_seen.end());
    EXPECT_TRUE(store_equals_sim());
}

TEST_F(ProgramTest, UnansweredWriteIsKeptThroughASilenceAndLandsOnTheDevice) {
    start();
    ASSERT_TRUE(wait_full_read());
    const uint16_t slot = 100;
    const uint16_t device_value = dc_get(slot);
    sim->command("silence 1500");

    // Drive the clock by hand while the device is silent.
    driven_now = app_tick_ms();
    app_clock_install(driven_clock);
    trace_begin();
    dc_set_notify(slot, uint16_t(device_value + 11));
    for (int step = 0; step < 60; ++step) {
        dc_service();
        driven_now += 10;
    }
    std::string trace = trace_end();
    app_clock_install(nullptr);

    std::vector<uint32_t> times = write_times(trace, slot);
    ASSERT_EQ(times.size(), 4u) << trace;
    for (size_t i = 1; i < times.size(); ++i) EXPECT_EQ(times[i] - times[0], 120u * i);
    EXPECT_TRUE(dc_pending_writes().pending(slot));

    // Kept while the device is silent: once it answers again the write lands there.
    EXPECT_TRUE(loop->run_until([&] { return !dc_pending_writes().pending(slot); }, 6000));
    EXPECT_EQ(sim->value(slot), device_value + 11u);
    EXPECT_EQ(dc_get(slot), device_value + 11u);
}
