#pragma once
#include "show_file.h"

// The 16 scenes' contents of a show moved through the scene transfers: read
// from the device into a show, or written from a show into the device, each
// scene committed. Every request goes out again after 100 ms without its reply
// (a commit after 500 ms); 3 s without progress fails the job. One job at a
// time. UI thread only.

enum class SceneJobState { idle, reading, writing, done, failed };

struct SceneJobProgress {
    SceneJobState state = SceneJobState::idle;
    int scene = 0;  // 1..16 while running
    int done = 0;   // requests answered
    int total = 0;
};

// The show must stay alive until finished(ok) is called; it gets has_scenes on success.
void show_scenes_read(Show& show, void (*finished)(bool ok));
// Each scene's check value (its last entry) is worked out before it is sent.
// Afterwards the scene names are read again from the device.
void show_scenes_write(const Show& show, void (*finished)(bool ok));
SceneJobProgress show_scenes_progress();
bool show_scenes_running();  // reading or writing
void show_scenes_stop();  // no job, nothing reported
