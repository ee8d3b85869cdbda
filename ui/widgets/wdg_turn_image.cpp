/*
 * Stores a whole-degree angle in 0..359 and applies it with a painter transform at each paint,
 * leaving the picture itself unchanged.
 */
#include "wdg_turn_image.h"

#include <QPainter>

void WdgTurnImage::set_angle(int degrees) {
    // The second modulo brings negative angles into range: -90 gives -90, then 270. Equal turns
    // such as 450 and 90 therefore compare equal and cause no repaint.
    const int a = ((degrees % 360) + 360) % 360;
    if (a == angle_) return;
    angle_ = a;
    update();
}

void WdgTurnImage::paint(QPainter& p) const {
    if (angle_ == 0) return WdgImage::paint(p);
    // Calls the base of all objects and not WdgImage, which would also draw the unturned picture.
    KObject::paint(p);
    const QImage& image = picture();
    if (image.isNull()) return;
    p.save();
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    // The origin moves to the middle of the contents before the rotation, and the image is drawn
    // with its own centre on that origin, so it turns in place.
    p.translate(contentsRect().center());
    p.rotate(angle_);
    p.drawImage(-image.rect().center(), image);
    p.restore();
}

WdgTurnImage* wdg_turn_image_create(QWidget* parent, const QString& path) {
    auto* image = new WdgTurnImage(parent);
    image->set_picture(path);
    return image;
}
