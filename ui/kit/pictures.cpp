#include "ui/kit/pictures.h"

#include <QPainter>

#include "ui/kit/lv_color.h"

namespace {
PictureReader picture_reader = nullptr;
}

void kit_set_picture_reader(PictureReader reader) { picture_reader = reader; }
QImage kit_picture(const QString& path) { return picture_reader ? picture_reader(path) : QImage(); }

QImage kit_recolor(const QImage& src, uint16_t colour, uint8_t opa) {
    QImage img = src.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (opa == 0 || img.isNull()) return img;
    QPainter p(&img);
    p.setCompositionMode(QPainter::CompositionMode_SourceAtop);
    p.fillRect(img.rect(), lv_color_opa(colour, opa));
    return img;
}
