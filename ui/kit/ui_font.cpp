/*
 * Hands out fonts by pixel size from one shared cache that is filled on demand and emptied when
 * the family changes.
 */
#include "ui_font.h"

#include <array>
#include <optional>

namespace {
constexpr int kMaxPx = 64;

struct FontCache {
    QString family;
    int generation = 0;
    // Indexed directly by pixel size, hence the extra element; index 0 stays empty because ui_font
    // rejects sizes below 1.
    std::array<std::optional<QFont>, kMaxPx + 1> fonts;
};

FontCache& cache() {
    static FontCache c;
    return c;
}
}  // namespace

QFont ui_font(int px) {
    if (px < 1 || px > kMaxPx) return QFont();
    auto& slot = cache().fonts[px];
    if (!slot) {
        QFont f;
        if (!cache().family.isEmpty()) f.setFamily(cache().family);
        f.setPixelSize(px);
        slot = f;
    }
    return *slot;
}

void ui_font_set_family(const QString& family) {
    cache().family = family;
    cache().fonts.fill(std::nullopt);
    ++cache().generation;
}

int ui_font_generation() { return cache().generation; }

QString ui_font_family() { return cache().family.isEmpty() ? QFont().family() : cache().family; }
