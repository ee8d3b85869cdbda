/*
 * Layers one style record over another: the upper record's set bits, narrowed by the caller's
 * mask, decide which fields are copied, and the receiver's bits grow to match.
 */
#include "kstyle.h"

void KStyle::merge(const KStyle& t, uint32_t props) {
    const uint32_t given = t.set & props;
    if (!given) return;  // most states of most objects set nothing
    // The bit decides, not the value: a bg_opa given as 0 still replaces 255 here, while an
    // ungiven field leaves this record's value alone.
    auto take = [given](auto& field, const auto& value, uint32_t bit) {
        if (given & bit) field = value;
    };
    take(bg_color, t.bg_color, BgColor);
    take(bg_grad_color, t.bg_grad_color, BgGradColor);
    take(bg_grad, t.bg_grad, BgGrad);
    take(bg_opa, t.bg_opa, BgOpa);
    take(border_color, t.border_color, BorderColor);
    take(border_width, t.border_width, BorderWidth);
    take(border_opa, t.border_opa, BorderOpa);
    take(radius, t.radius, Radius);
    take(pad_left, t.pad_left, PadLeft);
    take(pad_right, t.pad_right, PadRight);
    take(pad_top, t.pad_top, PadTop);
    take(pad_bottom, t.pad_bottom, PadBottom);
    take(pad_row, t.pad_row, PadRow);
    take(pad_column, t.pad_column, PadColumn);
    take(text_color, t.text_color, TextColor);
    take(text_opa, t.text_opa, TextOpa);
    take(text_font, t.text_font, TextFont);
    take(text_align, t.text_align, TextAlign);
    take(text_line_space, t.text_line_space, TextLineSpace);
    take(shadow_color, t.shadow_color, ShadowColor);
    take(shadow_width, t.shadow_width, ShadowWidth);
    take(shadow_opa, t.shadow_opa, ShadowOpa);
    // Both offsets share one bit, so they are copied as a pair.
    take(shadow_ofs_x, t.shadow_ofs_x, ShadowOfs);
    take(shadow_ofs_y, t.shadow_ofs_y, ShadowOfs);
    take(opa, t.opa, Opa);
    take(line_color, t.line_color, LineColor);
    take(line_width, t.line_width, LineWidth);
    take(width, t.width, Width);
    take(clip_corner, t.clip_corner, ClipCorner);
    take(img_recolor, t.img_recolor, ImgRecolor);
    take(img_recolor_opa, t.img_recolor_opa, ImgRecolorOpa);
    // Added to the old bits: BgColor here plus Radius given leaves both set, so a later merge from
    // this record passes on both.
    set |= given;
}
