/*
 * Loads PNG pictures from the Qt resources compiled into the program, chosen by enum value or by
 * kit path. Both ways end in bytes_of, which returns an empty array when the file cannot be
 * opened, and decoding that gives a null image. The pictures are read and decoded anew on each
 * call, with no cache here.
 */
#include "builtin_images.h"

#include <QFile>

#include "res_images.h"
#include "ui/kit/pictures.h"

namespace {

// The file name below the resources' /builtin folder.
const char* file_of(BuiltinImage which) {
    switch (which) {
        case BuiltinImage::Splash:
            return "splash.png";
        case BuiltinImage::Logo:
            return "logo.png";
        case BuiltinImage::PanTrack:
            return "pan_track.png";
        case BuiltinImage::Back:
            return "png_icon_back.png";
        case BuiltinImage::PcConnection:
            return "png_pc_conn.png";
        case BuiltinImage::ArrowLeft:
            return "switch_arrow_left.png";
        case BuiltinImage::ArrowRight:
            return "switch_arrow_right.png";
    }
    return "";
}

QByteArray bytes_of(const QString& file) {
    QFile picture(QStringLiteral(":/builtin/") + file);
    return picture.open(QIODevice::ReadOnly) ? picture.readAll() : QByteArray();
}

}  // namespace

QImage builtin_image(BuiltinImage which) { return QImage::fromData(bytes_of(file_of(which)), "PNG"); }

QImage builtin_image_at(const QString& path) {
    const QLatin1String prefix(KIT_BUILTIN_PICTURE);
    if (!path.startsWith(prefix)) return {};
    const QString file = path.mid(prefix.size());
    // Only a bare file name passes: "builtin:logo.png" gives "logo.png", while a name with a slash
    // is refused and so cannot lead into another folder.
    if (file.isEmpty() || file.contains(QLatin1Char('/'))) return {};
    return QImage::fromData(bytes_of(file), "PNG");
}

bool builtin_image_size(BuiltinImage which, int& width, int& height) {
    const QByteArray data = bytes_of(file_of(which));
    return png_header_size(reinterpret_cast<const uint8_t*>(data.constData()), size_t(data.size()), width, height);
}
