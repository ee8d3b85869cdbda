/*
 * Shows the factory reset question and, after OK, a running count. The dialog is built once and
 * then hidden and shown again, with its parts held in one shared struct. OK swaps the question for
 * the progress text, sends the reset command and starts the counter, which runs until
 * reset_dialog_close stops it.
 */
#include "set_reset.h"

#include <cstdio>

#include "core/slots.h"
#include "link/transport.h"
#include "ui/kit/flex_layout.h"
#include "ui/kit/wdg_style.h"
#include "values/i18n.h"

namespace {

constexpr int COUNTER_MS = 1000;

SetResetDialog dialog;

void tick() {
    char text[160];
    std::snprintf(text, sizeof text, i18n_text("Factory reset in progress...\nPlease wait for a few seconds.(%u)"),
                  dialog.count);
    dialog.progress->set_text(QString::fromUtf8(text));
    // Raised after the text is made, so the first tick, one second after OK, shows 0 and the next
    // shows 1.
    ++dialog.count;
}

void ok_clicked() {
    // An earlier run may have left its count in the label, so the text without a number is put
    // back.
    dialog.progress->set_text(QString::fromUtf8(i18n_text("Factory reset in progress...\nPlease wait a moment.")));
    dialog.progress->show();
    dialog.question->hide();
    dialog.buttons->hide();
    link_write_now(SLOT_COMMAND, FACTORY_RESET_VALUE);
    // Reopening during a run shows OK again. A second press sends the command once more, but the
    // count goes on instead of starting over.
    if (dialog.counter->isActive()) return;
    dialog.count = 0;
    dialog.counter->start();
}

void build(QWidget* parent) {
    dialog.layer = set_layer(parent, SET_PAGE_BG);
    KObject* box = set_dialog_box(dialog.layer, 32);
    dialog.question = set_label(box, "Restore Factory Settings?", 24);
    dialog.progress = set_label(box, "Factory reset in progress...\nPlease wait a moment.", 24);
    dialog.progress->style().set_text_align(KTextAlign::Center);
    dialog.progress->set_ignore_layout(true);
    dialog.progress->center();
    dialog.buttons = set_box(box, LV_PCT(80), LV_SIZE_CONTENT);
    wdg_style_flex(dialog.buttons, KFLEX_ROW, KFLEX_CENTER, KFLEX_CENTER, KFLEX_CENTER, 24);
    dialog.ok = set_button(dialog.buttons, "OK", 160, 48);
    dialog.cancel = set_button(dialog.buttons, "CANCEL", 160, 48);
    // A child of the layer, so it is deleted with it. The layer pointer then reads null, and the
    // next opening builds all parts anew.
    dialog.counter = new QTimer(dialog.layer);
    dialog.counter->setInterval(COUNTER_MS);
    QObject::connect(dialog.counter, &QTimer::timeout, dialog.counter, &tick);
    QObject::connect(dialog.ok, &KObject::shortClicked, dialog.ok, &ok_clicked);
    QObject::connect(dialog.cancel, &KObject::shortClicked, dialog.cancel, &reset_dialog_close);
}

}  // namespace

void reset_dialog_open(QWidget* parent) {
    if (!dialog.layer) {
        if (!parent) return;
        build(parent);
    }
    dialog.question->show();
    dialog.buttons->show();
    dialog.progress->hide();
    dialog.layer->show();
    dialog.layer->raise();
}

void reset_dialog_close() {
    if (!dialog.layer) return;
    dialog.layer->hide();
    dialog.counter->stop();
}

SetResetDialog* set_reset_dialog() { return dialog.layer ? &dialog : nullptr; }
