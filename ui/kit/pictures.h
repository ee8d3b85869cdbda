#pragma once
#include <QImage>
#include <QString>

// Where widgets read their resource pictures ("0:res/..."): the host installs
// its resource disk reader at start-up; without one, or for a picture it
// cannot read, the reader returns a null image, which draws as nothing.
using PictureReader = QImage (*)(const QString& path);
void kit_set_picture_reader(PictureReader reader);
QImage kit_picture(const QString& path);
