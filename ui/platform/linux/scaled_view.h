#pragma once
#include <QGraphicsView>

class QGraphicsProxyWidget;

// Shows a fixed-size widget (the mixer's 1280 × 800 display) scaled to fill
// the view with its aspect kept, centred on the letterbox colour in the
// space left over; what no widget covers shows that colour too. The widget is
// kept as a picture in the view's pixels, and a change draws again only the
// widgets under it. Pointer input is mapped back through the scale to the
// widget's own pixels. Keys and wheel steps no embedded widget takes go on
// to the view's parent (with no scroll range the view's own wheel handling
// ignores them). UI thread only.
class ScaledView : public QGraphicsView {
    Q_OBJECT
public:
    ScaledView(QSize content_size, const QColor& letterbox, QWidget* parent);

    // Embeds content, a widget with no parent; the view owns it until taken back.
    void embed(QWidget* content);
    // Gives the embedded widget back, without a parent; null when there is none.
    QWidget* take();
    QWidget* content() const;

    double scale_factor() const { return scale_; }
    // A point of the content in view coordinates, and back.
    QPoint from_content(QPoint p) const;
    QPoint to_content(QPoint p) const;

protected:
    void drawBackground(QPainter* painter, const QRectF& exposed) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    void forward_key(QKeyEvent* event);

    QGraphicsProxyWidget* proxy_;
    double scale_ = 1.0;
};
