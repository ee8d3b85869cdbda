/*
 * Shows a password form over the active screen and sends lock and unlock commands to the device as
 * text. One static set of widgets is built at the first opening, then hidden and shown again.
 * Sending a command doesn't close the form.
 */
#include <string>

#include "core/dc_store.h"
#include "core/panel_lock.h"
#include "core/slots.h"
#include "link/text_message.h"
#include "set_lock_state.h"
#include "set_password_entry.h"
#include "ui/kit/flex_layout.h"
#include "ui/kit/wdg_style.h"
#include "values/i18n.h"

// The lock screen: offered by the SYSTEM page, forced by the surface's lock
// key, and shown for good while the device reports the panel locked.

namespace {

// The layer pointer turns null when its screen is destroyed. The other pointers are valid just
// while it is set, so test the layer first; the next opening then builds anew.
SetLockScreen screen;

// The device answers with slot 3085; its change opens or closes the screen.
void lock_clicked() {
    // show_form hides Cancel exactly when the panel is locked, so its hidden flag tells which
    // command is meant. isHidden is used because isVisible also depends on the parents.
    const bool unlock = screen.cancel->isHidden();
    const std::string command =
        "CMD=CHGLOCK\nPWD=" + screen.password->text().toStdString() + "\nLOCK=" + (unlock ? "OFF" : "ON");
    text_command(command.c_str());
    dc_request(SLOT_PANEL_LOCK);
}

void build() {
    screen.layer = set_layer(set_active_screen(), SET_PAGE_BG);
    wdg_style_flex(screen.layer, KFLEX_COLUMN, KFLEX_CENTER, KFLEX_CENTER, KFLEX_CENTER, 16);
    KObject* row = set_row(screen.layer, 8);
    set_label(row, "Password:", 20);
    screen.password = set_password_box(row, 272, PASSWORD_SPACES_ALLOWED);
    KObject* buttons = set_row(screen.layer, 24);
    screen.lock = set_button(buttons, "Lock", 160, 48);
    screen.cancel = set_button(buttons, "Cancel", 160, 48);
    QObject::connect(screen.lock, &KObject::shortClicked, screen.lock, &lock_clicked);
    QObject::connect(screen.cancel, &KObject::shortClicked, screen.cancel, &lock_screen_close);
}

// Sets panel_locked for the locked form but doesn't clear it for the offered one; clearing is left
// to lock_screen_close.
void show_form(bool locked) {
    if (!screen.layer) build();
    screen.password->set_text({});
    wdg_button_set_text(screen.lock, i18n_text(locked ? "Unlock" : "Lock"));
    screen.cancel->setVisible(!locked);
    if (locked) panel_locked = true;
    screen.layer->show();
    screen.layer->raise();
}

}  // namespace

void lock_screen_open(LockMode mode) {
    // A panel that is already locked is left alone, so a repeated lock key neither sends the
    // command again nor wipes a half-typed password.
    if (mode == LOCK_FORCE) {
        if (panel_locked) return;
        text_command("CMD=FORCELOCK\nLOCK=ON");
        dc_request(SLOT_PANEL_LOCK);
    }
    show_form(mode != LOCK_OFFER);
}

// Also the handler of Cancel. The flag is cleared even if the form was never built.
void lock_screen_close() {
    if (screen.layer) screen.layer->hide();
    panel_locked = false;
}

SetLockScreen* set_lock_screen() { return screen.layer ? &screen : nullptr; }
