/*
 * Moves one scene between the device and the transfer buffer as a state machine. On each
 * scene_xfer_tick the handler of the current phase looks at the acknowledgement flag kept in
 * set_scene_xfer: while it is unset, wait_answer resends or fails the run; once it is set, the
 * handler sends the next request or changes phase. Both directions share the handlers and differ
 * in the flag watched, the request sent and the final commit. scene_xfer_begin has to come before
 * the first tick.
 */
#include "scene_xfer_run.h"

#include <algorithm>

#include "scene_file.h"
#include "scene_store.h"

namespace {

using State = SceneXferState;

bool& block_ack(const SceneXferRun& r) {
    return r.import ? set_scene_xfer.block_written : set_scene_xfer.block_received;
}
bool& line_ack(const SceneXferRun& r) { return r.import ? set_scene_xfer.line_written : set_scene_xfer.line_received; }
bool& name_ack(const SceneXferRun& r) { return r.import ? set_scene_xfer.name_written : set_scene_xfer.name_received; }

void send(SceneXferRun& r, uint32_t now) {
    // The xfer_ call made below clears the flag its handler polls, so one answer cannot also count
    // for the next block or line.
    r.last_request = now;
    switch (r.state) {
        case State::BLOCKS:
            return r.import ? xfer_write_block(r.scene, r.start, r.block) : xfer_read_block(r.scene, r.start, r.block);
        case State::LINES:
            return r.import ? xfer_write_line(r.scene, r.line) : xfer_read_line(r.scene, r.line);
        case State::NAME:
            return r.import ? xfer_write_name(r.scene) : xfer_read_name(r.scene);
        case State::COMMIT:
            return xfer_commit(r.scene);
        default:
            return;
    }
}

// A new phase: its first request goes out on the next tick.
void enter(SceneXferRun& r, State state, uint32_t now) {
    r.state = state;
    r.line = 0;
    r.last_progress = now;
    // Backdated by 1000 ms, more than the longest resend delay, so wait_answer finds a request
    // due. Unsigned subtraction keeps this right across a clock wrap.
    r.last_request = now - 2 * SCENE_XFER_COMMIT_RESEND_MS;
}

// No answer this tick: give up or resend.
void wait_answer(SceneXferRun& r, uint32_t now, uint32_t resend_ms) {
    if (now - r.last_progress > SCENE_XFER_GIVE_UP_MS) {
        r.state = State::FAILED;
    } else if (now - r.last_request > resend_ms) {
        send(r, now);
    }
}

void blocks(SceneXferRun& r, uint32_t now) {
    if (r.block == 0) {
        r.block = SCENE_XFER_BLOCK;
        // The first block does not wait for another tick: wait_answer, just below, sees the
        // backdated time and sends it.
        enter(r, State::BLOCKS, now - 2 * SCENE_XFER_RESEND_MS);
    }
    if (!block_ack(r)) return wait_answer(r, now, SCENE_XFER_RESEND_MS);
    r.last_progress = now;
    // From 3360 this gives min(3420, 3413) = 3413 and a size of 53; from 3413 it gives 3413 again,
    // which ends the phase.
    const int next = std::min(r.start + SCENE_XFER_BLOCK, int(DC_SLOT_COUNT));
    if (next == r.start) return enter(r, State::LINES, now);
    r.block = next - r.start;
    r.start = next;
    send(r, now);
}

void lines(SceneXferRun& r, uint32_t now) {
    if (!line_ack(r)) return wait_answer(r, now, SCENE_XFER_RESEND_MS);
    r.last_progress = now;
    if (++r.line == SCENE_LINE_COUNT) return enter(r, State::NAME, now);
    send(r, now);
}

void name(SceneXferRun& r, uint32_t now) {
    if (!name_ack(r)) return wait_answer(r, now, SCENE_XFER_RESEND_MS);
    if (r.import) return enter(r, State::COMMIT, now);
    r.state = State::DONE;
}

void commit(SceneXferRun& r, uint32_t now) {
    if (!set_scene_xfer.commit_done) return wait_answer(r, now, SCENE_XFER_COMMIT_RESEND_MS);
    r.state = State::DONE;
}

}  // namespace

void scene_xfer_begin(SceneXferRun& run, bool import, int n) {
    run = SceneXferRun{import, State::BLOCKS, n};
    // Only the flags are cleared. For an import the values, lines and name must be in the buffer
    // before the first tick.
    SceneTransfer& x = set_scene_xfer;
    x.block_received = x.block_written = x.line_received = x.line_written = false;
    x.name_received = x.name_written = x.commit_done = false;
}

SceneXferState scene_xfer_tick(SceneXferRun& run, uint32_t now) {
    switch (run.state) {
        case State::BLOCKS:
            blocks(run, now);
            break;
        case State::LINES:
            lines(run, now);
            break;
        case State::NAME:
            name(run, now);
            break;
        case State::COMMIT:
            commit(run, now);
            break;
        default:
            break;
    }
    return run.state;
}
