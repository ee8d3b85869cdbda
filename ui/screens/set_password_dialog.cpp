/*
 * Runs the change-password dialog, of which there is a single instance, built at the first opening
 * and only shown or hidden after that. The three boxes collect their text through the password
 * entry, which applies its own length and space rules. The change button compares the new password
 * with its confirmation and, if they match, sends the command.
 */
#include <string>

#include "core/ui_hooks.h"
#include "link/text_message.h"
#include "set_lock_state.h"
#include "set_password_entry.h"
#include "ui/kit/flex_layout.h"
#include "ui/kit/wdg_style.h"
#include "ui/widgets/wdg_toast.h"
#include "values/i18n.h"

// The change-password dialog: the device is sent the current and the new
// password and answers whether it took it (the text handlers show the answer).

namespace {

constexpr int MISMATCH_TOAST_MS = 3000;
constexpr int TOAST_FONT = 20;

// A layer that is not null marks the dialog as built; the boxes and buttons may be used only then.
SetPasswordDialog dialog;

// The order has to match the PWD_ indexes, since build uses one index for both the title and the
// box.
const char* const BOX_TITLES[PWD_BOX_COUNT] = {"Current Password:", "New Password:", "Confirm Password:"};

void change_clicked() {
    // Compared here because the command carries the new password only once, so the device could
    // not notice a mismatch.
    if (dialog.boxes[PWD_NEW]->text() != dialog.boxes[PWD_CONFIRM]->text()) {
        wdg_toast_show(i18n_text("Passwords do not match. Please try again."), TOAST_RED, MISMATCH_TOAST_MS, TOAST_FONT,
                       true);
        return;
    }
    const std::string command = "CMD=CHGPWD\nPWD=" + dialog.boxes[PWD_CURRENT]->text().toStdString() +
                                "\nNEWPWD=" + dialog.boxes[PWD_NEW]->text().toStdString();
    // The dialog stays open after sending; nothing here waits for the answer.
    text_command(command.c_str());
}

void build(KObject* page) {
    dialog.layer = set_layer(page, SET_PAGE_BG);
    KObject* box = set_dialog_box(dialog.layer, 16);
    set_label(box, "Change Password", 24);
    for (int i = 0; i < PWD_BOX_COUNT; ++i) {
        KObject* row = set_row(box, 0);
        set_label(row, BOX_TITLES[i], 20)->set_width(200);
        dialog.boxes[i] = set_password_box(row, 200, PASSWORD_NO_SPACES);
    }
    KObject* buttons = set_row(box, 24);
    dialog.change = set_button(buttons, "Change Password", 200, 48);
    dialog.cancel = set_button(buttons, "Cancel", 160, 48);
    QObject::connect(dialog.change, &KObject::shortClicked, dialog.change, &change_clicked);
    QObject::connect(dialog.cancel, &KObject::shortClicked, dialog.cancel, &lock_password_dialog_close);
}

}  // namespace

void lock_password_dialog_open(KObject* page) {
    if (!dialog.layer) build(page);
    // Emptied at each opening, so passwords typed earlier do not reappear.
    for (SetField* box : dialog.boxes) box->set_text({});
    dialog.layer->show();
    dialog.layer->raise();
}

void lock_password_dialog_close() {
    if (dialog.layer) dialog.layer->hide();
}

// Stays non-null while the dialog is merely hidden; null means it was never opened.
SetPasswordDialog* set_password_dialog() { return dialog.layer ? &dialog : nullptr; }
