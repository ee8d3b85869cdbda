#include <QHash>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <typeinfo>

#include "kobject.h"
#include "lv_color.h"

namespace {
constexpr int kScrollbarMinLength = 8;  // shortest scrollbar at 130 dpi

qreal corner_radius(int radius, const QRectF& r) {
    return std::max<qreal>(0, std::min<qreal>(radius, std::min(r.width(), r.height()) / 2));
}

QBrush background_brush(const QRectF& r, const KStyle& s) {
    const QColor top = lv_color_opa(s.bg_color, s.bg_opa);
    if (!s.bg_grad) return top;
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, top);
    g.setColorAt(1, lv_color_opa(s.bg_grad_color, s.bg_opa));
    return g;
}

bool whole(qreal v) { return v == std::floor(v); }

// Whole logical pixels land on whole device pixels: no rotation, shear or
// fractional scale (a display scaled to its window has one).
bool on_device_pixels(const QPainter& p) {
    const QTransform t = p.deviceTransform();
    return t.type() <= QTransform::TxScale && whole(t.m11()) && whole(t.m22()) && whole(t.dx()) && whole(t.dy());
}

// The body's rows in `rows`, on whole pixels and clear of its corners, filled
// as rectangles: background, then the border's parts in them. The same pixels
// as the antialiased path, without rasterising it.
void fill_straight_rows(QPainter& p, const QRect& px, const QRect& rows, const KStyle& s, int b) {
    if (s.bg_opa > 0) p.fillRect(rows, background_brush(QRectF(px), s));
    if (b <= 0 || s.border_opa == 0) return;
    const QColor c = lv_color_opa(s.border_color, s.border_opa);
    p.fillRect(rows & QRect(px.x(), px.y(), px.width(), b), c);
    p.fillRect(rows & QRect(px.x(), px.bottom() + 1 - b, px.width(), b), c);
    const QRect sides = rows & px.adjusted(0, b, 0, -b);
    if (sides.isEmpty()) return;
    p.fillRect(QRect(px.x(), sides.y(), b, sides.height()), c);
    p.fillRect(QRect(px.right() + 1 - b, sides.y(), b, sides.height()), c);
}

// Background, then the border ring, as antialiased paths.
void paint_body_path(QPainter& p, const QRectF& rect, const KStyle& s, qreal r, qreal bw) {
    if (s.bg_opa > 0) {
        p.setBrush(background_brush(rect, s));
        p.drawRoundedRect(rect, r, r);
    }
    if (bw > 0 && s.border_opa > 0) {
        QPainterPath ring;
        ring.addRoundedRect(rect, r, r);
        const qreal ir = std::max<qreal>(0, r - bw);
        ring.addRoundedRect(rect.adjusted(bw, bw, -bw, -bw), ir, ir);
        ring.setFillRule(Qt::OddEvenFill);
        p.setBrush(lv_color_opa(s.border_color, s.border_opa));
        p.drawPath(ring);
    }
}

// What the pixels of a body's top or bottom corner band depend on.
struct BandLook {
    int w, h, band;
    bool bottom;
    qreal r, bw, opacity;
    uint16_t bg_color, bg_grad_color, border_color;
    bool bg_grad;
    uint8_t bg_opa, border_opa;
    bool operator==(const BandLook&) const = default;
};

size_t qHash(const BandLook& k, size_t seed) {
    return qHashMulti(seed, k.w, k.h, k.band, k.bottom, k.r, k.bw, k.opacity, k.bg_color, k.bg_grad_color,
                      k.border_color, k.bg_grad, k.bg_opa, k.border_opa);
}

// The band's pixels over nothing, its opacity in them: drawn over a backdrop
// they composite as the body's two paths would, up to rounding.
QImage draw_band(const BandLook& k, const KStyle& s) {
    QImage img(k.w, k.band, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter q(&img);
    q.setRenderHint(QPainter::Antialiasing);
    q.setPen(Qt::NoPen);
    q.setOpacity(k.opacity);
    paint_body_path(q, QRectF(0, k.bottom ? k.band - k.h : 0, k.w, k.h), s, k.r, k.bw);
    return img;
}

// Corner bands drawn once for each look: a page repeats a few looks many
// times. Cleared when it holds too many pixels.
const QImage& band_picture(const BandLook& k, const KStyle& s) {
    constexpr qsizetype kMaxBytes = 8 << 20;
    static QHash<BandLook, QImage> cache;
    static qsizetype bytes = 0;
    if (auto it = cache.constFind(k); it != cache.cend()) return *it;
    if (bytes > kMaxBytes) {
        cache.clear();
        bytes = 0;
    }
    QImage img = draw_band(k, s);
    bytes += img.sizeInBytes();
    return *cache.insert(k, std::move(img));
}

// The corner bands of the body px, on whole pixels: from the pictures where
// nothing scales and the painter composites over, else as clipped paths.
void paint_bands(QPainter& p, const QRect& px, const QRectF& rect, const KStyle& s, qreal r, qreal bw, int band) {
    const bool pictures =
        p.deviceTransform().type() <= QTransform::TxTranslate && p.compositionMode() == QPainter::CompositionMode_SourceOver;
    for (const bool bottom : {false, true}) {
        const QRect rows(px.x(), bottom ? px.bottom() + 1 - band : px.y(), px.width(), band);
        p.save();
        if (pictures) {
            const BandLook k{px.width(), px.height(), band, bottom, r, bw, p.opacity(), s.bg_color, s.bg_grad_color,
                             s.border_color, s.bg_grad, s.bg_opa, s.border_opa};
            p.setOpacity(1);
            p.drawImage(rows.topLeft(), band_picture(k, s));
        } else {
            p.setClipRect(rows, Qt::IntersectClip);
            paint_body_path(p, rect, s, r, bw);
        }
        p.restore();
    }
}

}  // namespace

void KObject::kobject_paint(QPainter& p, const QRectF& rect, const KStyle& s) {
    kobject_paint_shadow(p, rect, s);
    kobject_paint_body(p, rect, s);
}

// A blurred copy of the body, offset, reaching shadow_width / 2 beyond it: rings
// of equal alpha stacked from the outer edge inwards.
void KObject::kobject_paint_shadow(QPainter& p, const QRectF& rect, const KStyle& s) {
    if (s.shadow_width <= 0 || s.shadow_opa == 0 || s.opa == 0) return;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    const int steps = std::max(1, s.shadow_width);
    const double full = s.shadow_opa * s.opa / 255.0 / 255.0;
    const double ring = 1.0 - std::pow(1.0 - std::min(full, 0.999), 1.0 / steps);
    QColor c = lv_color(s.shadow_color);
    c.setAlphaF(static_cast<float>(ring));
    p.setBrush(c);
    const QRectF body = rect.translated(s.shadow_ofs_x, s.shadow_ofs_y);
    const qreal r = corner_radius(s.radius, rect);
    for (int i = 0; i < steps; ++i) {
        const qreal grow = s.shadow_width / 2.0 - i;
        const QRectF layer = body.adjusted(-grow, -grow, grow, grow);
        if (layer.width() <= 0 || layer.height() <= 0) break;
        const qreal lr = std::max<qreal>(0, r + grow);
        p.drawRoundedRect(layer, lr, lr);
    }
    p.restore();
}

// Background (with its vertical gradient), then the border inside the body.
// On whole pixels the rows between the corner bands are rectangles (most
// bodies are large and square or nearly) and the bands come from pictures.
void KObject::kobject_paint_body(QPainter& p, const QRectF& rect, const KStyle& s) {
    if (s.opa == 0) return;
    p.save();
    p.setOpacity(p.opacity() * s.opa / 255.0);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    const qreal r = corner_radius(s.radius, rect);
    const qreal bw = std::min<qreal>(s.border_width, std::min(rect.width(), rect.height()) / 2);
    const QRect px = rect.toRect();
    const int band = r > 0 ? int(std::ceil(std::max(r, bw))) : 0;
    if (QRectF(px) != rect || !whole(bw) || !on_device_pixels(p) || 2 * band >= px.height()) {
        paint_body_path(p, rect, s, r, bw);
        return p.restore();
    }
    fill_straight_rows(p, px, px.adjusted(0, band, 0, -band), s, int(bw));
    if (band > 0) paint_bands(p, px, rect, s, r, bw, band);
    p.restore();
}

void KObject::paint(QPainter& p) const {
    kobject_paint_body(p, QRectF(rect()), resolved_style());
    paint_scrollbars(p);
}

bool KObject::paints_only_body() const { return typeid(*this) == typeid(KObject); }

// An object with an invisible body and no scrollbar, and nothing else to
// paint: a container or a layer. Most objects of a page are such, and each
// lies under every change.
bool KObject::draws_nothing() const {
    if (!paints_only_body()) return false;
    const KStyle s = resolved_style();
    const bool body = s.opa > 0 && (s.bg_opa > 0 || (s.border_width > 0 && s.border_opa > 0));
    return !body && !shows_scrollbar();
}

// An object that paints only its body, square and opaque, paints every pixel
// of its rect: Qt then leaves out what lies under it when it repaints.
void KObject::sync_opaque() {
    bool opaque = false;
    if (paints_only_body()) {
        const KStyle s = resolved_style();
        opaque = s.opa == 255 && s.bg_opa == 255 && s.radius <= 0;
    }
    setAttribute(Qt::WA_OpaquePaintEvent, opaque);
}

void KObject::paintEvent(QPaintEvent*) {
    if (draws_nothing()) return;
    QPainter p(this);
    paint(p);
}

bool KObject::shows_scrollbar() const {
    if (!scrollable_) return false;
    const QPoint m = scroll_max();
    return m.x() > 0 || m.y() > 0;
}

// Scrollbars along the right and bottom edges while the children overflow.
void KObject::paint_scrollbars(QPainter& p) const {
    if (!scrollable_) return;
    const QPoint m = scroll_max();
    const KStyle s = resolved_style(KPart::Scrollbar);
    if (s.width <= 0 || s.bg_opa == 0) return;
    auto bar = [](int space, int view, int overflow, int offset) {
        const int len = std::max(space * view / (view + overflow), kScrollbarMinLength);
        return std::pair{(space - len) * offset / overflow, len};
    };
    if (m.y() > 0) {
        const auto [at, len] = bar(height() - s.pad_top - s.pad_bottom, height(), m.y(), scroll_.y());
        kobject_paint_body(p, QRectF(width() - s.pad_right - s.width, s.pad_top + at, s.width, len), s);
    }
    if (m.x() > 0) {
        const auto [at, len] = bar(width() - s.pad_left - s.pad_right, width(), m.x(), scroll_.x());
        kobject_paint_body(p, QRectF(s.pad_left + at, height() - s.pad_bottom - s.width, len, s.width), s);
    }
}
