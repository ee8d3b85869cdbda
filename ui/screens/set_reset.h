#pragma once
// The factory reset dialog: the question, then the command to the device and
// a progress counter until the device confirms. UI thread only.
#include <QPointer>
#include <QTimer>

#include "set_parts.h"
#include "ui/widgets/wdg_button.h"

class QWidget;

// Built on first use over parent; each opening shows the question and its buttons.
void reset_dialog_open(QWidget* parent);
// Hides the dialog and stops the counter.
void reset_dialog_close();

struct SetResetDialog {
    QPointer<KObject> layer;
    KLabel* question = nullptr;
    KLabel* progress = nullptr;
    KObject* buttons = nullptr;
    WdgButton* ok = nullptr;
    WdgButton* cancel = nullptr;
    QTimer* counter = nullptr;  // every 1000 ms while the reset runs
    unsigned count = 0;
};
// The dialog's parts, or null before its first opening.
SetResetDialog* set_reset_dialog();
