/*
 * Assembles the selector from two arrow areas with a label between them, and has the base class
 * report clicks on the areas as the previous and next codes. The label itself reports nothing
 * here.
 */
#include "wdg_channel_switch.h"

#include "ui/kit/flex_layout.h"
#include "ui/kit/wdg_style.h"
#include "wdg_arrow_area.h"
#include "wdg_tab_look.h"

namespace {
// The arrow areas: full-height touch targets a quarter of the width each.
WdgArrowArea* make_area(WdgChannelSwitch* sw, WdgArrowArea::Direction dir) {
    auto* area = new WdgArrowArea(sw, dir);
    wdg_container_look(area);
    wdg_style_box(area, LV_PCT(25), LV_PCT(100), 0, 0, 0, 0, 0);
    return area;
}
}  // namespace

WdgChannelSwitch::WdgChannelSwitch(QWidget* parent) : WdgStripBase(parent) {
    wdg_container_look(this);
    set_size(120, 60);
    wdg_tab_look(this, {KState::Checked});
    // The areas take a quarter of the width each, so at the default width of 120 they get about 30
    // apiece and the name has about 60 between them.
    wdg_style_flex(this, KFLEX_ROW, KFLEX_SPACE_BETWEEN, KFLEX_CENTER, KFLEX_CENTER, 0);

    left_ = make_area(this, WdgArrowArea::LEFT);
    name_ = new KLabel(this, QStringLiteral("CH1"));
    name_->style().set_text_color(0xFFFF);
    right_ = make_area(this, WdgArrowArea::RIGHT);
    report_click(left_, WDG_SWITCH_PREV);
    report_click(right_, WDG_SWITCH_NEXT);
}

WdgChannelSwitch* wdg_channel_switch_create(QWidget* parent) { return new WdgChannelSwitch(parent); }

void wdg_channel_switch_set_name(WdgChannelSwitch* sw, const char* text) {
    sw->name()->set_text(QString::fromUtf8(text));
}
