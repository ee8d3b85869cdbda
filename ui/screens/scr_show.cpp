/*
 * Runs the saving and loading of a show as a chain of callbacks. A save fills a Show from the
 * store, reads the scenes when online, then turns it into text for the host. A load parses the
 * host's text, puts it into the mix, and keeps the Show aside until the mix has gone out and its
 * scenes can be written.
 */
#include "scr_show.h"

#include <cstdio>
#include <memory>

#include "core/mix_send.h"
#include "core/show_file.h"
#include "core/show_scenes.h"
#include "core/show_store.h"
#include "core/sync.h"
#include "core/ui_hooks.h"
#include "scr_hooks.h"
#include "scr_mix_question.h"
#include "scr_show_dialog.h"
#include "set_scene_files.h"
#include "ui/widgets/wdg_toast.h"
#include "values/i18n.h"

namespace {

constexpr int RESULT_MS = 2000;

// Set from the start of a save until its text is built or the read fails, so it also marks a save
// in progress.
std::unique_ptr<Show> saving;
// A loaded show whose scene contents wait for its mix to be sent.
std::unique_ptr<Show> held;

void toast(const char* key, uint16_t colour) { wdg_toast_show(i18n_text(key), colour, RESULT_MS, 0, false); }


// The lambda keeps only the pointer, so key must outlive the job; the callers pass literals. Start
// the job first: the first poll comes at once, and a job not yet running would end the follow.
void follow_scenes(const char* key) {
    scr_show_progress_follow([key](std::string& text, int& done, int& total) {
        const SceneJobProgress p = show_scenes_progress();
        char line[96];
        std::snprintf(line, sizeof line, i18n_text(key), p.scene, DC_SCENE_COUNT);
        text = line;
        done = p.done;
        total = p.total;
        return show_scenes_running();
    });
}

void save_text() {
    const std::string text = show_file_build(*saving);
    saving.reset();
    if (scr_hooks.show_file_save) scr_hooks.show_file_save(text);
}

void scenes_read(bool ok) {
    scr_show_progress_hide();
    if (ok) return save_text();
    saving.reset();
    toast("SAVE SHOW FAIL!", TOAST_RED);
}

void scenes_written(bool ok) {
    scr_show_progress_hide();
    held.reset();
    toast(ok ? "SHOW LOADED!" : "LOAD SHOW FAIL!", ok ? TOAST_GREEN : TOAST_RED);
}

}  // namespace

void scr_show_save() {
    if (saving || set_scene_transfer_busy()) return;
    saving = show_new();
    show_from_store(*saving);
    // Offline no scene contents are read, and the text is built from the store's data alone.
    if (!sync_online()) return save_text();
    show_scenes_read(*saving, scenes_read);
    follow_scenes("READING SCENE %d/%d...");
}

void scr_show_load() {
    if (set_scene_transfer_busy()) return;
    if (scr_hooks.show_file_open) scr_hooks.show_file_open();
}

void scr_show_file_opened(const std::string& text) {
    if (set_scene_transfer_busy() || mix_send_running()) return toast("LOAD SHOW FAIL!", TOAST_RED);
    // Parsing into a fresh Show means a bad file leaves the mix and a held show untouched.
    auto show = show_new();
    const ShowError error = show_file_parse(text, *show);
    if (error != ShowError::none) return toast(show_error_text(error), TOAST_RED);
    const bool online = sync_online();
    show_into_mix(*show, !online);
    // A newly loaded show replaces one still waiting, even if the new one has no scenes.
    held.reset();
    if (show->has_scenes) held = std::move(show);
    if (online) return scr_mix_send();
    toast("SHOW LOADED, NOT SENT YET", TOAST_GREEN);
}

void scr_show_file_written(bool ok) { toast(ok ? "SHOW SAVED!" : "SAVE SHOW FAIL!", ok ? TOAST_GREEN : TOAST_RED); }

void scr_show_after_mix(bool sent) {
    if (!held) return;
    // Without a sent mix and a live link the scenes are dropped rather than written on their own.
    if (!sent || !sync_online()) return held.reset();
    show_scenes_write(*held, scenes_written);
    follow_scenes("WRITING SCENE %d/%d...");
}
