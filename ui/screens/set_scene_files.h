#pragma once
#include <string>

// The scene manager's EXPORT and IMPORT: a scene read out of the device into
// a scene file, and a scene file's text checked and written into the device.
// Each runs on a 10 ms timer of its own while it lasts, with the busy overlay
// up, and ends in a toast. UI thread only.

constexpr int SET_SCENE_XFER_TICK_MS = 10;

// Starts reading scene n for a file; ignored while a transfer runs.
void set_scene_export_start(int n);
bool set_scene_export_running();
bool set_scene_import_running();
// The scene transfers serve one job at a time: an export, an import or a
// show's scenes; true while any of them runs.
bool set_scene_transfer_busy();
// Checks a scene file's text (after the XOR); only a text that passes every
// check starts writing it into scene n, any other ends in its toast.
void set_scene_import_text(const std::string& text, int n);
