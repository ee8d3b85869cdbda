/*
 * Breaks a label's text into lines, sizes the label from them and draws them. Layout asks through
 * self_size() and painting through paint(); both go to measure(), which keeps the last line
 * breaking, so the lines drawn are those that were measured while font, width and spacing agree.
 * The kept result does not record its text, so a change of text has to drop it.
 */
#include <QFontMetrics>
#include <QPainter>
#include <QTextLayout>
#include <algorithm>
#include <cmath>
#include <vector>

#include "kobject.h"
#include "lv_color.h"
#include "ui_font.h"

namespace {
QString line_text(const QString& text, int start, int length) {
    QString s = text.mid(start, length);
    while (s.endsWith(QLatin1Char('\n'))) s.chop(1);
    return s;
}
}  // namespace

std::vector<KLabel::Line> KLabel::break_lines(const QString& text, const QFont& font, int width) {
    std::vector<Line> lines;
    QString flat = text;
    // The separator replaces the newline one for one, so starts and lengths found in flat hold for
    // text too; QTextLayout breaks lines at it.
    flat.replace(QLatin1Char('\n'), QChar::LineSeparator);
    QTextLayout layout(flat, font);
    QTextOption option;
    option.setWrapMode(width >= 0 ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    for (QTextLine l = layout.createLine(); l.isValid(); l = layout.createLine()) {
        l.setLineWidth(width >= 0 ? width : 1e6);
        lines.push_back({l.textStart(), l.textLength(), static_cast<int>(std::ceil(l.naturalTextWidth()))});
    }
    layout.endLayout();
    // At least one line is kept, so an empty label is still one line high.
    if (lines.empty()) lines.push_back({0, 0, 0});
    return lines;
}

KLabel::KLabel(QWidget* parent, const QString& text) : KObject(parent), text_(text) {
    set_size(LV_SIZE_CONTENT, LV_SIZE_CONTENT);
    set_clickable(false);
}

void KLabel::set_text(const QString& text) {
    if (text == text_) return;
    const QSize before = content_size();
    text_ = text;
    // The cache key holds no text: without this reset the second content_size() would return the
    // old size. A label fixed on both axes gets the same empty size twice and is just repainted.
    measure_.reset();
    // Most value texts keep their size: a repaint is all they need.
    if (content_size() == before) {
        update();
    } else {
        request_relayout();
    }
}

QSize KLabel::content_size() const {
    if (!content_sized(Qt::Horizontal) && !content_sized(Qt::Vertical)) return {};
    const int width = content_sized(Qt::Horizontal) ? -1 : contentsRect().width();
    return self_size(width);
}

void KLabel::set_long_mode(KLongMode mode) {
    mode_ = mode;
    request_relayout();
}

// Lines are the font's height apart plus the line spacing, which may be
// negative; the text is as high as its lines without a spacing after the last.
const KLabel::Measure& KLabel::measure(const QFont& font, int width, int line_space) const {
    const int px = font.pixelSize(), generation = ui_font_generation();
    if (measure_ && measure_->width == width && measure_->line_space == line_space && measure_->font_px == px &&
        measure_->font_generation == generation)
        return *measure_;
    auto lines = break_lines(text_, font, width);
    int w = 0;
    for (const Line& l : lines) w = std::max(w, l.width);
    const int n = static_cast<int>(lines.size());
    const QSize size(w, std::max(0, QFontMetrics(font).height() * n + line_space * (n - 1)));
    // Replaces the one kept entry, so a reference from an earlier call must not be used after
    // this.
    measure_ = Measure{px, generation, width, line_space, std::move(lines), size};
    return *measure_;
}

QSize KLabel::self_size(int content_width) const {
    const KStyle s = resolved_style();
    return measure(ui_font(s.text_font), content_width, s.text_line_space).size;
}

void KLabel::paint(QPainter& p) const {
    KObject::paint(p);
    const KStyle s = resolved_style();
    const QRect box = contentsRect();
    const QFont font = ui_font(s.text_font);
    const QFontMetrics fm(font);
    const bool free_width = content_sized(Qt::Horizontal);
    const auto& lines = measure(font, free_width ? -1 : box.width(), s.text_line_space).lines;
    // A strongly negative spacing must not bring the step to 0, as it divides below.
    const int line_h = std::max(1, fm.height() + s.text_line_space);
    const int fitting = std::max(1, (box.height() + s.text_line_space) / line_h);
    const bool elide = mode_ == KLongMode::Dot && static_cast<int>(lines.size()) > fitting;
    p.save();
    p.setFont(font);
    p.setPen(lv_color_opa(s.text_color, static_cast<uint8_t>(s.text_opa * s.opa / 255)));
    if (mode_ != KLongMode::Wrap) p.setClipRect(box);
    for (size_t i = 0; i < lines.size(); ++i) {
        QString t = line_text(text_, lines[i].start, lines[i].length);
        int w = lines[i].width;
        if (elide && static_cast<int>(i) == fitting - 1) {
            // The last fitting line takes the rest of the text from its start, newlines as spaces,
            // cut to the box; w is measured again because the alignment below needs it.
            t = fm.elidedText(text_.mid(lines[i].start).replace(QLatin1Char('\n'), QLatin1Char(' ')), Qt::ElideRight,
                              box.width());
            w = fm.horizontalAdvance(t);
        }
        int x = box.x();
        if (s.text_align == KTextAlign::Center) x += (box.width() - w) / 2;
        if (s.text_align == KTextAlign::Right) x += box.width() - w;
        p.drawText(QPoint(x, box.y() + static_cast<int>(i) * line_h + fm.ascent()), t);
        if (elide && static_cast<int>(i) == fitting - 1) break;
    }
    p.restore();
}
