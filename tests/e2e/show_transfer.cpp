// A show saved from one simulator, loaded and sent to a second one, makes the
// second equal to the first: every slot the mixer takes, the names and the
// scenes' contents.
#include <cstring>
#include <random>
#include <string>

#include "core/dc_store.h"
#include "core/local_mix.h"
#include "core/mix_send.h"
#include "core/show_file.h"
#include "core/show_scenes.h"
#include "core/show_store.h"
#include "core/ui_hooks.h"
#include "program_core.h"
#include "program_fixture.h"

namespace {

// Set by the job and send callbacks. job_ok means something only once jobs_ended is above 0.
int jobs_ended = 0;
bool job_ok = false;
int sends_ended = 0;

void job_finished(bool ok) {
    ++jobs_ended;
    job_ok = ok;
}

void set_text(char* dst, const std::string& text) {
    // Clears the whole field, so no stale bytes follow the text when whole lines are compared with
    // memcmp at the end.
    std::memset(dst, 0, DC_NAME_SIZE);
    std::strncpy(dst, text.c_str(), DC_NAME_MAX);
}

// Sixteen scenes unlike the simulator's own.
void fill_scenes(Show& show, std::mt19937& rng) {
    for (int n = 0; n < DC_SCENE_COUNT; ++n) {
        ShowScene& scene = show.scenes[n];
        for (uint16_t& v : scene.values) v = uint16_t(rng());
        for (int l = 0; l < SCENE_LINE_COUNT; ++l) set_text(scene.lines[l], l % 9 ? "" : "line " + std::to_string(n));
        set_text(scene.name, "Scene name " + std::to_string(n + 1));
    }
    show.has_scenes = true;
}

}  // namespace

class ShowTransfer : public ProgramTest {
protected:
    // The scene job is stopped while the loop and the connection still exist. The second simulator
    // goes last because the program may be connected to it until the base class disconnects.
    void TearDown() override {
        show_scenes_stop();
        ProgramTest::TearDown();
        second.reset();
    }

    // Starts a scene job and runs the loop until it ends. The count is reset before begin, so even
    // a job that ends at once is seen. False means either a timeout or a job that reported
    // failure; job_ok is read only after an end was seen.
    bool run_job(void (*begin)(), int timeout_ms = 60000) {
        jobs_ended = 0;
        begin();
        return loop->run_until([] { return jobs_ended > 0; }, timeout_ms) && job_ok;
    }

    void reconnect(const SimProcess& to) {
        program_disconnect();
        program_connect(to, 2);
        ASSERT_TRUE(wait_full_read());
    }

    // begin is a plain function pointer, so the lambdas given to run_job cannot capture and find
    // their show here. It must point to a living Show for as long as the job runs.
    static inline Show* job_show = nullptr;
    std::unique_ptr<SimProcess> second;
};

TEST_F(ShowTransfer, SavedFromOneLoadedAndSentToAnotherMakesThemEqual) {
    start();
    ASSERT_TRUE(wait_full_read());
    std::mt19937 rng(7);
    // The first mixer gets its own slots, names and scenes.
    for (int i = 0; i < 200; ++i) {
        const uint16_t s = uint16_t(64 + rng() % (DC_SLOT_COUNT - 64));
        // Slots that a send does not carry are left alone, as they could never become equal on the
        // second mixer. The final comparison skips the same ones.
        if (local_mix_sendable(s)) ASSERT_EQ(sim->command("set " + std::to_string(s) + " " + std::to_string(rng() & 0xFFFF)), "ok");
    }
    dc_set_channel_name(7, "Snare");
    dc_set_scene_name(4, "Chorus");
    auto scenes = show_new();
    fill_scenes(*scenes, rng);
    job_show = scenes.get();
    ASSERT_TRUE(run_job([] { show_scenes_write(*job_show, job_finished); }));
    // The set commands went straight to the simulator. Reading everything again makes the store
    // hold what the mixer really has before it is saved.
    reconnect(*sim);

    // Saved from the first.
    auto saved = show_new();
    show_from_store(*saved);
    job_show = saved.get();
    // The store supplies the slots and names; the scenes' contents have to be fetched from the
    // device by a job.
    ASSERT_TRUE(run_job([] { show_scenes_read(*job_show, job_finished); }));
    const std::string text = show_file_build(*saved);

    // Loaded and sent to the second.
    second = std::make_unique<SimProcess>(SimProcess::options(2));
    ASSERT_TRUE(second->ready());
    // The full read fills the store with the second mixer's own state, so what reaches it later
    // comes from the parsed text and not from leftovers of the first.
    reconnect(*second);
    auto loaded = show_new();
    ASSERT_EQ(show_file_parse(text, *loaded), ShowError::none);
    sends_ended = 0;
    core_ui_hooks.mix_send_finished = [] { ++sends_ended; };
    // This only changes the local mix; mix_send_start is what sends it. The scenes' contents
    // travel separately, in the write job further down.
    show_into_mix(*loaded, false);
    mix_send_start();
    ASSERT_TRUE(loop->run_until([] { return sends_ended > 0; }, 30000));
    EXPECT_TRUE(mix_send_report().complete) << mix_send_report().slot_numbers.size() << " slots missing";
    job_show = loaded.get();
    ASSERT_TRUE(run_job([] { show_scenes_write(*job_show, job_finished); }));

    // The second now reads as the first.
    const std::vector<unsigned> device = second->dump();
    ASSERT_EQ(device.size(), DC_SLOT_COUNT);
    int differing = 0;
    // The order of the conditions matters: differing goes up only for a sendable slot that really
    // differs. All of these are counted, but only the first five are named.
    for (uint16_t s = 0; s < DC_SLOT_COUNT; ++s)
        if (local_mix_sendable(s) && device[s] != saved->values[s] && ++differing <= 5)
            ADD_FAILURE() << "slot " << s << ": " << device[s] << " != " << saved->values[s];
    EXPECT_EQ(differing, 0);
    // The store still holds the names just loaded, so they are read from the second mixer again
    // before being compared.
    reconnect(*second);
    auto back = show_new();
    show_from_store(*back);
    EXPECT_EQ(std::memcmp(back->channel_names, saved->channel_names, sizeof back->channel_names), 0);
    EXPECT_EQ(std::memcmp(back->scene_names, saved->scene_names, sizeof back->scene_names), 0);
    EXPECT_STREQ(dc_channel_name(7), "Snare");
    job_show = back.get();
    ASSERT_TRUE(run_job([] { show_scenes_read(*job_show, job_finished); }));
    for (int n = 0; n < DC_SCENE_COUNT; ++n) {
        // Compared with the scenes first made, not with the saved copy, so a loss on the way into
        // the first mixer would show as well.
        const ShowScene &got = back->scenes[n], &want = scenes->scenes[n];
        // The last entry is the check value, worked out on sending.
        EXPECT_EQ(std::memcmp(got.values, want.values, sizeof(uint16_t) * (DC_SLOT_COUNT - 1)), 0) << "scene " << n + 1;
        EXPECT_EQ(std::memcmp(got.lines, want.lines, sizeof got.lines), 0) << "scene " << n + 1;
        EXPECT_STREQ(got.name, want.name);
    }
}
