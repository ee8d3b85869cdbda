/*
 * Connects the screens and the surface to the host window by filling two tables of hooks,
 * scr_hooks and surface_hooks. The hook functions take no context argument, so the text field and
 * the dialog owner are kept in variables here, set by the install call. In the other direction,
 * the field's signals commit or cancel the text entry.
 */
#include "screen_hooks.h"

#include <QObject>
#include <QPointer>
#include <QWidget>
#include <cstdio>

#include "core/surface.h"
#include "host_window.h"
#include "native_config.h"
#include "native_config_lang.h"
#include "native_edit.h"
#include "scene_file_dialogs.h"
#include "show_file_dialogs.h"
#include "ui/screens/scr_hooks.h"
#include "ui/screens/scr_phones_popup.h"
#include "ui/screens/scr_text_entry.h"
#include "ui/screens/scr_window_title.h"

namespace {

// Set by the install call and used without a null test, so the edit hooks may run only after it
// and while the field exists.
NativeEdit* edit = nullptr;
// Becomes null by itself when the window is destroyed.
QPointer<QWidget> dialog_owner;

void edit_show(int x, int y, int width, int height, const char* text) { edit->show_at(x, y, width, height, text); }
void edit_hide() { edit->hide(); }
void edit_text(char* buffer, size_t size) { edit->get_text(buffer, size); }
void edit_mask(bool masked) { edit->setEchoMode(masked ? QLineEdit::Password : QLineEdit::Normal); }

// The surface's headphone key pins the popup; hiding it unpins.
void phones_popup_pin(bool pin) {
    if (!pin) return scr_phones_popup_hide();
    scr_phones_popup_show();
    scr_phones_popup_set_pinned(true);
}

void lang_read(char* buffer, size_t size) {
    // Cuts a long value to size - 1 characters and ends it with a zero; the temporary config lives
    // until the call is done.
    std::snprintf(buffer, size, "%s", native_config_read(native_config_path.c_str()).lang.c_str());
}
void lang_store(const char* lang) { native_config_store_lang(native_config_path.c_str(), lang); }
void scene_save(std::string text) { scene_file_save(std::move(text), dialog_owner); }
void scene_open() { scene_file_open(dialog_owner); }
bool scene_take(std::string* text) {
    // With nothing pending, the caller's string stays as it was and the result is false.
    std::optional<std::string> pending = scene_file_take_pending();
    if (pending) *text = std::move(*pending);
    return pending.has_value();
}
void show_save(const std::string& text) { show_file_save(text, dialog_owner); }
void show_open() { show_file_open(dialog_owner); }

}  // namespace

void screen_hooks_install(HostWindow& window) {
    edit = window.native_edit();
    dialog_owner = &window;
    scr_hooks.native_edit_show = edit_show;
    scr_hooks.native_edit_hide = edit_hide;
    scr_hooks.native_edit_text = edit_text;
    scr_hooks.native_edit_mask = edit_mask;
    scr_hooks.lang_read = lang_read;
    scr_hooks.lang_store = lang_store;
    scr_hooks.scene_file_save = scene_save;
    scr_hooks.scene_file_open = scene_open;
    scr_hooks.scene_file_take = scene_take;
    scr_hooks.show_file_save = show_save;
    scr_hooks.show_file_open = show_open;
    // Install once: a second call would connect again, and one committed signal would then run the
    // commit twice.
    QObject::connect(edit, &NativeEdit::committed, [] { scr_text_entry_commit(); });
    QObject::connect(edit, &NativeEdit::cancelled, [] { scr_text_entry_cancel(); });
    surface_hooks.phones_popup_show = scr_phones_popup_show;
    surface_hooks.phones_popup_shown = scr_phones_popup_shown;
    surface_hooks.phones_popup_pin = phones_popup_pin;
    surface_hooks.phones_popup_pinned = scr_phones_popup_is_pinned;
}

void screen_title_follow(HostWindow& window) {
    const QString title = QString::fromUtf8(scr_window_title().c_str());
    // Compared first, so a tick with no change does not touch the window.
    if (window.windowTitle() != title) window.setWindowTitle(title);
}
