/*
 * Keeps one label on the top layer and shows or hides it as the link goes and comes back. The
 * first offline call that finds a top layer makes the label; until then hiding does nothing. The
 * text is looked up again on each show.
 */
#include "scr_offline_banner.h"

#include <QPointer>

#include "ui/kit/kobject.h"
#include "ui/kit/layers.h"
#include "values/i18n.h"

namespace {

constexpr uint16_t RED = 0xF800;
constexpr uint16_t WHITE = 0xFFFF;
constexpr int FONT_PX = 24;
constexpr int TOP_GAP = 6;

// Turns null if the label is destroyed, and the next show then builds another.
QPointer<KLabel> banner;

KLabel* build() {
    auto* label = new KLabel(top_layer());
    label->set_ignore_layout(true);
    label->set_size(LV_SIZE_CONTENT, LV_SIZE_CONTENT);
    label->set_align(KAlign::TopMid, 0, TOP_GAP);
    label->style()
        .set_pad_ver(6)
        .set_pad_hor(32)
        .set_bg_color(RED)
        .set_bg_opa(235)
        .set_radius(8)
        .set_border_width(2)
        .set_border_color(WHITE)
        .set_border_opa(255)
        .set_text_color(WHITE)
        .set_text_font(FONT_PX);
    return label;
}

}  // namespace

void scr_offline_banner_show(bool offline) {
    if (!offline) {
        if (banner) banner->hide();
        return;
    }
    if (!banner) {
        if (!top_layer()) return;
        banner = build();
    }
    banner->set_text(QString::fromUtf8(i18n_text("Disconnected")));
    banner->show();
    banner->raise();
}

bool scr_offline_banner_shown() { return banner && banner->isVisible(); }
