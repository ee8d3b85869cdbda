// Three quick taps of a channel's M button (mute, live, mute) over a link whose
// replies take 100 ms: the program ends showing what the device has.
#include <random>
#include <sstream>
#include <string>

#include "core/dc_store.h"
#include "core/slot_address.h"
#include "core/slots.h"
#include "link/app_clock.h"
#include "program_fixture.h"

namespace {

constexpr int TRIES = 24;
constexpr int SETTLE_MS = 3000;

}  // namespace

class MuteTaps : public ProgramTest {
protected:
    // Runs the loop for about ms, as the screen does between two taps.
    void pause(int ms) {
        const uint32_t until = app_tick_ms() + uint32_t(ms);
        loop->run_until([&] { return int32_t(app_tick_ms() - until) >= 0; }, ms);
    }

    // The program has nothing left to send and holds the device's value.
    bool settled(uint16_t slot) {
        uint32_t last = 0;
        return loop->run_until(
            [&] {
                if (app_tick_ms() - last < 50) return false;
                last = app_tick_ms();
                return !dc_pending_writes().pending(slot) && dc_get(slot) == sim->value(slot);
            },
            SETTLE_MS);
    }
};

TEST_F(MuteTaps, ThreeTapsEndWithProgramEqualToTheDevice) {
    start({"--latency-ms", "100"});
    ASSERT_TRUE(wait_full_read(30000));
    const uint16_t on = slot_of(1, 0, CODE_ON);  // input 1; 0 = muted
    std::mt19937 rng(5);
    std::uniform_int_distribution<int> gap(30, 70);  // the third tap lands around the first echo
    std::ostringstream figures;
    int wrong = 0;
    for (int t = 0; t < TRIES; ++t) {
        sim->command("set " + std::to_string(on) + " 1");  // live on both sides, whatever the last try left
        dc_set_notify(on, 1);
        if (!settled(on) || dc_get(on) != 1) {
            ++wrong;
            figures << "\ntry " << t << ": not live at the start: program " << dc_get(on) << ", device "
                    << sim->value(on);
            continue;
        }
        const int first = gap(rng), second = gap(rng);
        dc_set_notify(on, 0);
        pause(first);
        dc_set_notify(on, 1);
        pause(second);
        dc_set_notify(on, 0);
        if (settled(on)) continue;
        ++wrong;
        figures << "\ntry " << t << " (taps " << first << " and " << second << " ms apart): program " << dc_get(on)
                << ", device " << sim->value(on);
    }
    EXPECT_EQ(wrong, 0) << wrong << " of " << TRIES << " tries differ:" << figures.str();
}
