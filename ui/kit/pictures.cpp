#include "ui/kit/pictures.h"

namespace {
PictureReader picture_reader = nullptr;
}

void kit_set_picture_reader(PictureReader reader) { picture_reader = reader; }
QImage kit_picture(const QString& path) { return picture_reader ? picture_reader(path) : QImage(); }
