/*
 * Puts one dimmed backdrop with a centred label over the whole system layer. The tracked pointer
 * g_backdrop doubles as the "already shown" flag.
 */
#include "refused_device.h"

#include <QPointer>

#include "ui/kit/kobject.h"
#include "ui/kit/layers.h"
#include "ui/kit/wdg_style.h"
#include "values/i18n.h"

namespace {

// 204 of 255 is 80 % opaque, so the screen below still shows through.
constexpr uint8_t BACKDROP_OPA = 204;
constexpr uint16_t BLACK = 0x0000;
constexpr uint16_t WHITE = 0xFFFF;
constexpr uint16_t BORDER_COLOR = 0x630C;
constexpr int MESSAGE_FONT = 24;
constexpr const char* MESSAGE =
    "Your device is experiencing connection issues.\n"
    "This may be due to outdated browser cache.\n"
    "You can clear your browser cache and try reconnecting to resolve this problem.";

// Becomes null by itself when the backdrop is destroyed, for example with its layer, so it never
// dangles.
QPointer<KObject> g_backdrop;

void add_message(KObject* backdrop) {
    auto* label = new KLabel(backdrop, QString::fromUtf8(i18n_text(MESSAGE)));
    label->style()
        .set_pad_all(32)
        .set_bg_color(BLACK)
        .set_bg_opa(255)
        .set_radius(8)
        .set_border_width(1)
        .set_border_color(BORDER_COLOR)
        .set_border_opa(255)
        .set_text_color(WHITE)
        .set_text_font(MESSAGE_FONT)
        .set_text_align(KTextAlign::Center);
    label->set_size(LV_SIZE_CONTENT, LV_SIZE_CONTENT);
    label->center();
}

}  // namespace

void refused_device_show() {
    if (g_backdrop || !sys_layer()) return;
    KObject* backdrop = wdg_obj_create(sys_layer());
    wdg_style_box(backdrop, LV_PCT(100), LV_PCT(100), 0, BACKDROP_OPA, BLACK, 0, 0);
    backdrop->set_scrollable(false);
    // Without this, touches beside the label would not be held by the backdrop.
    backdrop->set_clickable(true);
    add_message(backdrop);
    backdrop->show();
    g_backdrop = backdrop;
}
