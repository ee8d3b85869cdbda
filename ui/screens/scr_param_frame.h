#pragma once
#include <cstdint>
#include <functional>

class QObject;

// The one path from the store to the screen. The store's announcements only
// mark what changed; once per display frame the marked slots go, each once
// with its last value and in the order they were first marked, to the current
// page's on_param_changed and, for the global bar, to its level sink.
// UI thread only.

constexpr int SCR_FRAME_MS = 17;  // under 60 deliveries a second

using ScrPageSink = void (*)(uint16_t slot, uint16_t value, int flag);
using ScrLevelSink = void (*)(uint16_t slot, uint16_t value);

// Takes over the store's page hook; the sink gets the frame's changes.
void scr_param_frame_install(ScrPageSink page);
// Takes over the store's global bar hook.
void scr_param_frame_follow_levels(ScrLevelSink levels);
// Delivers what is marked now instead of at the frame's end.
void scr_param_frame_flush();
// Runs work for owner's display (a meter poll's refresh) with the deliveries
// of the frame that is due, so that what it changes is drawn in the same
// repaint; at once when no frame is due. Owner's later work replaces its
// earlier; work whose owner is gone by then is dropped.
void scr_param_frame_join(QObject* owner, std::function<void()> work);
