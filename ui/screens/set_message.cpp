/*
 * Shows a short message that removes itself. Each call builds a layer of its own, so a second
 * message lies over the first and both run out separately.
 */
#include "set_message.h"

#include <QTimer>

#include "set_parts.h"
#include "ui/kit/wdg_style.h"
#include "values/i18n.h"

namespace {
constexpr uint16_t MESSAGE_BG = 0x4208;
}

void set_message_show(const char* text, uint16_t colour) {
    QWidget* screen = set_active_screen();
    if (!screen) return;
    KObject* layer = set_box(screen, LV_PCT(100), LV_PCT(100));
    // Keeps the layer out of the screen's own layout, which would otherwise give it a place among
    // the other children.
    layer->set_ignore_layout(true);
    KObject* box = wdg_obj_create(layer);
    wdg_style_box(box, LV_SIZE_CONTENT, LV_SIZE_CONTENT, 16, 255, MESSAGE_BG, 8, 1);
    box->style().set_shadow_width(20).set_shadow_color(colour).set_border_color(colour);
    box->set_scrollable(false);
    box->center();
    KLabel* label = set_label(box, text, 24, colour);
    label->style().set_text_align(KTextAlign::Center);
    layer->show();
    layer->raise();
    // The layer is the timer's context, so if the screen deletes it earlier the callback is
    // dropped and nothing is deleted twice.
    QTimer::singleShot(SET_MESSAGE_MS, layer, [layer] { delete layer; });
}
