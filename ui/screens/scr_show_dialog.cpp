/*
 * Draws two boxes on the top layer, each on its own veil. The answer dialog is built anew on each
 * opening and deleted on closing, while the progress box is built once, then hidden and shown
 * again. A followed job drives the progress box through a repeating timer that calls the stored
 * poll until it returns false. The widgets are held by QPointer, so they read as null once the top
 * layer has deleted them.
 */
#include "scr_show_dialog.h"

#include <QPointer>
#include <QTimer>

#include "ui/kit/kobject.h"
#include "ui/kit/layers.h"
#include "ui/kit/lv_size.h"
#include "ui/kit/wdg_style.h"
#include "ui/widgets/wdg_bar.h"
#include "ui/widgets/wdg_button.h"
#include "values/i18n.h"

namespace {

constexpr uint16_t BLACK = 0x0000;
constexpr uint16_t BOX = 0x2945;
constexpr uint16_t WHITE = 0xFFFF;
constexpr uint16_t BAR = 0x07E0;
constexpr int TEXT_PX = 24;
constexpr int BUTTON_PX = 20;
constexpr int VEIL_OPA = 153;
constexpr int FOLLOW_MS = 50;

struct Dialog {
    // The veil alone tells whether the dialog is shown; the answers may outlast it until the next
    // opening.
    QPointer<KObject> veil;
    std::vector<ScrAnswer> answers;
};

Dialog dialog;
QPointer<KObject> progress_veil;
QPointer<KLabel> progress_text;
QPointer<WdgBar> progress_bar;
QPointer<QTimer> follow_timer;
ScrProgressPoll follow_poll;

// One tick: a true result refreshes the box, while false, or no poll, ends the follow. Clearing
// the poll also frees whatever it captured.
void follow_step() {
    std::string text;
    int done = 0, total = 0;
    if (follow_poll && follow_poll(text, done, total)) return scr_show_progress(text, done, total);
    if (follow_timer) follow_timer->stop();
    follow_poll = nullptr;
    scr_show_progress_hide();
}

// A dark veil over the screen that takes every touch, with a centred box.
KObject* veil_with_box(KObject** box) {
    KObject* veil = wdg_obj_create(top_layer());
    veil->set_ignore_layout(true);
    wdg_style_box(veil, LV_PCT(100), LV_PCT(100), 0, VEIL_OPA, BLACK, 0, 0);
    wdg_style_flex(veil, 0, 2, 2, 2, 0);
    *box = wdg_obj_create(veil);
    wdg_style_box(*box, LV_PCT(60), LV_SIZE_CONTENT, 32, 255, BOX, 8, 2);
    wdg_style_flex(*box, 1, 2, 2, 2, 32);
    (*box)->style().set_border_color(WHITE).set_border_opa(255);
    (*box)->set_scrollable(false);
    veil->raise();
    return veil;
}

KLabel* box_text(KObject* box, const std::string& text) {
    auto* label = new KLabel(box, QString::fromUtf8(text.c_str()));
    label->set_width(LV_PCT(100));
    label->style().set_text_font(TEXT_PX).set_text_color(WHITE).set_text_align(KTextAlign::Center);
    return label;
}

void answer_button(KObject* row, int i) {
    WdgButton* b = wdg_button_create(row);
    wdg_button_set_text(b, i18n_text(dialog.answers[size_t(i)].key));
    b->style().set_text_font(BUTTON_PX).set_pad_all(12);
    b->set_size(LV_SIZE_CONTENT, 64);
    b->set_min_width(200);
    // The first button is the only one lit, marking the default.
    if (i == 0) {
        b->set_checkable(true);
        b->set_checked(true);
    }
    // The button captures just its index; the answer is looked up on the click, with the range
    // checked there.
    QObject::connect(b, &KObject::shortClicked, b, [i] { scr_show_dialog_choose(i); });
}

}  // namespace

void scr_show_dialog_open(const std::string& text, std::vector<ScrAnswer> answers) {
    scr_show_dialog_close();
    if (!top_layer()) return;
    // Must precede the buttons, which take their texts from dialog.answers.
    dialog.answers = std::move(answers);
    KObject* box = nullptr;
    dialog.veil = veil_with_box(&box);
    box_text(box, text);
    KObject* row = wdg_obj_create(box);
    wdg_style_box(row, LV_PCT(100), LV_SIZE_CONTENT, 0, 0, 0, 0, 0);
    wdg_style_flex(row, 0, 2, 2, 2, 32);
    for (int i = 0; i < int(dialog.answers.size()); ++i) answer_button(row, i);
    dialog.veil->show();
}

void scr_show_dialog_close() {
    if (dialog.veil) {
        dialog.veil->hide();
        // Deletion waits for the event loop because closing can run inside the click signal of a
        // button in this very box.
        dialog.veil->deleteLater();
    }
    // Cleared at once, so the box counts as closed before its deletion and a second click finds
    // nothing to choose.
    dialog.veil = nullptr;
}

KObject* scr_show_dialog() { return dialog.veil.data(); }

bool scr_show_dialog_choose(int i) {
    if (!dialog.veil || i < 0 || i >= int(dialog.answers.size())) return false;
    // Taken out before closing and running, since the answer may open another dialog and so
    // replace dialog.answers while it is still executing.
    std::function<void()> chosen = std::move(dialog.answers[size_t(i)].chosen);
    scr_show_dialog_close();
    if (chosen) chosen();
    return true;
}

void scr_show_progress(const std::string& text, int done, int total) {
    if (!progress_veil) {
        if (!top_layer()) return;
        KObject* box = nullptr;
        progress_veil = veil_with_box(&box);
        progress_text = box_text(box, "");
        progress_bar = wdg_bar_create(box, BAR);
        progress_bar->set_size(LV_PCT(100), 16);
    }
    progress_text->set_text(QString::fromUtf8(text.c_str()));
    // With total 0 the bar is hidden and gets the range 0 to 1, which avoids an empty range; with
    // 3 of 10 it shows value 3 in 0 to 10.
    progress_bar->setVisible(total > 0);
    progress_bar->set_range(0, total > 0 ? total : 1);
    progress_bar->set_value(done);
    progress_veil->show();
    // Raised on each update, so the box stays above a dialog opened since the last one.
    progress_veil->raise();
}

void scr_show_progress_hide() {
    if (progress_veil) progress_veil->hide();
}

KObject* scr_show_progress_box() { return progress_veil && progress_veil->isVisible() ? progress_veil.data() : nullptr; }

void scr_show_progress_follow(ScrProgressPoll poll) {
    if (!top_layer()) return;
    follow_poll = std::move(poll);
    // The timer belongs to the top layer; if that goes, the pointer turns null and a new timer is
    // made here.
    if (!follow_timer) {
        follow_timer = new QTimer(top_layer());
        QObject::connect(follow_timer, &QTimer::timeout, follow_timer, &follow_step);
    }
    follow_timer->start(FOLLOW_MS);
    // The first step runs now, so the box appears without waiting for the first tick.
    follow_step();
}
