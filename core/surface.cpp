// The surface's screen hooks and its start-up.
#include "surface.h"
#include "dc_hooks.h"
#include "surface_internal.h"

SurfaceHooks surface_hooks;

void surface_init() {
    lamps_clear();
    motor_faders_clear();
    scene_blink_stop();
    dc_hooks.lamps_recompute_soon = lamps_recompute_soon;
    dc_hooks.fader_follow = surface_follow_fader;
}
