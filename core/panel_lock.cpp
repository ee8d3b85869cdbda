/*
 * Turns the received lock values into open and close events, so a repeated value does nothing.
 */
#include "panel_lock.h"

#include "surface.h"
#include "ui_hooks.h"

bool panel_locked = false;

namespace {
// Last received value, kept apart from panel_locked because the lock screen changes that one
// itself.
bool previous = false;
}

void panel_lock_check(bool locked) {
    if (!previous && locked) {
        panel_locked = true;
        if (core_ui_hooks.lock_screen_open) core_ui_hooks.lock_screen_open();
    } else if (previous && !locked) {
        panel_locked = false;
        if (core_ui_hooks.lock_screen_close) core_ui_hooks.lock_screen_close();
        lamps_refresh_all();
        faders_refresh_all();
    }
    previous = locked;
}

void panel_lock_reset() {
    panel_locked = false;
    previous = false;
}
