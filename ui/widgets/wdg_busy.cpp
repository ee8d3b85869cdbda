/*
 * Keeps a single overlay with a spinner and a message, built once and then shown or hidden. The
 * label belongs to the overlay, so each function checks the overlay before it touches the label.
 */
#include "ui/widgets/wdg_busy.h"

#include <QPointer>
#include <cstdarg>

#include "ui/kit/flex_layout.h"
#include "ui/kit/kobject.h"
#include "ui/kit/wdg_style.h"
#include "ui/widgets/wdg_spinner.h"

namespace {

struct Busy {
    QPointer<KObject> overlay;
    KLabel* label = nullptr;
};
Busy busy;

}  // namespace

KObject* wdg_busy_overlay_create(QWidget* screen) {
    // The QPointer clears itself if the overlay is deleted with its screen, and the next call then
    // builds a new one.
    if (busy.overlay) return busy.overlay;
    busy.overlay = wdg_obj_create(screen);
    // Opacity 178 of 255 is about 70 %.
    wdg_style_box(busy.overlay, LV_PCT(100), LV_PCT(100), 0, 178, 0x0000, 0, 0);
    wdg_style_flex(busy.overlay, KFLEX_COLUMN, KFLEX_CENTER, KFLEX_CENTER, KFLEX_CENTER, 24);
    // Keeps the veil from taking a place in the screen's own layout.
    busy.overlay->set_ignore_layout(true);
    busy.overlay->set_scrollable(false);
    new WdgSpinner(busy.overlay);
    busy.label = new KLabel(busy.overlay);
    busy.label->style().set_text_color(0xFFFF).set_bg_color(0x4208).set_bg_opa(255).set_pad_all(12).set_radius(8);
    busy.label->set_size(LV_SIZE_CONTENT, LV_SIZE_CONTENT);
    busy.overlay->hide();
    return busy.overlay;
}

void wdg_busy_overlay_show(uint16_t color, const char* fmt, ...) {
    if (!busy.overlay) return;
    va_list args;
    va_start(args, fmt);
    QString text = QString::vasprintf(fmt, args);
    va_end(args);
    busy.label->style().set_text_color(color);
    busy.label->set_text(text);
    busy.overlay->show();
    // Siblings created after the overlay would otherwise cover it.
    busy.overlay->raise();
}

void wdg_busy_overlay_hide() {
    if (!busy.overlay) return;
    busy.label->set_text(QString());
    busy.overlay->hide();
}
