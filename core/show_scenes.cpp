#include "show_scenes.h"

#include <algorithm>
#include <cstring>

#include "core_timer.h"
#include "link/app_clock.h"
#include "link/frame.h"
#include "scene_store.h"

namespace {

constexpr int BLOCK = 60;
constexpr int BLOCKS = (DC_SLOT_COUNT + BLOCK - 1) / BLOCK + 1;  // the last one starts at 3413
constexpr int CHECK_ENTRY = DC_SLOT_COUNT - 1;
constexpr uint32_t STEP_MS = 10;
constexpr uint32_t RESEND_MS = 100;
constexpr uint32_t COMMIT_RESEND_MS = 500;
constexpr uint32_t FAIL_MS = 3000;

enum class Phase { blocks, lines, name, commit };

struct Job {
    SceneJobState state = SceneJobState::idle;
    bool write = false;
    Show* target = nullptr;        // reading
    const Show* source = nullptr;  // writing
    void (*finished)(bool ok) = nullptr;
    int scene = 0;
    Phase phase = Phase::blocks;
    int start = 0, size = BLOCK, line = 0;
    uint32_t progress_at = 0, sent_at = 0;
    int done = 0;
};

Job job;
CoreTimer timer;

bool writing() { return job.write; }
int steps_per_scene() { return BLOCKS + SHOW_SCENE_LINES + 1 + (writing() ? 1 : 0); }

// The scene's check value: CRC-16/MODBUS of entries 0..3411, each low byte first.
uint16_t check_value(const uint16_t* values) {
    uint8_t bytes[2 * CHECK_ENTRY];
    for (int i = 0; i < CHECK_ENTRY; ++i) {
        bytes[2 * i] = uint8_t(values[i]);
        bytes[2 * i + 1] = uint8_t(values[i] >> 8);
    }
    return link_crc16(bytes, sizeof bytes);
}

void request() {
    job.sent_at = app_tick_ms();
    const int n = job.scene;
    switch (job.phase) {
        case Phase::blocks:
            writing() ? xfer_write_block(n, job.start, job.size) : xfer_read_block(n, job.start, job.size);
            break;
        case Phase::lines: writing() ? xfer_write_line(n, job.line) : xfer_read_line(n, job.line); break;
        case Phase::name: writing() ? xfer_write_name(n) : xfer_read_name(n); break;
        case Phase::commit: xfer_commit(n); break;
    }
}

bool answered() {
    const SceneTransfer& x = set_scene_xfer;
    switch (job.phase) {
        case Phase::blocks: return writing() ? x.block_written : x.block_received;
        case Phase::lines: return writing() ? x.line_written : x.line_received;
        case Phase::name: return writing() ? x.name_written : x.name_received;
        case Phase::commit: return x.commit_done;
    }
    return false;
}

void end(bool ok) {
    job.state = ok ? SceneJobState::done : SceneJobState::failed;
    core_timer_stop(timer);
    scene_xfer_replied = nullptr;
    if (ok && job.target) job.target->has_scenes = true;
    if (ok && writing())
        for (int n = 0; n < DC_SCENE_COUNT; ++n) dc_scene_name_reads().mark(n);
    if (job.finished) job.finished(ok);
}

void begin_scene(int n) {
    job.scene = n;
    job.phase = Phase::blocks;
    job.start = 0;
    job.size = BLOCK;
    job.line = 0;
    SceneTransfer& x = set_scene_xfer;
    if (writing()) {
        const ShowScene& scene = job.source->scenes[n - 1];
        std::memcpy(x.values, scene.values, sizeof x.values);
        x.values[CHECK_ENTRY] = check_value(x.values);
        std::memcpy(x.lines, scene.lines, sizeof x.lines);
        std::memcpy(x.name, scene.name, sizeof x.name);
    } else {
        std::memset(x.values, 0, sizeof x.values);
        std::memset(x.lines, 0, sizeof x.lines);
        std::memset(x.name, 0, sizeof x.name);
    }
    request();
}

void scene_done() {
    if (job.target) {
        ShowScene& scene = job.target->scenes[job.scene - 1];
        std::memcpy(scene.values, set_scene_xfer.values, sizeof scene.values);
        std::memcpy(scene.lines, set_scene_xfer.lines, sizeof scene.lines);
        std::memcpy(scene.name, set_scene_xfer.name, sizeof scene.name);
    }
    if (job.scene == DC_SCENE_COUNT) return end(true);
    begin_scene(job.scene + 1);
}

// Blocks go (0, 60), (60, 60) ... (3360, 60), (3413, 53); the last reply ends them.
void advance() {
    job.progress_at = app_tick_ms();
    ++job.done;
    switch (job.phase) {
        case Phase::blocks: {
            const int next = std::min(job.start + BLOCK, int(DC_SLOT_COUNT));
            if (next == job.start) {
                job.phase = Phase::lines;
                break;
            }
            job.size = next - job.start;
            job.start = next;
            break;
        }
        case Phase::lines:
            if (++job.line == SHOW_SCENE_LINES) job.phase = Phase::name;
            break;
        case Phase::name:
            if (!writing()) return scene_done();
            job.phase = Phase::commit;
            break;
        case Phase::commit: return scene_done();
    }
    request();
}

void step() {
    const uint32_t now = app_tick_ms();
    if (answered()) return advance();
    if (now - job.progress_at >= FAIL_MS) return end(false);
    if (now - job.sent_at >= (job.phase == Phase::commit ? COMMIT_RESEND_MS : RESEND_MS)) request();
}

void start(SceneJobState state, Show* target, const Show* source, void (*finished)(bool)) {
    job = Job{};
    job.state = state;
    job.write = state == SceneJobState::writing;
    job.target = target;
    job.source = source;
    job.finished = finished;
    job.progress_at = app_tick_ms();
    timer.fire = step;
    core_timer_start(timer, STEP_MS, true);
    scene_xfer_replied = [] {
        if (answered()) advance();
    };
    begin_scene(1);
}

}  // namespace

void show_scenes_read(Show& show, void (*finished)(bool ok)) { start(SceneJobState::reading, &show, nullptr, finished); }

void show_scenes_write(const Show& show, void (*finished)(bool ok)) {
    start(SceneJobState::writing, nullptr, &show, finished);
}

SceneJobProgress show_scenes_progress() {
    SceneJobProgress p;
    p.state = job.state;
    p.scene = job.scene;
    p.done = job.done;
    p.total = DC_SCENE_COUNT * steps_per_scene();
    return p;
}

void show_scenes_stop() {
    core_timer_stop(timer);
    scene_xfer_replied = nullptr;
    job = Job{};
}
