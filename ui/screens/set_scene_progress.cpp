/*
 * Runs a scene recall or store and shows its course on the busy overlay. start refuses overlapping
 * requests, sends the request and begins a one-second count; tick watches the store's done flag,
 * and finish shows the result, which a second timer hides after 1500 ms.
 */
#include "set_scene_progress.h"

#include <QPointer>
#include <QTimer>
#include <cstdio>

#include "core/scene_store.h"
#include "core/ui_hooks.h"
#include "set_scene.h"
#include "ui/kit/layers.h"
#include "ui/kit/kobject.h"
#include "ui/widgets/wdg_busy.h"
#include "values/i18n.h"

namespace {

constexpr int SCENES_SHOWN = 12;
constexpr uint16_t WHITE = 0xFFFF;

struct Progress {
    QPointer<QTimer> ticker;  // exists while the count runs
    QPointer<QTimer> hider;   // the result's hide
    int ticks = 0;
    bool call = false;
};
Progress progress;

void show_text(uint16_t colour, const char* key, int n) {
    char text[96];
    std::snprintf(text, sizeof text, i18n_text(key), n);
    wdg_busy_overlay_show(colour, "%s", text);
}

void finish(bool ok) {
    const char* text = progress.call ? (ok ? "CALL SUCCESS!" : "CALL FAIL!") : (ok ? "SAVE SUCCESS!" : "SAVE FAIL!");
    wdg_busy_overlay_show(ok ? TOAST_GREEN : TOAST_RED, "%s", i18n_text(text));
    progress.ticker->stop();
    progress.ticker->deleteLater();
    // Cleared at once, although the timer is deleted later, so a new request is not refused
    // because of this finished count.
    progress.ticker = nullptr;
    if (progress.hider) progress.hider->start(SET_SCENE_RESULT_MS);
}

void tick() {
    ++progress.ticks;
    const bool done = progress.call ? scene_call_done : scene_save_done;
    const int first = progress.call ? SET_SCENE_CALL_FIRST_TICK : SET_SCENE_SAVE_FIRST_TICK;
    // A recall confirmed after 2 seconds is still shown at tick 5, a store at tick 3. Success is
    // tested before the limit, so a confirmation seen at tick 10 still counts.
    if (done && progress.ticks >= first) return finish(true);
    if (progress.ticks >= SET_SCENE_LAST_TICK) finish(false);
}

bool start(int index, bool call) {
    // Takes an index from 0 to 11; the store and the texts use index + 1, so index 0 is scene 1.
    if (index < 0 || index >= SCENES_SHOWN || !top_layer()) return false;
    if (set_scene_progress_running() || dc_scene_call_pending() || dc_scene_save_pending()) return false;
    const int n = index + 1;
    set_scene_select(n);
    wdg_busy_overlay_create(top_layer());
    show_text(WHITE, call ? "CALLING SCENE %d..." : "SAVING TO SCENE %d...", n);
    call ? dc_call_scene(n) : dc_save_scene(n);
    progress.call = call;
    progress.ticks = 0;
    if (!progress.hider) {
        progress.hider = new QTimer(top_layer());
        progress.hider->setSingleShot(true);
        QObject::connect(progress.hider, &QTimer::timeout, [] { wdg_busy_overlay_hide(); });
    }
    // The previous result may still be waiting to be hidden; its timer would otherwise take down
    // the overlay of this new request.
    progress.hider->stop();
    progress.ticker = new QTimer(top_layer());
    QObject::connect(progress.ticker, &QTimer::timeout, &tick);
    progress.ticker->start(SET_SCENE_TICK_MS);
    return true;
}

}  // namespace

bool set_scene_call(int index) { return start(index, true); }
bool set_scene_store(int index) { return start(index, false); }
bool set_scene_progress_running() { return progress.ticker != nullptr; }
