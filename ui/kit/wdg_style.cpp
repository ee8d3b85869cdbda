/*
 * Applies box, flex and container styles to KObjects. wdg_obj_create makes an object and passes it
 * to wdg_container_look, which merges three shared styles that are built on first use and stay
 * unchanged afterwards. wdg_style_box and wdg_style_flex write the caller's values straight to one
 * object.
 */
#include "wdg_style.h"

#include "kobject.h"

namespace {
constexpr int kDisplayWidth = 1280;  // the main window's logical width

struct ContainerLook {
    KStyle card, scrollbar, scrolled;
};

// Built once, from the display size class and the density.
const ContainerLook& container_look() {
    // 1280 is at least 720, so the Large values apply. wdg_dpx then scales them: the radius 12
    // gives (130 * 12 + 80) / 160 = 10 and the padding 24 gives 20.
    static const ContainerLook look = [] {
        const WdgDispSize size = wdg_disp_size(kDisplayWidth);
        const bool large = size == WdgDispSize::Large, medium = size == WdgDispSize::Medium;
        ContainerLook l;
        l.card.set_radius(wdg_dpx(large ? 12 : 8))
            .set_bg_opa(255)
            .set_bg_color(0xFFFF)
            .set_border_color(0xE71C)
            .set_border_width(wdg_dpx(2))
            .set_text_color(0x2104)
            .set_pad_all(wdg_dpx(large    ? 24
                                 : medium ? 20
                                          : 16))
            .set_pad_gap(wdg_dpx(large    ? 14
                                 : medium ? 12
                                          : 10))
            .set_line_color(0x9CF3)
            .set_line_width(wdg_dpx(1));
        l.scrollbar.set_bg_color(0x9CF3).set_radius(KRADIUS_CIRCLE).set_pad_all(wdg_dpx(7)).set_width(wdg_dpx(5));
        l.scrollbar.set_bg_opa(102);
        l.scrolled.set_bg_opa(255);
        return l;
    }();
    return look;
}
}  // namespace

void wdg_style_box(KObject* obj, int width, int height, int pad, uint8_t bg_opa, uint16_t bg_color, int radius,
                   int border_width) {
    KStyle& s = obj->style();
    if (pad >= 0) s.set_pad_all(pad);
    s.set_bg_opa(bg_opa).set_bg_color(bg_color);
    if (radius >= 0) s.set_radius(radius);
    // Written whatever its value, unlike pad and radius, so a caller must pass the width it wants
    // to keep.
    s.set_border_width(border_width);
    // Coordinates are 16-bit: bit 15 set means a grow weight.
    obj->set_width(static_cast<int16_t>(width));
    // For example 0xFFFF becomes -1, grow weight 1, while LV_PCT(100) is 0x2064 and passes through
    // unchanged.
    obj->set_height(static_cast<int16_t>(height));
}

void wdg_style_flex(KObject* obj, int flow, int main_align, int cross_align, int track_align, int gap) {
    obj->set_flex(flow, main_align, cross_align, track_align, gap);
}

void wdg_container_look(KObject* obj) {
    const ContainerLook& look = container_look();
    obj->style().merge(look.card);
    obj->style(KState::Default, KPart::Scrollbar).merge(look.scrollbar);
    obj->style(KState::Scrolled, KPart::Scrollbar).merge(look.scrolled);
}

KObject* wdg_obj_create(QWidget* parent) {
    auto* obj = new KObject(parent);
    wdg_container_look(obj);
    return obj;
}
