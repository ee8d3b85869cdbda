/*
 * Serves pictures by path through the installed reader, keeping each result in a shared cache, and
 * tints copies of them.
 */
#include "ui/kit/pictures.h"

#include <QHash>
#include <QPainter>

#include "ui/kit/lv_color.h"

namespace {
PictureReader picture_reader = nullptr;
// Pictures read so far (shared images): a page of faders decodes its knob once.
QHash<QString, QImage> pictures;
}  // namespace

void kit_set_picture_reader(PictureReader reader) {
    picture_reader = reader;
    pictures.clear();
}

QImage kit_picture(const QString& path) {
    if (!picture_reader) return {};
    auto found = pictures.constFind(path);
    if (found != pictures.constEnd()) return *found;
    // A null image is stored too, so an unreadable path is not tried again until the reader is
    // replaced.
    return *pictures.insert(path, picture_reader(path));
}

QImage kit_recolor(const QImage& src, uint16_t colour, uint8_t opa) {
    QImage img = src.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (opa == 0 || img.isNull()) return img;
    QPainter p(&img);
    // SourceAtop paints according to the picture's own alpha, so transparent pixels stay
    // transparent.
    p.setCompositionMode(QPainter::CompositionMode_SourceAtop);
    p.fillRect(img.rect(), lv_color_opa(colour, opa));
    return img;
}
