/*
 * Moves scenes between the device and scene files. An import parses the text into the shared
 * buffer set_scene_xfer and then begins a run; an export begins a run and builds the file from
 * that buffer at its end. A 10 ms timer steps the run until it is done or failed, and then a toast
 * appears and the overlay goes. As there is one buffer, a transfer starts only when no other is
 * busy.
 */
#include "set_scene_files.h"

#include <QPointer>
#include <QTimer>
#include <cstdio>

#include "core/dc_store.h"
#include "core/scene_file.h"
#include "core/scene_store.h"
#include "core/scene_xfer_run.h"
#include "core/show_scenes.h"
#include "core/ui_hooks.h"
#include "link/app_clock.h"
#include "scr_hooks.h"
#include "ui/kit/layers.h"
#include "ui/kit/kobject.h"
#include "ui/widgets/wdg_busy.h"
#include "ui/widgets/wdg_toast.h"
#include "values/i18n.h"

namespace {

constexpr int RESULT_MS = 2000;
constexpr int FONT_PX = 24;

struct Run {
    SceneXferRun xfer;
    QPointer<QTimer> timer;  // exists while the run lasts
};
Run export_run, import_run;

void toast(const char* key, uint16_t colour, int ms, bool modal) {
    wdg_toast_show(i18n_text(key), colour, uint32_t(ms), FONT_PX, modal);
}

// Called from inside the timer's own timeout, so the timer is deleted later rather than at once.
// Clearing the pointer right away makes the running checks report false without waiting for that
// deletion.
void end(Run& run) {
    run.timer->stop();
    run.timer->deleteLater();
    run.timer = nullptr;
    run.xfer.state = SceneXferState::IDLE;
    wdg_busy_overlay_hide();
}

void export_done() {
    toast("EXPORT SCENE SUCCESS!", TOAST_GREEN, RESULT_MS, false);
    // The check is set in the buffer before the file is built from it, so the file carries the
    // updated content.
    scene_set_check(set_scene_xfer);
    if (scr_hooks.scene_file_save) scr_hooks.scene_file_save(scene_file_build(set_scene_xfer, export_run.xfer.scene));
}

void import_done() {
    toast("IMPORT SCENE SUCCESS!", TOAST_GREEN, RESULT_MS, false);
    for (int i = 0; i < DC_SCENE_COUNT; ++i) dc_scene_name_reads().mark(i);
}

void tick(Run& run) {
    const SceneXferState s = scene_xfer_tick(run.xfer, app_tick_ms());
    if (s != SceneXferState::DONE && s != SceneXferState::FAILED) return;
    const bool import = run.xfer.import;
    if (s == SceneXferState::FAILED) {
        toast(import ? "IMPORT SCENE FAIL!" : "EXPORT SCENE FAIL!", TOAST_RED, RESULT_MS, false);
    } else {
        import ? import_done() : export_done();
    }
    // Comes last, so the run still counts as busy while the export builds and saves its file, and
    // no new transfer can overwrite the buffer.
    end(run);
}

void begin(Run& run, bool import, int n) {
    // Both the overlay and the timer need the top layer. Exports meet the busy check only here;
    // imports already passed it before parsing.
    if (!top_layer() || set_scene_transfer_busy()) return;
    scene_xfer_begin(run.xfer, import, n);
    char text[96];
    std::snprintf(text, sizeof text, i18n_text(import ? "IMPORT TO SCENE %d..." : "EXPORT FROM SCENE %d..."), n);
    wdg_busy_overlay_create(top_layer());
    wdg_busy_overlay_show(0xFFFF, "%s", text);
    if (!run.timer) {
        run.timer = new QTimer(top_layer());
        // Capturing the run by reference works because both runs are static and outlive their
        // timers.
        QObject::connect(run.timer, &QTimer::timeout, [&run] { tick(run); });
    }
    run.timer->start(SET_SCENE_XFER_TICK_MS);
}

void refused(SceneFileResult r) {
    switch (r) {
        case SceneFileResult::NOT_JSON:
            return toast("WRONG SCENE FILE!", TOAST_RED, 1500, true);
        case SceneFileResult::WRONG_DEVICE:
            return toast("WRONG DEVICE CODE!", TOAST_RED, RESULT_MS, true);
        default:
            return toast("IMPORT FAIL!", TOAST_RED, RESULT_MS, true);
    }
}

}  // namespace

void set_scene_export_start(int n) {
    begin(export_run, false, n);
}

bool set_scene_export_running() { return export_run.timer != nullptr; }
bool set_scene_import_running() { return import_run.timer != nullptr; }
bool set_scene_transfer_busy() { return set_scene_export_running() || set_scene_import_running() || show_scenes_running(); }

void set_scene_import_text(const std::string& text, int n) {
    if (set_scene_transfer_busy()) return;  // the buffer belongs to the running transfer
    // Parsing touches only the buffer; writing to the device starts with begin, after the result
    // is OK.
    const SceneFileResult r = scene_file_parse(text.data(), text.size(), set_scene_xfer);
    if (r != SceneFileResult::OK) return refused(r);
    begin(import_run, true, n);
}
