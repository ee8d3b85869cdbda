/*
 * Copies all scenes between a Show and the device, one after another through the shared transfer
 * buffer. start sets up the single job and scene 1; step then runs from a repeating timer and from
 * scene_xfer_replied, passing each finished scene to scene_done, which begins the next one or ends
 * the job. The job keeps only a pointer to the Show, so the Show must outlive it.
 */
#include "show_scenes.h"

#include <cstring>

#include "core_timer.h"
#include "link/app_clock.h"
#include "scene_file.h"
#include "scene_store.h"
#include "scene_xfer_run.h"

namespace {

constexpr uint32_t STEP_MS = 10;
// Requests of one scene: the blocks (the last starts at the slot count), the
// lines and the name, and a write's commit.
constexpr int BLOCKS = (DC_SLOT_COUNT + SCENE_XFER_BLOCK - 1) / SCENE_XFER_BLOCK + 1;

struct Job {
    SceneJobState state = SceneJobState::idle;
    bool write = false;
    Show* target = nullptr;        // reading
    const Show* source = nullptr;  // writing
    void (*finished)(bool ok) = nullptr;
    SceneXferRun run;
};

Job job;
CoreTimer timer;

bool writing() { return job.write; }
// With 58 blocks, reading takes 58 + 60 + 1 = 119 requests a scene and writing takes 120.
int steps_per_scene() { return BLOCKS + SCENE_LINE_COUNT + 1 + (writing() ? 1 : 0); }

// Requests of the current scene answered so far.
int steps_done(const SceneXferRun& r) {
    switch (r.state) {
        case SceneXferState::BLOCKS: return r.block ? r.start / SCENE_XFER_BLOCK : 0;
        case SceneXferState::LINES: return BLOCKS + r.line;
        case SceneXferState::NAME: return BLOCKS + SCENE_LINE_COUNT;
        case SceneXferState::COMMIT: return BLOCKS + SCENE_LINE_COUNT + 1;
        case SceneXferState::IDLE: return 0;
        default: return steps_per_scene();
    }
}

void end(bool ok) {
    job.state = ok ? SceneJobState::done : SceneJobState::failed;
    core_timer_stop(timer);
    scene_xfer_replied = nullptr;
    // Set only once all scenes are in; a failed read leaves the flag as it was, though scenes
    // already copied stay in the target.
    if (ok && job.target) job.target->has_scenes = true;
    if (ok && writing())
        for (int n = 0; n < DC_SCENE_COUNT; ++n) dc_scene_name_reads().mark(n);
    // Called last, with timer and hook already released, so the callback can start another job
    // without this function disturbing it.
    if (job.finished) job.finished(ok);
}

void begin_scene(int n) {
    SceneTransfer& x = set_scene_xfer;
    if (writing()) {
        const ShowScene& scene = job.source->scenes[n - 1];
        std::memcpy(x.values, scene.values, sizeof x.values);
        // Works on the buffer, so it has to follow the copy of the values; the source Show is
        // const and stays unchanged.
        scene_set_check(x);
        std::memcpy(x.lines, scene.lines, sizeof x.lines);
        std::memcpy(x.name, scene.name, sizeof x.name);
    } else {
        // Without clearing, a block reply shorter than asked for would leave the previous scene's
        // values in the slots it does not cover.
        std::memset(x.values, 0, sizeof x.values);
        std::memset(x.lines, 0, sizeof x.lines);
        std::memset(x.name, 0, sizeof x.name);
    }
    scene_xfer_begin(job.run, writing(), n);
}

void scene_done() {
    const int n = job.run.scene;
    if (job.target) {
        ShowScene& scene = job.target->scenes[n - 1];
        std::memcpy(scene.values, set_scene_xfer.values, sizeof scene.values);
        std::memcpy(scene.lines, set_scene_xfer.lines, sizeof scene.lines);
        std::memcpy(scene.name, set_scene_xfer.name, sizeof scene.name);
    }
    if (n == DC_SCENE_COUNT) return end(true);
    begin_scene(n + 1);
}

// Also run on every transfer reply, so the next request goes out at once.
void step() {
    switch (scene_xfer_tick(job.run, app_tick_ms())) {
        case SceneXferState::DONE: return scene_done();
        case SceneXferState::FAILED: return end(false);
        default: return;
    }
}

void start(SceneJobState state, Show* target, const Show* source, void (*finished)(bool)) {
    // A job still running is overwritten here without a call to its finished.
    job = Job{};
    job.state = state;
    job.write = state == SceneJobState::writing;
    job.target = target;
    job.source = source;
    job.finished = finished;
    timer.fire = step;
    core_timer_start(timer, STEP_MS, true);
    scene_xfer_replied = step;
    begin_scene(1);
    // Sends the first request now instead of one timer period later.
    step();
}

}  // namespace

void show_scenes_read(Show& show, void (*finished)(bool ok)) { start(SceneJobState::reading, &show, nullptr, finished); }

void show_scenes_write(const Show& show, void (*finished)(bool ok)) {
    start(SceneJobState::writing, nullptr, &show, finished);
}

SceneJobProgress show_scenes_progress() {
    SceneJobProgress p;
    p.state = job.state;
    p.scene = job.run.scene;
    // Reading scene 3 with ten lines answered gives 2 * 119 + 58 + 10 = 306 of 1904.
    p.done = (job.run.scene > 0 ? (job.run.scene - 1) * steps_per_scene() : 0) + steps_done(job.run);
    p.total = DC_SCENE_COUNT * steps_per_scene();
    return p;
}

bool show_scenes_running() { return job.state == SceneJobState::reading || job.state == SceneJobState::writing; }

void show_scenes_stop() {
    // Unlike end, this does not call finished; the cleared job then reports idle with nothing
    // done.
    core_timer_stop(timer);
    scene_xfer_replied = nullptr;
    job = Job{};
}
