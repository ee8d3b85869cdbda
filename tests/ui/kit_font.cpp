/*
 * Checks which fonts the kit hands out for a pixel size and how they follow the chosen family, a
 * setting that outlives each call, so both tests first reset it.
 */
#include <gtest/gtest.h>
#include <QFontDatabase>
#include <QStringList>
#include <algorithm>

#include "ui/kit/ui_font.h"

namespace {

TEST(KitFont, PixelSizesAndFallback) {
    ui_font_set_family(QString());
    for (int px : {1, 10, 14, 24, 64}) EXPECT_EQ(ui_font(px).pixelSize(), px) << px;
    EXPECT_EQ(ui_font(16).family(), QFont().family());
    EXPECT_EQ(ui_font_family(), QFont().family());
    // Just outside the accepted 1 to 64, a size gives the default font and is not clamped.
    for (int px : {0, -3, 65, 200}) EXPECT_EQ(ui_font(px), QFont()) << px;
}

// A registered family replaces the cached fonts of every size.
TEST(KitFont, FamilyChangeRenewsTheCache) {
    ui_font_set_family(QString());
    const QFont before = ui_font(20);
    const QStringList families = QFontDatabase::families();
    // The family must differ from the current one, or a stale cached font would pass unnoticed.
    const auto other =
        std::find_if(families.begin(), families.end(), [&](const QString& f) { return f != before.family(); });
    const QString family = other != families.end() ? *other : QStringLiteral("KitTestFamily");
    ui_font_set_family(family);
    EXPECT_EQ(ui_font(20).family(), family);
    EXPECT_EQ(ui_font(20).pixelSize(), 20);
    EXPECT_EQ(ui_font(20), ui_font(20));
    EXPECT_EQ(ui_font_family(), family);
    // Going back must renew the cache as well.
    ui_font_set_family(QString());
    EXPECT_EQ(ui_font(20), before);
}

}  // namespace
