/*
 * Checks how paths on the disk are built and found again. res_path and font_path return the same
 * buffer, so a result is good until the next call of either and has to be copied to be kept. The
 * last two tests edit directory entries in the image copy and mount it, which changes what
 * font_path finds.
 */
#include <gtest/gtest.h>

#include <string>

#include "fat/fat_path.h"
#include "res_fixture.h"

namespace {

using ResPaths = ResDiskCopy;

TEST_F(ResPaths, ResPathPutsTheDriveInFrontAndTheDiskFindsIt) {
    const char* path = res_path("res/media/img_usb_music.png");
    EXPECT_STREQ(path, "0:res/media/img_usb_music.png");
    FatEntry found;
    ASSERT_EQ(fat_path_find(*res_disk_volume(), path, found), FatResult::ok);
    EXPECT_STREQ(found.name, "img_usb_music.png");
    EXPECT_STREQ(res_path(""), "0:");
}

TEST_F(ResPaths, BothShareOneBufferAndTooLongIsEmpty) {
    const char* first = res_path("res/a.png");
    const char* second = res_path("res/b.png");
    EXPECT_EQ(first, second);
    EXPECT_STREQ(first, "0:res/b.png");
    EXPECT_EQ(font_path(), first);
    // The drive prefix and the closing zero take three of the buffer's bytes.
    std::string fits(RES_PATH_SIZE - 3, 'x');
    EXPECT_EQ(std::string(res_path(fits.c_str())), "0:" + fits);
    std::string too_long(RES_PATH_SIZE - 2, 'x');
    EXPECT_STREQ(res_path(too_long.c_str()), "");
}

TEST_F(ResPaths, FontPathFindsTheFontInTheUpperCaseFolder) {
    std::string path = font_path();
    ASSERT_EQ(path.rfind("0:font/", 0), 0u) << path;
    EXPECT_EQ(path.substr(path.size() - 4), ".ttf");
    FatEntry folder;
    ASSERT_EQ(fat_path_find(*res_disk_volume(), "0:font", folder), FatResult::ok);
    EXPECT_STREQ(folder.short_name, "FONT");
}

TEST_F(ResPaths, FontPathTakesTheShortNameAndAnyCaseOfTheExtension) {
    size_t entry = entry_offset(font_path());
    // Long-name parts carry 0x0F at byte 11 and lie before the short entry; 0xE5 marks an entry as
    // deleted.
    for (size_t part = entry - 32; image[part + 11] == 0x0F; part -= 32) image[part] = 0xE5;  // drop the long name
    ASSERT_TRUE(mount_copy());
    EXPECT_STREQ(font_path(), "0:font/KELVOR~1.TTF");
}

TEST_F(ResPaths, FontPathIsEmptyWithoutFontOrDisk) {
    size_t entry = entry_offset(font_path());
    // Includes the short entry itself, whose byte 11 is not 0x0F, so no entry of the font is left.
    for (size_t part = entry; part == entry || image[part + 11] == 0x0F; part -= 32) image[part] = 0xE5;
    ASSERT_TRUE(mount_copy());
    EXPECT_STREQ(font_path(), "");

    std::fill(image.begin() + 512, image.begin() + 1024, 0);  // the volume's boot sector
    EXPECT_FALSE(mount_copy());
    EXPECT_STREQ(font_path(), "");
}

}  // namespace
