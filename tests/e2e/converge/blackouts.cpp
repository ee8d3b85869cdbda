// Writes from the program, a second client and the device itself during short
// blackouts: afterwards all three agree and no write of the program is lost.
#include <map>
#include <random>
#include <sstream>
#include <string>

#include "core/dc_store.h"
#include "core/slot_address.h"
#include "core/slots.h"
#include "link/app_clock.h"
#include "program_fixture.h"
#include "second_client.h"

namespace {

constexpr int CYCLES = 9;  // about a minute
// Blackout and agreement time take 5000 ms of this, which leaves about 2000 ms before the next
// blackout.
constexpr uint32_t PERIOD_MS = 7000;
constexpr uint32_t BLACKOUT_MS = 2000;
constexpr uint32_t AGREE_MS = 3000;  // after the blackout
constexpr uint32_t WRITE_EVERY_MS = 150;

uint16_t fader(int input) { return slot_of(1, input, CODE_FADER); }

// Input faders 0..7 only the program writes, 8..15 everybody, 16..19 only the
// second client, 20..23 only the device itself.
constexpr int OWN_FIRST = 0, SHARED_FIRST = 8, CLIENT_FIRST = 16, DEVICE_FIRST = 20, POOL = 8, SMALL_POOL = 4;

// Slots, other than meters, where the program, the device and the client differ.
std::string differences(const std::vector<unsigned>& device, const std::vector<uint16_t>& client) {
    std::ostringstream out;
    int n = 0;
    // A dump of the wrong size skips the loop, so device[s] stays in range; the " no dump"
    // returned below then counts as a difference. The client's values must cover DC_SLOT_COUNT
    // slots.
    for (uint16_t s = 0; s < DC_SLOT_COUNT && device.size() == DC_SLOT_COUNT; ++s) {
        if (is_meter_slot(s) || (dc_get(s) == device[s] && client[s] == device[s])) continue;
        // Every differing slot is counted, but only the first six are listed.
        if (++n <= 6) out << " " << s << ":" << dc_get(s) << "/" << device[s] << "/" << client[s];
    }
    if (device.size() != DC_SLOT_COUNT) return " no dump";
    return n ? std::to_string(n) + " slots (program/device/client)" + out.str() : "";
}

}  // namespace

class Blackouts : public ProgramTest {
protected:
    // One blackout's writes, every WRITE_EVERY_MS from each side; the program's
    // last values of its own slots in `own`.
    void write_through_blackout(std::mt19937& rng, std::map<uint16_t, uint16_t>& own) {
        // Levels start at 1, so no side writes 0. pick spreads the program over eight faders,
        // while small keeps the client and the device to four, so the three sides meet on shared
        // inputs 8 to 11.
        std::uniform_int_distribution<int> level(1, 0x3000), pick(0, POOL - 1), small(0, SMALL_POOL - 1);
        const uint32_t start = app_tick_ms();
        // Stops 100 ms early so that the last round starts inside the blackout: at 150 ms a step,
        // about 13 rounds.
        while (app_tick_ms() - start < BLACKOUT_MS - 100) {
            const bool only_mine = rng() & 1;
            const uint16_t mine = fader((only_mine ? OWN_FIRST : SHARED_FIRST) + pick(rng));
            const uint16_t value = uint16_t(level(rng));
            dc_set_notify(mine, value);
            // A later write replaces the earlier value, as only the last one must survive. Shared
            // slots are left out because another side may rightly win there.
            if (only_mine) own[mine] = value;
            client->write(fader((rng() & 1 ? CLIENT_FIRST : SHARED_FIRST) + small(rng)), uint16_t(level(rng)));
            sim->command("set " + std::to_string(fader((rng() & 1 ? DEVICE_FIRST : SHARED_FIRST) + small(rng))) +
                         " " + std::to_string(level(rng)));
            const uint32_t next = app_tick_ms() + WRITE_EVERY_MS;
            // The comma runs pump on each pass, so the client keeps working during the wait; the
            // signed difference holds when the tick counter wraps.
            loop->run_until([&] { return pump(), int32_t(app_tick_ms() - next) >= 0; }, int(WRITE_EVERY_MS));
        }
    }

    void pump() { client->pump(); }

    std::unique_ptr<SecondClient> client;
};

TEST_F(Blackouts, AllAgreeWithinThreeSecondsAndNoLocalWriteIsLost) {
    start();
    ASSERT_TRUE(wait_full_read());
    client = std::make_unique<SecondClient>(SimProcess::ADDRESS, sim->udp_port());
    ASSERT_TRUE(client->read_all(5000));

    // The fixed seed repeats the same sequence of random numbers in each run.
    std::mt19937 rng(29);
    std::ostringstream figures;
    int disagreements = 0, lost = 0;
    for (int cycle = 0; cycle < CYCLES; ++cycle) {
        const uint32_t cycle_start = app_tick_ms();
        ASSERT_EQ(sim->command("silence " + std::to_string(BLACKOUT_MS)), "ok");
        std::map<uint16_t, uint16_t> own;
        write_through_blackout(rng, own);
        // Waits until 50 ms past the blackout's nominal end, counted from before the silence
        // command; the agreement time starts only then.
        loop->run_until([&] { return pump(), app_tick_ms() - cycle_start >= BLACKOUT_MS + 50; }, int(BLACKOUT_MS));
        const uint32_t back = app_tick_ms();
        client->start_read();  // the second client catches up on what it missed

        std::string diff;
        uint32_t last_check = 0;
        const bool agreed = loop->run_until(
            [&] {
                pump();
                // Compares at most every 100 ms, since each check fetches a whole dump, but pumps
                // on every pass.
                if (app_tick_ms() - last_check < 100) return false;
                last_check = app_tick_ms();
                diff = differences(sim->dump(), client->values());
                // Equal values are not enough: a client write or read still under way could change
                // them again.
                return diff.empty() && !client->writes_pending() && !client->reading();
            },
            int(AGREE_MS - (app_tick_ms() - back)));
        figures << "\ncycle " << cycle << ": ";
        if (agreed) {
            figures << "agreed after " << app_tick_ms() - back << " ms";
        } else {
            // Failures are counted rather than asserted, so the remaining cycles still run and the
            // final message shows them all.
            ++disagreements;
            figures << "no agreement in " << AGREE_MS << " ms: " << diff;
        }
        // Only the program writes these slots, so another value on the device means a lost write.
        // The comparison above would miss it if all three had agreed on an older value.
        for (const auto& [slot, value] : own) {
            const unsigned device = sim->value(slot);
            if (device == value) continue;
            ++lost;
            figures << "; lost write slot " << slot << " = " << value << " (device " << device << ", program "
                    << dc_get(slot) << ")";
        }
        // Fills up the cycle so that blackouts start about 7000 ms apart, however soon agreement
        // came.
        loop->run_until([&] { return pump(), app_tick_ms() - cycle_start >= PERIOD_MS; }, int(PERIOD_MS));
    }
    EXPECT_EQ(disagreements, 0) << figures.str();
    EXPECT_EQ(lost, 0) << figures.str();
}
