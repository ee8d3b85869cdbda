/*
 * Loads the font from the disk image into Qt and checks the family, the pixel size limits and the
 * characters it covers. ui_fonts_load has to succeed before ui_font can give the disk's family;
 * the fixture sets the default family before and after each test.
 */
#include <gtest/gtest.h>

#include <QFont>
#include <QRawFont>

#include "res_fixture.h"
#include "ui/kit/lv_symbols.h"
#include "ui/kit/ui_font.h"
#include "ui/platform/linux/ui_fonts.h"

namespace {

using ResFonts = ResDiskCopy;

TEST_F(ResFonts, TheDiskFontBecomesTheUiFontAndCoversLatinAndChinese) {
    ASSERT_TRUE(ui_fonts_load());
    EXPECT_EQ(ui_font_family(), QString("Kelvora Sans"));
    QFont font = ui_font(20);
    EXPECT_EQ(font, ui_font(20));
    EXPECT_EQ(font.family(), QString("Kelvora Sans"));
    EXPECT_EQ(font.pixelSize(), 20);
    // QFont only repeats the family it was asked for; the raw font is the one Qt really picked, so
    // a substitute would show here.
    QRawFont raw = QRawFont::fromFont(font);
    ASSERT_TRUE(raw.isValid());
    EXPECT_EQ(raw.familyName(), QString("Kelvora Sans"));
    for (char32_t c : {U'A', U'z', U'0', U'%', U'编', U'设', U'？', U'，'})
        EXPECT_TRUE(raw.supportsCharacter(c)) << "U+" << std::hex << uint32_t(c);
    // The toolkit symbols the UI shows are drawn by the font itself.
    for (const char* symbol : {LV_SYMBOL_DOWN, LV_SYMBOL_OK}) {
        // at(0) is one UTF-16 unit, enough for symbols below U+10000.
        const QString s = QString::fromUtf8(symbol);
        EXPECT_TRUE(raw.supportsCharacter(s.at(0))) << symbol;
    }
}

TEST_F(ResFonts, SizesOutsideOneToSixtyFourGiveTheDefaultFont) {
    ASSERT_TRUE(ui_fonts_load());
    EXPECT_EQ(ui_font(0), QFont());
    EXPECT_EQ(ui_font(65), QFont());
    EXPECT_EQ(ui_font(64).pixelSize(), 64);
}

// The second load replaces the first registration, which must not take the font away.
TEST_F(ResFonts, LoadingAgainKeepsTheFontUsable) {
    ASSERT_TRUE(ui_fonts_load());
    ASSERT_TRUE(ui_fonts_load());
    QRawFont raw = QRawFont::fromFont(ui_font(24));
    EXPECT_EQ(raw.familyName(), QString("Kelvora Sans"));
    EXPECT_TRUE(raw.supportsCharacter(U'编'));
}

}  // namespace
