/*
 * Shows one picture in the middle of its content area. set_picture keeps the loaded image and asks
 * for a new layout, since self_size reports the image's size; paint then draws the object's own
 * look first and the picture over it.
 */
#include "wdg_image.h"

#include <QPainter>

#include "ui/kit/pictures.h"

WdgImage::WdgImage(QWidget* parent) : KObject(parent) {
    set_size(LV_SIZE_CONTENT, LV_SIZE_CONTENT);
    set_clickable(false);
    set_scrollable(false);
}

void WdgImage::set_picture(const QString& path) {
    image_ = kit_picture(path);
    request_relayout();
}

QSize WdgImage::self_size(int) const { return image_.size(); }

// Recoloured by the style in effect: a pressed picture can take another colour.
void WdgImage::paint(QPainter& p) const {
    KObject::paint(p);
    if (image_.isNull()) return;
    const KStyle s = resolved_style();
    // A 40-pixel picture in a 100-pixel area: centres 49 and 19, so it starts at 30.
    const QPoint at = contentsRect().center() - image_.rect().center();
    p.drawImage(at, s.img_recolor_opa ? kit_recolor(image_, s.img_recolor, s.img_recolor_opa) : image_);
}

WdgImage* wdg_image_create(QWidget* parent, const QString& path) {
    auto* image = new WdgImage(parent);
    image->set_picture(path);
    return image;
}
