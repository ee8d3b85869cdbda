#pragma once
// The full-screen busy overlay of the process: a dark veil with a spinner and
// a message, hidden until shown. UI thread only.
#include <cstdint>

class KObject;
class QWidget;

// Builds the overlay over screen (once; later calls return the same one).
KObject* wdg_busy_overlay_create(QWidget* screen);
// Message in color from a printf format; shows the overlay in front of its
// siblings. No-op before the overlay is built.
void wdg_busy_overlay_show(uint16_t color, const char* fmt, ...) __attribute__((format(printf, 2, 3)));
void wdg_busy_overlay_hide();
