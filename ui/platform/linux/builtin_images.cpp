#include "builtin_images.h"

#include <QFile>

#include "res_images.h"
#include "ui/kit/pictures.h"

namespace {

const char* resource_of(BuiltinImage which) {
    switch (which) {
        case BuiltinImage::Splash:
            return ":/builtin/splash.png";
        case BuiltinImage::Logo:
            return ":/builtin/logo.png";
        case BuiltinImage::PanTrack:
            return ":/builtin/pan_track.png";
        case BuiltinImage::Back:
            return ":/builtin/png_icon_back.png";
        case BuiltinImage::PcConnection:
            return ":/builtin/png_pc_conn.png";
        case BuiltinImage::ArrowLeft:
            return ":/builtin/switch_arrow_left.png";
        case BuiltinImage::ArrowRight:
            return ":/builtin/switch_arrow_right.png";
    }
    return "";
}

QByteArray bytes_of(BuiltinImage which) {
    QFile file(resource_of(which));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

QImage builtin_image(BuiltinImage which) { return QImage::fromData(bytes_of(which), "PNG"); }

QImage builtin_image_at(const QString& path) {
    const QLatin1String prefix(KIT_BUILTIN_PICTURE);
    if (!path.startsWith(prefix)) return {};
    const QString file = path.mid(prefix.size());
    if (file.isEmpty() || file.contains(QLatin1Char('/'))) return {};
    QFile picture(QStringLiteral(":/builtin/") + file);
    return picture.open(QIODevice::ReadOnly) ? QImage::fromData(picture.readAll(), "PNG") : QImage();
}

bool builtin_image_size(BuiltinImage which, int& width, int& height) {
    const QByteArray data = bytes_of(which);
    return png_header_size(reinterpret_cast<const uint8_t*>(data.constData()), size_t(data.size()), width, height);
}
