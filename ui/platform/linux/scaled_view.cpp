#include "scaled_view.h"

#include <QCoreApplication>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QKeyEvent>
#include <algorithm>

ScaledView::ScaledView(QSize content_size, const QColor& letterbox, QWidget* parent) : QGraphicsView(parent) {
    auto* scene = new QGraphicsScene(this);
    proxy_ = new QGraphicsProxyWidget;
    scene->addItem(proxy_);
    scene->setSceneRect(QRectF(QPointF(0, 0), content_size));
    setScene(scene);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setAlignment(Qt::AlignCenter);
    setBackgroundBrush(letterbox);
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
    setTransform(QTransform::fromScale(scale_, scale_));
}

// A key goes to the embedded widget with the focus; unused, to the parent
// (never to the scroll bars, which would swallow arrows and page keys).
void ScaledView::forward_key(QKeyEvent* event) {
    event->ignore();
    if (scene()->focusItem()) QCoreApplication::sendEvent(scene(), event);
}

void ScaledView::keyPressEvent(QKeyEvent* event) { forward_key(event); }
void ScaledView::keyReleaseEvent(QKeyEvent* event) { forward_key(event); }
