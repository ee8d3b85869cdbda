// The blinking scene key while a scene call or save runs.
#include "core_timer.h"
#include "dc_store.h"
#include "slots.h"
#include "surface.h"
#include "surface_internal.h"

namespace {

constexpr uint32_t BLINK_PERIOD_MS = 200;
constexpr int BLINK_STEPS = 25;

void blink_step();

CoreTimer timer{.fire = blink_step};
int blink_key = 0;
int counter = 0;

void blink_step() {
    // Lit on odd counts: the first step (25) and the last (1) both light the key, 24 steps of 200
    // ms apart.
    lamp_update(LAMP_SCENE_FIRST + blink_key, counter & 1);
    if (counter > 1) {
        --counter;
        return;
    }
    core_timer_stop(timer);
    // The last step left the blinking key lit, so all keys go dark before the current scene's is
    // lit.
    scene_lamps_off();
    uint16_t scene = dc_get(SLOT_CURRENT_SCENE);
    // Scene numbers start at 1 and lamps at 0: scene 3 lights LAMP_SCENE_FIRST + 2.
    if (scene >= 1 && scene <= SCENE_KEYS) lamp_update(LAMP_SCENE_FIRST + scene - 1, true);
}

}  // namespace

void scene_blink_start(int key) {
    // A running blink is neither restarted nor moved to another key.
    if (key < 0 || key >= SCENE_KEYS || timer.running) return;
    blink_key = key;
    counter = BLINK_STEPS;
    core_timer_start(timer, BLINK_PERIOD_MS, true);
}

bool scene_blink_running() { return timer.running; }

void scene_lamps_off() {
    for (int i = 0; i < SCENE_KEYS; ++i) lamp_update(LAMP_SCENE_FIRST + i, false);
}

void scene_blink_stop() { core_timer_stop(timer); }
