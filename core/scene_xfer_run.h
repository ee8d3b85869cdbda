#pragma once
#include <cstdint>

// The export and the import of one scene: the transfer requests of
// scene_store.h strung together with their resends and time-outs. Run on a
// 10 ms tick with the millisecond clock; UI thread only.
//
// Both move the values in blocks of 60 — (0, 60), (60, 60) … (3360, 60) and a
// last (3413, 53) whose answer ends the phase — then the 60 text lines one by
// one, then the name; the import ends with a commit. A request is resent after
// 100 ms without its answer (the commit after 500 ms); 3000 ms without any
// progress fail the run.

constexpr int SCENE_XFER_BLOCK = 60;
constexpr uint32_t SCENE_XFER_RESEND_MS = 100;
constexpr uint32_t SCENE_XFER_COMMIT_RESEND_MS = 500;
constexpr uint32_t SCENE_XFER_GIVE_UP_MS = 3000;

enum class SceneXferState : uint8_t {
    IDLE,
    BLOCKS,
    LINES,
    NAME,
    COMMIT,  // import only
    DONE,    // export: everything read; import: committed
    FAILED,
};

struct SceneXferRun {
    bool import = false;
    SceneXferState state = SceneXferState::IDLE;
    int scene = 0;
    int start = 0;  // of the block asked for
    int block = 0;  // its size, 0 until the first tick
    int line = 0;
    uint32_t last_progress = 0;
    uint32_t last_request = 0;
};

// Starts reading scene n out of the device into the transfer buffer (export)
// or writing the buffer into scene n (import); every acknowledgement cleared.
void scene_xfer_begin(SceneXferRun& run, bool import, int n);
// One tick at now: takes the answers, sends what is due. Returns the state.
SceneXferState scene_xfer_tick(SceneXferRun& run, uint32_t now);
