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

void WdgImage::paint(QPainter& p) const {
    KObject::paint(p);
    if (!image_.isNull()) p.drawImage(contentsRect().center() - image_.rect().center(), image_);
}

WdgImage* wdg_image_create(QWidget* parent, const QString& path) {
    auto* image = new WdgImage(parent);
    image->set_picture(path);
    return image;
}
