// Bodies on whole pixels are filled partly as rectangles and their corners
// drawn from pictures: the pixels of the antialiased path they stand for,
// under any transform a display may be painted with. Corner pixels may differ
// as much as the path's own do when it moves by whole pixels (up to 15/255 at
// antialiased edges: the rasteriser is not exact under translation); other
// pixels by the rounding of a gradient drawn in a band's picture (1/255).
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QTransform>
#include <algorithm>
#include <cmath>

#include "ui/kit/kobject.h"
#include "ui/kit/lv_color.h"

namespace {

constexpr QSize kCanvas(96, 80);

KStyle body_style(uint8_t bg_opa, bool grad, int border, uint8_t opa) {
    KStyle s;
    s.opa = opa;
    s.bg_opa = bg_opa;
    s.bg_color = 0x1988;
    s.bg_grad = grad;
    s.bg_grad_color = 0xF800;
    s.border_width = border;
    s.border_opa = 200;
    s.border_color = 0x07E0;
    return s;
}

QImage canvas() {
    QImage img(kCanvas, QImage::Format_ARGB32_Premultiplied);
    img.fill(0xFF202020);
    return img;
}

// The body as one antialiased path: background, then the border ring.
QImage as_path(const QTransform& t, const QRectF& r, const KStyle& s) {
    const qreal radius = std::min<qreal>(s.radius, std::min(r.width(), r.height()) / 2);
    QImage img = canvas();
    QPainter p(&img);
    p.setTransform(t);
    p.setRenderHint(QPainter::Antialiasing);
    p.setOpacity(s.opa / 255.0);
    p.setPen(Qt::NoPen);
    if (s.bg_opa > 0) {
        QLinearGradient g(r.topLeft(), r.bottomLeft());
        g.setColorAt(0, lv_color_opa(s.bg_color, s.bg_opa));
        g.setColorAt(1, lv_color_opa(s.bg_grad ? s.bg_grad_color : s.bg_color, s.bg_opa));
        p.setBrush(g);
        p.drawRoundedRect(r, radius, radius);
    }
    // A border wider than half the body fills it.
    const qreal bw = std::min<qreal>(s.border_width, std::min(r.width(), r.height()) / 2);
    if (bw > 0) {
        QPainterPath ring;
        ring.addRoundedRect(r, radius, radius);
        const qreal ir = std::max<qreal>(0, radius - bw);
        ring.addRoundedRect(r.adjusted(bw, bw, -bw, -bw), ir, ir);
        ring.setFillRule(Qt::OddEvenFill);
        p.setBrush(lv_color_opa(s.border_color, s.border_opa));
        p.drawPath(ring);
    }
    return img;
}

// How far two pictures of a body differ, the most in any channel: in the
// body's corner squares and elsewhere.
struct Difference {
    int most = 0;
    int off_corners = 0;
};
Difference difference(const QImage& a, const QImage& b, const QRect& body, int corner) {
    Difference d;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            if (p == q) continue;
            const bool in_corner = (x < body.left() + corner || x > body.right() - corner) &&
                                   (y < body.top() + corner || y > body.bottom() - corner);
            const int by = std::max({std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                     std::abs(qBlue(p) - qBlue(q)), std::abs(qAlpha(p) - qAlpha(q))});
            (in_corner ? d.most : d.off_corners) = std::max(in_corner ? d.most : d.off_corners, by);
        }
    return d;
}

QImage as_kit(const QTransform& t, const QRectF& r, const KStyle& s) {
    QImage img = canvas();
    QPainter p(&img);
    p.setTransform(t);
    KObject::kobject_paint_body(p, r, s);
    return img;
}

TEST(KitPaintBody, ThePixelsOfTheAntialiasedPath) {
    KStyle styles[] = {body_style(255, false, 0, 255), body_style(255, false, 1, 255), body_style(128, true, 3, 255),
                       body_style(255, true, 2, 100), body_style(0, false, 4, 255)};
    const QTransform transforms[] = {QTransform(), QTransform::fromTranslate(3, 5), QTransform::fromScale(2, 2),
                                     QTransform::fromScale(1.5, 1.5).translate(0.5, 0)};
    const QRectF rects[] = {QRectF(2, 3, 40, 30), QRectF(1, 2, 90, 20), QRectF(3, 1, 12, 70), QRectF(0, 0, 5, 4),
                            QRectF(1.5, 2, 10, 10)};
    const int radii[] = {0, 1, 4, 7, 30};
    for (const QTransform& t : transforms)
        for (const QRectF& r : rects)
            for (int radius : radii)
                for (KStyle& s : styles) {
                    s.radius = radius;
                    SCOPED_TRACE(testing::Message()
                                 << "scale " << t.m11() << " rect " << r.x() << "," << r.y() << " " << r.width() << "x"
                                 << r.height() << " radius " << radius << " border " << s.border_width);
                    const int corner = int(std::ceil(std::max(radius, s.border_width) * t.m11())) + 1;
                    const Difference d =
                        difference(as_kit(t, r, s), as_path(t, r, s), t.mapRect(r).toAlignedRect(), corner);
                    EXPECT_LE(d.off_corners, 1);
                    EXPECT_LE(d.most, 15);
                }
}

// A scaled display draws its widgets through QWidget::render, each child on a
// painter offset to its place: the body lands where the path would, whole.
TEST(KitPaintBody, ScaledThroughRender) {
    KStyle s = body_style(255, true, 2, 255);
    s.radius = 7;
    KObject parent;
    parent.set_size(60, 50);
    parent.style().set_bg_opa(0).set_border_width(0);
    auto* body = new KObject(&parent);
    body->set_size(40, 30);
    body->set_pos(8, 6);  // on whole device pixels at this scale: Qt rounds a child's offset
    body->style()
        .set_bg_opa(s.bg_opa)
        .set_bg_color(s.bg_color)
        .set_bg_grad(s.bg_grad)
        .set_bg_grad_color(s.bg_grad_color)
        .set_border_width(s.border_width)
        .set_border_opa(s.border_opa)
        .set_border_color(s.border_color)
        .set_radius(s.radius);
    kobject_update_layout(&parent);
    QImage shot = canvas();
    {
        QPainter p(&shot);
        p.scale(1.5, 1.5);
        parent.render(&p, QPoint(), QRegion(), QWidget::DrawChildren);
    }
    ASSERT_EQ(body->geometry(), QRect(8, 6, 40, 30));
    const QTransform t = QTransform::fromScale(1.5, 1.5).translate(8, 6);
    const QRectF r(0, 0, 40, 30);
    const int corner = int(std::ceil(s.radius * 1.5)) + 1;
    const Difference d = difference(shot, as_path(t, r, s), t.mapRect(r).toAlignedRect(), corner);
    EXPECT_LE(d.off_corners, 1);
    EXPECT_LE(d.most, 15);
}

}  // namespace
