#pragma once
#include <QPointer>

#include "set_lock.h"
#include "set_parts.h"
#include "ui/widgets/wdg_button.h"

// The change-password dialog: current, new and confirmation boxes.
enum SetPasswordBox { PWD_CURRENT, PWD_NEW, PWD_CONFIRM, PWD_BOX_COUNT };
struct SetPasswordDialog {
    QPointer<KObject> layer;
    SetField* boxes[PWD_BOX_COUNT] = {};
    WdgButton* change = nullptr;
    WdgButton* cancel = nullptr;
};
// The dialog's parts, or null before its first opening (or after its page went).
SetPasswordDialog* set_password_dialog();

struct SetLockScreen {
    QPointer<KObject> layer;
    SetField* password = nullptr;
    WdgButton* lock = nullptr;  // "Lock" or "Unlock"
    WdgButton* cancel = nullptr;
};
SetLockScreen* set_lock_screen();
