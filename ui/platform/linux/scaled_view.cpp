#include "scaled_view.h"

#include <QCoreApplication>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QKeyEvent>
#include <QPainter>
#include <QPixmapCache>
#include <QStyleOptionGraphicsItem>
#include <algorithm>
#include <cmath>

namespace {

// The embedded widget, kept as a picture in the view's own pixels. The
// proxy's scene hands on one bounding rectangle of all that changed, which at
// a scale redraws most of the display for two small changes; the picture
// keeps the changed rectangles apart, and only the widgets under them draw.
// What no widget covers shows the colour under the display, as unscaled; so
// the picture is opaque and the view need not paint under it.
class CachedProxy : public QGraphicsProxyWidget {
public:
    explicit CachedProxy(const QColor& under) : under_(under) { setCacheMode(DeviceCoordinateCache); }

    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget*) override {
        const QRegion region = exposed(painter, option) & rect().toAlignedRect();
        if (region.isEmpty()) return;
        painter->setClipRegion(region);
        for (const QRect& r : region) painter->fillRect(r, under_);
        QWidget* content = widget();
        if (content && content->isVisible())
            content->render(painter, region.boundingRect().topLeft(), region, QWidget::DrawChildren);
    }

private:
    // The clip holds the changed rectangles, in view pixels. Taken back to the
    // display's pixels and scaled again, a rectangle can lose the view pixels
    // its edges cut; grown by a pixel, it draws them whole (and opaque). The
    // picture takes only the changed view pixels of what is drawn.
    static QRegion exposed(QPainter* painter, const QStyleOptionGraphicsItem* option) {
        if (!painter->hasClipping()) return option->exposedRect.toAlignedRect();
        QRegion grown;
        for (const QRect& r : painter->clipRegion()) grown += r.adjusted(-1, -1, 1, 1);
        return grown;
    }

    QColor under_;
};

// The picture lives in QPixmapCache: room for it on top of the cache's own
// limit, or it would be dropped and every frame would draw the whole display.
void make_room_for_picture(QSize view, double pixel_ratio) {
    static const int base_kb = QPixmapCache::cacheLimit();
    const double bytes = (view.width() + 2) * (view.height() + 2) * 4.0 * pixel_ratio * pixel_ratio;
    const int needed_kb = base_kb + int(bytes / 1024) + 1;
    if (needed_kb > QPixmapCache::cacheLimit()) QPixmapCache::setCacheLimit(needed_kb);
}

}  // namespace

ScaledView::ScaledView(QSize content_size, const QColor& letterbox, QWidget* parent) : QGraphicsView(parent) {
    auto* scene = new QGraphicsScene(this);
    proxy_ = new CachedProxy(letterbox);
    scene->addItem(proxy_);
    scene->setSceneRect(QRectF(QPointF(0, 0), content_size));
    setScene(scene);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setAlignment(Qt::AlignCenter);
    setBackgroundBrush(letterbox);
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);  // drawBackground and the picture cover it
    setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
}

void ScaledView::embed(QWidget* content) {
    proxy_->setWidget(content);
    proxy_->setPos(0, 0);  // the proxy takes the state the widget had, its place too
    content->show();
}

QWidget* ScaledView::take() {
    QWidget* content = proxy_->widget();
    if (content) proxy_->setWidget(nullptr);
    return content;
}

QWidget* ScaledView::content() const { return proxy_->widget(); }

QPoint ScaledView::from_content(QPoint p) const { return mapFromScene(proxy_->mapToScene(QPointF(p))); }

QPoint ScaledView::to_content(QPoint p) const { return proxy_->mapFromScene(mapToScene(p)).toPoint(); }

void ScaledView::resizeEvent(QResizeEvent* event) {
    QGraphicsView::resizeEvent(event);
    const QSizeF content = sceneRect().size();
    scale_ = std::min(width() / content.width(), height() / content.height());
    if (scale_ <= 0) scale_ = 1.0;
    make_room_for_picture(size(), devicePixelRatioF());
    setTransform(QTransform::fromScale(scale_, scale_));
}

// The letterbox bars only: the display's opaque picture covers the view pixels
// that lie wholly inside it, and is drawn over the ones its edges cut.
void ScaledView::drawBackground(QPainter* painter, const QRectF& exposed) {
    const QTransform to_view = viewportTransform();
    const QRectF display = to_view.mapRect(sceneRect());
    const QRect inside(QPoint(int(std::ceil(display.left())), int(std::ceil(display.top()))),
                       QPoint(int(std::floor(display.right())) - 1, int(std::floor(display.bottom())) - 1));
    painter->save();
    painter->resetTransform();
    for (const QRect& r : QRegion(to_view.mapRect(exposed).toAlignedRect()) - inside)
        painter->fillRect(r, backgroundBrush());
    painter->restore();
}

// A key goes to the embedded widget with the focus; unused, to the parent
// (never to the scroll bars, which would swallow arrows and page keys).
void ScaledView::forward_key(QKeyEvent* event) {
    event->ignore();
    if (scene()->focusItem()) QCoreApplication::sendEvent(scene(), event);
}

void ScaledView::keyPressEvent(QKeyEvent* event) { forward_key(event); }
void ScaledView::keyReleaseEvent(QKeyEvent* event) { forward_key(event); }
