// Scene calls with a fifth of the frames lost each way: the program ends on the
// called scene's values, as the device does (or, when no try reached the
// device, on the old scene with it).
#include <sstream>
#include <string>
#include <vector>

#include "core/dc_store.h"
#include "core/scene_store.h"
#include "core/slot_address.h"
#include "core/slots.h"
#include "link/app_clock.h"
#include "program_fixture.h"

namespace {

constexpr int CALLS = 16;
// Three tries 2 s apart, one more wait for the last reply, then a full re-read
// that itself runs at 20 % loss.
constexpr int ENDS_WITHIN_MS = 16000;
constexpr int FADERS = 8;  // input faders that differ between the two scenes

uint16_t fader(int input) { return slot_of(1, input, CODE_FADER); }
uint16_t scene_level(int scene, int input) { return uint16_t(300 * scene + 37 * input); }

}  // namespace

class SceneCalls : public ProgramTest {
protected:
    void save_scene_with_levels(int scene) {
        for (int i = 0; i < FADERS; ++i) dc_set_notify(fader(i), scene_level(scene, i));
        ASSERT_TRUE(loop->run_until([] { return !dc_pending_writes().any(); }, 3000));
        dc_save_scene(scene);
        ASSERT_TRUE(loop->run_until([] { return scene_save_done; }, 3000));
    }

    // Program and device agree on the current scene and the scene's faders.
    // Empty when so, else what differs.
    std::string differences() {
        std::ostringstream out;
        std::vector<unsigned> device = sim->dump();
        if (device.size() != DC_SLOT_COUNT) return " no dump";
        if (dc_get(SLOT_CURRENT_SCENE) != device[SLOT_CURRENT_SCENE])
            out << " program on scene " << dc_get(SLOT_CURRENT_SCENE) << ", device on " << device[SLOT_CURRENT_SCENE];
        for (int i = 0; i < FADERS; ++i) {
            const uint16_t s = fader(i);
            if (dc_get(s) != device[s]) out << " fader " << i << " program " << dc_get(s) << " device " << device[s];
        }
        return out.str();
    }
};

TEST_F(SceneCalls, ProgramEndsOnTheCalledSceneAtTwentyPercentLoss) {
    start({"--seed", "13"});
    ASSERT_TRUE(wait_full_read());
    save_scene_with_levels(1);
    save_scene_with_levels(2);
    ASSERT_EQ(sim->command("loss 0.2 0.2"), "ok");

    std::ostringstream figures;
    int wrong = 0;
    for (int call = 0; call < CALLS; ++call) {
        const int scene = 1 + call % 2;
        const uint32_t start_ms = app_tick_ms();
        dc_call_scene(scene);
        std::string diff;
        uint32_t last = 0;
        const bool ended = loop->run_until(
            [&] {
                if (app_tick_ms() - last < 200) return false;
                last = app_tick_ms();
                if (dc_scene_call_pending()) return false;
                diff = differences();
                return diff.empty();
            },
            ENDS_WITHIN_MS);
        figures << "\ncall " << call << " of scene " << scene << ": ";
        if (!ended) {
            ++wrong;
            figures << "no agreement after " << ENDS_WITHIN_MS << " ms:" << (diff.empty() ? " call pending" : diff);
            continue;
        }
        figures << "agreed after " << app_tick_ms() - start_ms << " ms";
        // Every try lost on the way to the device: both stay on the old scene, which is no fault.
        if (sim->value(SLOT_CURRENT_SCENE) != unsigned(scene)) figures << ", the call never reached the device";
        else if (sim->value(fader(0)) != scene_level(scene, 0)) ++wrong, figures << ", not on the scene's values";
    }
    EXPECT_EQ(wrong, 0) << wrong << " of " << CALLS << " calls:" << figures.str();
}
