#include "ui_fonts.h"

#include <QFontDatabase>
#include <QStringList>

#include "res_disk.h"
#include "res_paths.h"
#include "ui/kit/ui_font.h"

namespace {

int registered_font = -1;  // Qt's id of the font registered last

// Registers the font data in place of the one registered before; its family, or "".
QString register_font(const QByteArray& data) {
    int id = QFontDatabase::addApplicationFontFromData(data);
    if (id < 0) return {};
    QStringList families = QFontDatabase::applicationFontFamilies(id);
    if (families.isEmpty()) {
        QFontDatabase::removeApplicationFont(id);
        return {};
    }
    if (registered_font >= 0) QFontDatabase::removeApplicationFont(registered_font);
    registered_font = id;
    return families.first();
}

}  // namespace

bool ui_fonts_load() {
    const char* path = font_path();
    if (path[0] == '\0') return false;
    QByteArray data = res_disk_read(path);
    if (data.isEmpty()) return false;
    QString family = register_font(data);
    if (family.isEmpty()) return false;
    ui_font_set_family(family);
    for (int px : UI_FONT_SIZES) ui_font(px);
    return true;
}
