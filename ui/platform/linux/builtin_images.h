#pragma once
#include <QImage>
#include <QString>

// The pictures carried in the program itself rather than on the resource disk:
// they are there before the disk is mounted.
enum class BuiltinImage { Splash, Logo, PanTrack, Back, PcConnection, ArrowLeft, ArrowRight };

// The picture, or a null image when it cannot be decoded.
QImage builtin_image(BuiltinImage which);
// The picture of a kit picture path "builtin:<file>" ("builtin:logo.png"),
// or a null image for another path or an unknown file.
QImage builtin_image_at(const QString& path);
// Width and height from the picture's PNG header, without decoding it.
bool builtin_image_size(BuiltinImage which, int& width, int& height);
