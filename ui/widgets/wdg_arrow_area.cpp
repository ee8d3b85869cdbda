/*
 * Draws a chevron into a small picture once per direction and paints it in the middle of the
 * widget.
 */
#include "wdg_arrow_area.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include "ui/kit/lv_color.h"

namespace {
constexpr int kArrowSize = 16;

QImage draw_arrow(bool right) {
    // Only the left arrow is drawn; the right one is its mirror image, with the tip moving from x
    // 4.5 to 11.5.
    QImage img(kArrowSize, kArrowSize, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath chevron;
    chevron.moveTo(10.5, 2.5);
    chevron.lineTo(4.5, 8);
    chevron.lineTo(10.5, 13.5);
    p.setPen(QPen(lv_color(0xFFFF), 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(chevron);
    // The painter has to let go of the image before it is copied or mirrored.
    p.end();
    return right ? img.mirrored(true, false) : img;
}

const QImage& arrow(WdgArrowArea::Direction dir) {
    static const QImage left = draw_arrow(false);
    static const QImage right = draw_arrow(true);
    return dir == WdgArrowArea::RIGHT ? right : left;
}
}  // namespace

WdgArrowArea::WdgArrowArea(QWidget* parent, Direction dir) : KObject(parent), dir_(dir) {}

void WdgArrowArea::paint(QPainter& p) const {
    KObject::paint(p);
    const QImage& img = arrow(dir_);
    p.drawImage((width() - img.width()) / 2, (height() - img.height()) / 2, img);
}
