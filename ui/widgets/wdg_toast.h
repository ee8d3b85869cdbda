#pragma once
// The transient message of the process: a centred box on the top layer that
// hides itself after a duration. Built on first use. UI thread only.
#include <cstdint>

class KObject;

// Shows text in color for duration_ms from now (a second call restarts the
// time). font_px (0 = the 16-pixel font) counts only on the first call. A
// modal toast swallows touches on the whole screen. Returns the toast, or
// null while the window has no top layer.
KObject* wdg_toast_show(const char* text, uint16_t color, uint32_t duration_ms, int font_px, bool modal);
void wdg_toast_hide();
