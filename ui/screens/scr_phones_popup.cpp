/*
 * Shows the headphone level as text and fader and writes fader moves back to the store.
 * scr_phones_popup_show builds the box if needed, refreshes it and restarts the auto-hide; a fader
 * move goes through write_level, which stores the level and calls it again. The widgets are held
 * by QPointer, so if the root host is destroyed with the box in it, the next show builds a new
 * one.
 */
#include "scr_phones_popup.h"

#include <QPointer>
#include <QTimer>
#include <algorithm>
#include <cstdio>

#include "core/dc_store.h"
#include "core/level_bits.h"
#include "core/slots.h"
#include "scr_nav.h"
#include "ui/kit/kobject.h"
#include "ui/kit/wdg_style.h"
#include "ui/widgets/wdg_fader.h"
#include "values/i18n.h"
#include "values/val_format.h"
#include "values/val_types.h"

namespace {

constexpr int AUTO_HIDE_MS = 2000;
constexpr uint16_t ORANGE = 0xFCC0;
constexpr int TEXT_FONT = 32;

struct Popup {
    QPointer<KObject> box;
    QPointer<KLabel> label;
    QPointer<WdgFader> fader;
    QPointer<QTimer> auto_hide;
    bool pinned = false;
};
Popup popup;

// The slot holds flag bits beside the level. Those are kept from the stored value, and the new
// level is clamped to LEVEL_MASK first so that it cannot spill into them.
void write_level() {
    const int level =
        std::clamp(val_from_display(VAL_TYPE_FADER, wdg_fader_get_value(popup.fader)), 0, int(LEVEL_MASK));
    dc_set_notify(SLOT_PHONES_LEVEL, uint16_t((dc_get(SLOT_PHONES_LEVEL) & LEVEL_FLAGS) | level));
    scr_phones_popup_show();
}

void build() {
    auto* box = new KObject(scr_root());
    box->set_ignore_layout(true);
    wdg_style_box(box, LV_SIZE_CONTENT, LV_SIZE_CONTENT, 16, 255, 0x2104, 12, 1);
    wdg_style_flex(box, 1, 0, 2, 2, 12);
    box->set_scrollable(false);
    box->center();
    popup.label = new KLabel(box);
    popup.label->style().set_text_font(TEXT_FONT).set_text_color(ORANGE);
    popup.fader = wdg_fader_create(box);
    popup.fader->set_size(80, 240);
    popup.fader->style().set_text_color(0xFFFF).set_text_font(12);
    QObject::connect(popup.fader.data(), &KObject::valueChanged, popup.fader.data(), &write_level);
    popup.box = box;
}

void refresh() {
    char text[64];
    std::snprintf(text, sizeof text, i18n_text("Phone: %s"), val_format_slot(SLOT_PHONES_LEVEL));
    popup.label->set_text(QString::fromUtf8(text));
    // During a drag the finger leads: setting the fader from the store could move it away from the
    // finger.
    if (!popup.fader->is_dragging())
        wdg_fader_set_value(popup.fader, float(val_to_display(VAL_TYPE_FADER, dc_get(SLOT_PHONES_LEVEL) & LEVEL_MASK)));
}

// Deleting the timer turns the QPointer null, so restart_auto_hide makes a new one; without a
// timer this does nothing.
void stop_auto_hide() { delete popup.auto_hide.data(); }

// Never hides under a finger on its fader: the time starts again instead.
void auto_hide_due() {
    if (popup.fader->is_dragging())
        popup.auto_hide->start(AUTO_HIDE_MS);
    else
        scr_phones_popup_hide();
}

void restart_auto_hide() {
    if (!popup.auto_hide) {
        popup.auto_hide = new QTimer(popup.box);
        popup.auto_hide->setSingleShot(true);
        QObject::connect(popup.auto_hide.data(), &QTimer::timeout, popup.box.data(), &auto_hide_due);
    }
    // Starting a running timer begins its 2000 ms anew, so repeated shows keep the popup open.
    popup.auto_hide->start(AUTO_HIDE_MS);
}

}  // namespace

void scr_phones_popup_show() {
    if (!popup.box) build();
    popup.box->show();
    popup.box->raise();
    refresh();
    if (!popup.pinned) restart_auto_hide();
}

void scr_phones_popup_set_pinned(bool pinned) {
    popup.pinned = pinned;
    if (pinned) stop_auto_hide();
}

bool scr_phones_popup_is_pinned() { return popup.pinned; }

void scr_phones_popup_hide() {
    stop_auto_hide();
    // Unpinned here, so that the next show hides by itself again.
    popup.pinned = false;
    if (popup.box) popup.box->hide();
}

bool scr_phones_popup_shown() { return popup.box && popup.box->isVisible(); }
