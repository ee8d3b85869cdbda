/*
 * Places the meters on every resize, records where each one starts, and then signals so that the
 * labels can follow.
 */
#include "scr_meter_bridge_row.h"

#include "ui/kit/wdg_style.h"

ScrMeterBridgeRow::ScrMeterBridgeRow(QWidget* parent) : KObject(parent) {
    wdg_style_box(this, LV_PCT(100), -1, 4, 0, 0x0000, -1, 0);
    set_scrollable(false);
}

void ScrMeterBridgeRow::resizeEvent(QResizeEvent* e) {
    KObject::resizeEvent(e);
    space_meters();
}

void ScrMeterBridgeRow::space_meters() {
    const KStyle s = resolved_style();
    int meters = 0, widths = 0;
    for (QObject* child : children()) {
        if (auto* meter = qobject_cast<KObject*>(child)) {
            ++meters;
            widths += meter->resolve_width(0);
        }
    }
    if (meters == 0) return;
    // The gap is rounded down. With 1000 pixels of content and 37 meters of 12, it is 556 / 37 =
    // 15, so the meters start at 7, 34, 61 and so on.
    const int gap = (width() - s.pad_left - s.pad_right - 2 * s.border_width - widths) / SCR_BRIDGE_METERS;
    int x = gap / 2;
    size_t i = 0;
    for (QObject* child : children()) {
        if (auto* meter = qobject_cast<KObject*>(child)) {
            meter->set_x(x);
            if (i < xs_.size()) xs_[i++] = x;
            x += meter->resolve_width(0) + gap;
        }
    }
    emit spaced();
}
