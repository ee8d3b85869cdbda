/*
 * Keeps one channel as the copy source, shows that it is held by a blinking lamp and badge, and
 * pastes it onto a target. The state lives in the one static mode: copy_mode_start fills it and
 * starts two timers, copy_mode_paste compares its kind, calls the fitting copy function and ends
 * through copy_mode_cancel, which clears it again.
 */
#include "scr_copy_mode.h"

#include <QPointer>
#include <QTimer>

#include "core/channel_copy.h"
#include "core/surface.h"
#include "core/ui_hooks.h"
#include "ui/kit/kobject.h"
#include "ui/kit/layers.h"
#include "ui/widgets/wdg_call_later.h"
#include "ui/widgets/wdg_image.h"
#include "ui/widgets/wdg_toast.h"
#include "values/i18n.h"

namespace {

constexpr int LAMP_COPY = 122;
constexpr int LAMP_PASTED = 125;
// LAMP_MS and BADGE_MS are the time between two flips, so a full blink takes 400 ms and 1 s.
constexpr int LAMP_MS = 200, BADGE_MS = 500, PASTED_MS = 1000;
constexpr uint16_t GREEN = 0x07E0;

// The timer pointers also tell whether the blinking runs. badge turns null if its screen deletes
// it; badge_label does not and may only be used while badge is set.
struct CopyMode {
    CopyModeSource held{0, -1};
    bool lamp_phase = true;
    QTimer* lamp_timer = nullptr;
    QTimer* badge_timer = nullptr;
    QPointer<KObject> badge;
    KLabel* badge_label = nullptr;
} mode;

void build_badge() {
    KObject* screen = top_layer();
    if (!screen) return;
    auto* badge = new KObject(screen);
    badge->set_size(LV_SIZE_CONTENT, LV_SIZE_CONTENT);
    badge->style().set_pad_all(8).set_pad_hor(16).set_bg_color(0x0000).set_bg_opa(153).set_radius(6).set_border_width(
        1);
    badge->set_flex(0, 2, 2, 2, 0);
    badge->set_ignore_layout(true);
    badge->set_clickable(false);
    badge->set_align(KAlign::TopMid, -32, 8);
    WdgImage* icon = wdg_image_create(badge, QStringLiteral("res/setting/png_icon_copy.png"));
    icon->style().set_img_recolor(GREEN).set_img_recolor_opa(255);
    mode.badge_label = new KLabel(badge);
    mode.badge_label->style().set_text_font(14).set_text_color(GREEN);
    badge->show();
    mode.badge = badge;
}

void lamp_off_later(void*, void*) { lamp_update(LAMP_PASTED, false); }

}  // namespace

// Starting again while a source is held replaces the source and keeps the timers and the badge.
void copy_mode_start(int kind, int channel) {
    mode.held = {kind, channel};
    if (!mode.lamp_timer) {
        mode.lamp_timer = new QTimer;
        QObject::connect(mode.lamp_timer, &QTimer::timeout, [] {
            lamp_update(LAMP_COPY, mode.lamp_phase);
            mode.lamp_phase = !mode.lamp_phase;
        });
        mode.lamp_timer->start(LAMP_MS);
    }
    if (!mode.badge_timer) {
        mode.badge_timer = new QTimer;
        QObject::connect(mode.badge_timer, &QTimer::timeout, [] {
            if (mode.badge) mode.badge->setVisible(mode.badge->isHidden());
        });
        mode.badge_timer->start(BADGE_MS);
    }
    if (!mode.badge) build_badge();
    if (!mode.badge) return;
    static const char* const formats[] = {"", "CH%d", "FX%d", "AUX%d"};
    // Channels count from 0, so input 4 is shown as CH5; a kind outside 1..3 leaves the label
    // empty.
    mode.badge_label->set_text(kind >= 1 && kind <= 3 ? QString::asprintf(formats[kind], channel + 1) : QString());
}

CopyModeSource copy_mode_get() { return mode.held; }

void copy_mode_paste(int kind, int target) {
    // A different kind changes nothing, and the source stays held.
    if (kind != mode.held.kind) return;
    if (target != mode.held.source) {
        if (kind == 3) copy_bus(target, mode.held.source);
        if (kind == 2) copy_fx(target, mode.held.source);
        if (kind == 1) copy_input(target, mode.held.source);
        lamp_update(LAMP_PASTED, true);
        wdg_call_later(&lamp_off_later, nullptr, nullptr, PASTED_MS);
    }
    // This resets held, so it has to come after the copy calls that read it.
    copy_mode_cancel();
    wdg_toast_show(i18n_text("COPY DONE!"), TOAST_GREEN, TOAST_MS, 24, false);
}

void copy_mode_cancel() {
    delete mode.lamp_timer;
    mode.lamp_timer = nullptr;
    mode.held = {0, -1};
    lamp_update(LAMP_COPY, false);
    delete mode.badge_timer;
    mode.badge_timer = nullptr;
    // Deleting the badge takes its label with it and clears the QPointer; the raw label pointer
    // has to be reset by hand.
    delete mode.badge;
    mode.badge_label = nullptr;
}

void copy_stereo_refused() {
    wdg_toast_show(i18n_text("Stereo copying is unsupported!"), TOAST_RED, TOAST_MS, 24, true);
}
