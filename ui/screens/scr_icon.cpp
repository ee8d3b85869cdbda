/*
 * Loads a picture, recolours it and paints it centred; the image's size is also the widget's
 * content size.
 */
#include "scr_icon.h"

#include <QPainter>

#include "ui/kit/pictures.h"

ScrIcon::ScrIcon(QWidget* parent) : KObject(parent) {
    set_size(LV_SIZE_CONTENT, LV_SIZE_CONTENT);
    set_clickable(false);
    set_scrollable(false);
}

void ScrIcon::set_picture(const QString& path, uint16_t colour) {
    // A null image is not treated as up to date, so a picture that failed to load is tried again.
    if (path == path_ && colour == colour_ && !image_.isNull()) return;
    const bool resized = path != path_;
    path_ = path;
    colour_ = colour;
    QImage src = kit_picture(path);
    image_ = src.isNull() ? QImage() : kit_recolor(src, colour);
    // A new colour on the same path only repaints.
    if (resized) request_relayout();
    update();
}

QSize ScrIcon::self_size(int) const { return image_.size(); }

void ScrIcon::paint(QPainter& p) const {
    KObject::paint(p);
    if (image_.isNull()) return;
    QPoint at((width() - image_.width()) / 2, (height() - image_.height()) / 2);
    p.drawImage(at, image_);
}
