#pragma once
#include <cstdint>

// One style record of an object part in one state. Only the fields whose bit
// is set take part: unset fields of the pressed or checked record fall back to
// the default record, unset text fields to the parent object, and the rest to
// the toolkit's defaults (transparent, no border, no padding).

// States in rising precedence of their records: a later one overrides an
// earlier one where both set a field. Scrolled: scrollbar while scrolling.
enum class KState { Default, Checked, Focused, Pressed, Scrolled, Disabled };
constexpr int KSTATE_COUNT = 6;
enum class KPart { Main, Scrollbar, Indicator };  // Indicator: a checkbox's box
constexpr int KPART_COUNT = 3;
enum class KTextAlign : uint8_t { Auto, Left, Center, Right };

constexpr int KRADIUS_CIRCLE = 0x7FFF;  // radius that makes the shorter side fully round

struct KStyle {
    enum Prop : uint32_t {
        BgColor = 1u << 0,
        BgGradColor = 1u << 1,
        BgGrad = 1u << 2,
        BgOpa = 1u << 3,
        BorderColor = 1u << 4,
        BorderWidth = 1u << 5,
        BorderOpa = 1u << 6,
        Radius = 1u << 7,
        PadLeft = 1u << 8,
        PadRight = 1u << 9,
        PadTop = 1u << 10,
        PadBottom = 1u << 11,
        PadRow = 1u << 12,
        PadColumn = 1u << 13,
        TextColor = 1u << 14,
        TextOpa = 1u << 15,
        TextFont = 1u << 16,
        TextAlign = 1u << 17,
        ShadowColor = 1u << 18,
        ShadowWidth = 1u << 19,
        ShadowOpa = 1u << 20,
        ShadowOfs = 1u << 21,
        Opa = 1u << 22,
        LineColor = 1u << 23,
        LineWidth = 1u << 24,
        Width = 1u << 25,
        ClipCorner = 1u << 26,
        TextLineSpace = 1u << 27,
        ImgRecolor = 1u << 28,
        ImgRecolorOpa = 1u << 29,
    };
    static constexpr uint32_t kTextProps = TextColor | TextOpa | TextFont | TextAlign | TextLineSpace;

    uint32_t set = 0;  // Prop bits of the fields given

    uint16_t bg_color = 0xFFFF;
    uint16_t bg_grad_color = 0x0000;
    bool bg_grad = false;  // vertical gradient from bg_color (top) to bg_grad_color (bottom)
    uint8_t bg_opa = 0;
    uint16_t border_color = 0x0000;
    int border_width = 0;
    uint8_t border_opa = 255;
    int radius = 0;
    int pad_left = 0, pad_right = 0, pad_top = 0, pad_bottom = 0;
    int pad_row = 0, pad_column = 0;
    uint16_t text_color = 0x2104;
    uint8_t text_opa = 255;
    int text_font = 14;  // pixel size of the UI font
    KTextAlign text_align = KTextAlign::Auto;
    int text_line_space = 0;  // extra pixels between text lines
    uint16_t shadow_color = 0x0000;
    int shadow_width = 0;  // blur width; 0 = no shadow
    uint8_t shadow_opa = 255;
    int shadow_ofs_x = 0, shadow_ofs_y = 0;
    uint8_t opa = 255;  // whole-object opacity of its own drawing
    uint16_t line_color = 0x0000;
    int line_width = 0;
    int width = 0;                  // thickness of a part (the scrollbar)
    bool clip_corner = false;       // children clipped to the rounded corners
    uint16_t img_recolor = 0x0000;  // pictures mixed towards this colour
    uint8_t img_recolor_opa = 0;    // by this much (0 = unchanged)

    bool has(uint32_t props) const { return (set & props) == props; }

    KStyle& set_bg_color(uint16_t c) { return put(bg_color, c, BgColor); }
    KStyle& set_bg_grad_color(uint16_t c) { return put(bg_grad_color, c, BgGradColor); }
    KStyle& set_bg_grad(bool on) { return put(bg_grad, on, BgGrad); }
    KStyle& set_bg_opa(uint8_t o) { return put(bg_opa, o, BgOpa); }
    KStyle& set_border_color(uint16_t c) { return put(border_color, c, BorderColor); }
    KStyle& set_border_width(int w) { return put(border_width, w, BorderWidth); }
    KStyle& set_border_opa(uint8_t o) { return put(border_opa, o, BorderOpa); }
    KStyle& set_radius(int r) { return put(radius, r, Radius); }
    KStyle& set_pad_left(int p) { return put(pad_left, p, PadLeft); }
    KStyle& set_pad_right(int p) { return put(pad_right, p, PadRight); }
    KStyle& set_pad_top(int p) { return put(pad_top, p, PadTop); }
    KStyle& set_pad_bottom(int p) { return put(pad_bottom, p, PadBottom); }
    KStyle& set_pad_hor(int p) { return set_pad_left(p).set_pad_right(p); }
    KStyle& set_pad_ver(int p) { return set_pad_top(p).set_pad_bottom(p); }
    KStyle& set_pad_all(int p) { return set_pad_hor(p).set_pad_ver(p); }
    KStyle& set_pad_row(int p) { return put(pad_row, p, PadRow); }
    KStyle& set_pad_column(int p) { return put(pad_column, p, PadColumn); }
    KStyle& set_pad_gap(int p) { return set_pad_row(p).set_pad_column(p); }
    KStyle& set_text_color(uint16_t c) { return put(text_color, c, TextColor); }
    KStyle& set_text_opa(uint8_t o) { return put(text_opa, o, TextOpa); }
    KStyle& set_text_font(int px) { return put(text_font, px, TextFont); }
    KStyle& set_text_align(KTextAlign a) { return put(text_align, a, TextAlign); }
    KStyle& set_text_line_space(int px) { return put(text_line_space, px, TextLineSpace); }
    KStyle& set_shadow_color(uint16_t c) { return put(shadow_color, c, ShadowColor); }
    KStyle& set_shadow_width(int w) { return put(shadow_width, w, ShadowWidth); }
    KStyle& set_shadow_opa(uint8_t o) { return put(shadow_opa, o, ShadowOpa); }
    KStyle& set_shadow_ofs(int x, int y) {
        shadow_ofs_x = x;
        return put(shadow_ofs_y, y, ShadowOfs);
    }
    KStyle& set_opa(uint8_t o) { return put(opa, o, Opa); }
    KStyle& set_line_color(uint16_t c) { return put(line_color, c, LineColor); }
    KStyle& set_line_width(int w) { return put(line_width, w, LineWidth); }
    KStyle& set_width(int w) { return put(width, w, Width); }
    KStyle& set_clip_corner(bool on) { return put(clip_corner, on, ClipCorner); }
    KStyle& set_img_recolor(uint16_t c) { return put(img_recolor, c, ImgRecolor); }
    KStyle& set_img_recolor_opa(uint8_t o) { return put(img_recolor_opa, o, ImgRecolorOpa); }

    // Copies the fields that `top` sets (and `props` selects) over this record.
    void merge(const KStyle& top, uint32_t props = ~0u);

private:
    template <typename T, typename V>
    KStyle& put(T& field, V value, Prop bit) {
        field = static_cast<T>(value);
        set |= bit;
        return *this;
    }
};
