#pragma once

// Scene recall and store with their progress on the busy overlay: the scene
// manager's CALL and SAVE, and the device's scene keys. One runs at a time.
// UI thread only.

constexpr int SET_SCENE_TICK_MS = 1000;
constexpr int SET_SCENE_CALL_FIRST_TICK = 5;  // a confirmed recall is shown from this tick on
constexpr int SET_SCENE_SAVE_FIRST_TICK = 3;
constexpr int SET_SCENE_LAST_TICK = 10;  // without a confirmation: failed
constexpr int SET_SCENE_RESULT_MS = 1500;

// Scene index 0..11 (scene index + 1). Refused (false) while a recall or store
// runs here or in the scene store; otherwise selects the scene's row when the
// scene page exists, starts the request and returns true.
bool set_scene_call(int index);
bool set_scene_store(int index);
// The 1000 ms count of a recall or store is running.
bool set_scene_progress_running();
