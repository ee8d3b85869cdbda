/*
 * Draws a check box and its text, with all measures taken from the text font. The constructor
 * makes the object checkable and sets the part styles; paint() then only reads is_checked().
 * self_size(), box_rect() and paint() share the font height as the box side and pad_column as the
 * gap, so a change to one has to be carried into the others.
 */
#include "kcheckbox.h"

#include <QFontMetrics>
#include <QPainter>

#include "lv_color.h"
#include "lv_symbols.h"
#include "ui_font.h"
#include "wdg_style.h"

namespace {
constexpr uint16_t kPrimary = 0x249E;  // the theme's blue
constexpr uint16_t kBorder = 0x8410;
}  // namespace

KCheckbox::KCheckbox(QWidget* parent, const QString& text) : KObject(parent), text_(text) {
    set_size(LV_SIZE_CONTENT, LV_SIZE_CONTENT);
    set_checkable(true);
    set_scrollable(false);
    style().set_pad_column(wdg_dpx(8));
    // The text colour here is the tick's. It equals the unchecked background and stands out
    // because Checked changes that background to kPrimary.
    style(KState::Default, KPart::Indicator)
        .set_bg_color(0xFFFF)
        .set_bg_opa(255)
        .set_border_color(kBorder)
        .set_border_width(wdg_dpx(2))
        .set_radius(wdg_dpx(4))
        .set_text_color(0xFFFF);
    style(KState::Checked, KPart::Indicator).set_bg_color(kPrimary).set_border_color(kPrimary);
    style(KState::Pressed, KPart::Indicator).set_border_color(kPrimary);
    style(KState::Disabled, KPart::Indicator).set_bg_color(0xC618).set_border_color(0xA514);
    style(KState::Disabled).set_text_opa(128);
}

void KCheckbox::set_text(const QString& text) {
    if (text == text_) return;
    text_ = text;
    request_relayout();
}

QSize KCheckbox::self_size(int) const {
    const KStyle s = resolved_style();
    const QFontMetrics fm(ui_font(s.text_font));
    const int side = fm.height();
    // Empty text drops the gap too. A font height of 20, gap 8 and text 60 wide give 88 x 20.
    const int text_w = text_.isEmpty() ? 0 : s.pad_column + fm.horizontalAdvance(text_);
    return {side + text_w, side};
}

QRect KCheckbox::box_rect() const {
    const QRect c = contentsRect();
    const int side = QFontMetrics(ui_font(resolved_style().text_font)).height();
    // Centred vertically: a side of 20 in a content height of 30 starts 5 down.
    return {c.left(), c.top() + (c.height() - side) / 2, side, side};
}

void KCheckbox::paint(QPainter& p) const {
    KObject::paint(p);
    const KStyle s = resolved_style();
    const KStyle box = resolved_style(KPart::Indicator);  // box, and the tick's colour
    const QRect r = box_rect();
    kobject_paint(p, r, box);
    const QFont font = ui_font(s.text_font);
    p.save();
    if (is_checked()) {
        QFont tick = font;
        // The tick fits between the borders: side 20 with border 2 gives 16. Qt needs a pixel size
        // above 0, hence the lower limit.
        tick.setPixelSize(std::max(1, r.height() - 2 * box.border_width));
        p.setFont(tick);
        p.setPen(lv_color_opa(box.text_color, box.text_opa));
        p.drawText(r, Qt::AlignCenter, QString::fromUtf8(LV_SYMBOL_OK));
    }
    // The tick may have left its own font and pen on the painter, so both are set again.
    p.setFont(font);
    p.setPen(lv_color_opa(s.text_color, static_cast<uint8_t>(s.text_opa * s.opa / 255)));
    // QRect::right() is the last column inside the box, hence the + 1.
    const QRect text_box(r.right() + 1 + s.pad_column, contentsRect().top(), contentsRect().right() - r.right(),
                         contentsRect().height());
    p.drawText(text_box, Qt::AlignLeft | Qt::AlignVCenter, text_);
    p.restore();
}
