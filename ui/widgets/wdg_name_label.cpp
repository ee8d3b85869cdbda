#include "wdg_name_label.h"

#include <QFontMetrics>

#include "ui/kit/ui_font.h"

WdgNameLabel::WdgNameLabel(QWidget* parent, const QString& text) : KLabel(parent, text) {
    set_width(LV_PCT(100));
    set_long_mode(KLongMode::Dot);
}

// As wide as the text wraps, but one line high: painting cuts the rest off.
QSize WdgNameLabel::self_size(int content_width) const {
    return {KLabel::self_size(content_width).width(), QFontMetrics(ui_font(resolved_style().text_font)).height()};
}
