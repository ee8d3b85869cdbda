/*
 * Mounts the resource disk and loads the fonts only if that worked, but installs the picture
 * reader either way; paths with the built-in prefix bypass the resource loader.
 */
#include "host_resources.h"

#include "builtin_images.h"
#include "res_disk.h"
#include "res_images.h"
#include "ui/kit/pictures.h"
#include "ui_fonts.h"

namespace {

QImage read_picture(const QString& path) {
    if (path.startsWith(QLatin1String(KIT_BUILTIN_PICTURE))) return builtin_image_at(path);
    return res_image_load(path.toUtf8().constData());
}

}  // namespace

bool host_resources_init() {
    bool mounted = res_disk_mount();
    if (mounted) ui_fonts_load();
    kit_set_picture_reader(read_picture);
    return mounted;
}
