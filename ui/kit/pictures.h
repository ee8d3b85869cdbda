#pragma once
#include <QImage>
#include <QString>
#include <cstdint>

// Where widgets read their resource pictures ("0:res/..." from the resource
// disk, KIT_BUILTIN_PICTURE + file name for those the program carries): the
// host installs its reader at start-up; without one, or for a picture it
// cannot read, the reader returns a null image, which draws as nothing. Each
// path is read once per reader: the disk does not change while it is mounted.
inline constexpr char KIT_BUILTIN_PICTURE[] = "builtin:";
using PictureReader = QImage (*)(const QString& path);
void kit_set_picture_reader(PictureReader reader);
QImage kit_picture(const QString& path);

// The picture mixed towards a colour by opa (255: the colour itself), its
// alpha kept, as the toolkit recolours images.
QImage kit_recolor(const QImage& src, uint16_t colour, uint8_t opa = 255);
