#pragma once
#include <cstdint>

class KObject;
class QWidget;

// Local box styles of an object's main part in the default state:
// pad / radius < 0 leave those untouched; width / height < 0 set the flex grow
// weight (-value) instead of a size.
void wdg_style_box(KObject* obj, int width, int height, int pad, uint8_t bg_opa, uint16_t bg_color, int radius,
                   int border_width);
// Flex layout with flow and alignments; gap >= 0 sets the row and column gaps.
void wdg_style_flex(KObject* obj, int flow, int main_align, int cross_align, int track_align, int gap);

// The base look every custom container widget takes at creation, before its
// own styles: the light card (radius, white background, grey border, dark
// text, padding, gaps, line) and the scrollbar looks.
void wdg_container_look(KObject* obj);
// A plain object under parent with the container look, as the default theme
// gives every plain object.
KObject* wdg_obj_create(QWidget* parent);

// Density scaling at the display's 130 dpi, and the display size class.
constexpr int WDG_DPI = 130;
constexpr int wdg_dpx(int n) { return (WDG_DPI * n + 80) / 160 > 1 ? (WDG_DPI * n + 80) / 160 : 1; }
enum class WdgDispSize { Large = 1, Medium = 2, Small = 3 };
constexpr WdgDispSize wdg_disp_size(int hor_res) {
    return hor_res >= 720 ? WdgDispSize::Large : hor_res > 320 ? WdgDispSize::Medium : WdgDispSize::Small;
}
