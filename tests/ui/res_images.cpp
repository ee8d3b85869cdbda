/*
 * Covers the way from PNG bytes on the disk to pixels: reading the size from the header, loading
 * files by path, and turning an image into three-byte pixels. The header and pixel tests work on
 * data made in memory; the loading tests use the fixture's mounted disk, one of them after
 * damaging its copy of the image.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <vector>

#include "res_fixture.h"
#include "ui/platform/linux/res_images.h"

namespace {

using ResImages = ResDiskCopy;

std::vector<uint8_t> png_header(uint32_t width, uint32_t height) {
    // Signature, then the IHDR chunk's length of 13 and its type; with two big-endian sizes this
    // makes 24 bytes, the least that png_header_size accepts.
    std::vector<uint8_t> h = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
    for (uint32_t v : {width, height})
        for (int shift = 24; shift >= 0; shift -= 8) h.push_back(uint8_t(v >> shift));
    return h;
}

TEST(PngHeader, ReadsTheSizeFromTheHeaderOnly) {
    struct Case {
        const char* what;
        std::vector<uint8_t> data;
        bool ok;
        int width, height;
    };
    // 70000 cut to 16 bits would read as 4464.
    std::vector<uint8_t> wide = png_header(70000, 3);
    std::vector<uint8_t> short_data = png_header(10, 10);
    short_data.pop_back();
    std::vector<uint8_t> not_png = png_header(10, 10);
    not_png[1] = 'J';
    std::vector<uint8_t> other_chunk = png_header(10, 10);
    other_chunk[12] = 'X';
    const Case cases[] = {
        {"icon", png_header(48, 40), true, 48, 40},
        {"wider than 16 bits", wide, true, 70000, 3},
        {"23 bytes", short_data, false, 0, 0},
        {"no signature", not_png, false, 0, 0},
        {"no IHDR first", other_chunk, false, 0, 0},
        {"no width", png_header(0, 5), false, 0, 0},
        {"height past 2^31 - 1", png_header(5, 0x80000000u), false, 0, 0},
    };
    for (const Case& c : cases) {
        int width = 0;
        int height = 0;
        EXPECT_EQ(png_header_size(c.data.data(), c.data.size(), width, height), c.ok) << c.what;
        if (c.ok) EXPECT_EQ(QSize(width, height), QSize(c.width, c.height)) << c.what;
    }
}

TEST_F(ResImages, OnlyPngFilesOnTheDiskLoad) {
    EXPECT_FALSE(res_image_load(res_path("res/common/img_online.png")).isNull());
    // A file that exists but is no PNG; below, a missing file and a folder.
    EXPECT_TRUE(res_image_load(font_path()).isNull());
    EXPECT_TRUE(res_image_load(res_path("res/common/no_such_image.png")).isNull());
    EXPECT_TRUE(res_image_load(res_path("res/common")).isNull());
}

TEST_F(ResImages, APngThatDoesNotDecodeGivesANullImage) {
    size_t entry = entry_offset("0:res/common/img_online.png");
    // Bytes 26 and 27 of a directory entry hold its first cluster, low byte first.
    uint32_t cluster = uint32_t(image[entry + 26] | image[entry + 27] << 8);
    const FatVolume& volume = *res_disk_volume();
    size_t data = (volume.volume_start + fat_cluster_sector(volume, cluster)) * size_t(512);
    // Signature and IHDR chunk take 8 + 25 = 33 bytes and stay whole, so the header still gives a
    // size and the decoding is what fails.
    std::fill(image.begin() + long(data) + 33, image.begin() + long(data) + 200, 0x5A);  // behind the header
    ASSERT_TRUE(mount_copy());
    EXPECT_TRUE(res_image_load(res_path("res/common/img_online.png")).isNull());
}

TEST(Rgb565a, ThreeBytesPerPixelColourLowHighThenAlpha) {
    QImage image(3, 2, QImage::Format_ARGB32);
    image.setPixel(0, 0, qRgba(255, 0, 0, 255));
    image.setPixel(1, 0, qRgba(0, 255, 0, 128));
    image.setPixel(2, 0, qRgba(0, 0, 255, 0));
    image.setPixel(0, 1, qRgba(255, 255, 255, 255));
    // 0x12 >> 3 = 2, 0x34 >> 2 = 13 and 0x56 >> 3 = 10 pack to 0x11AA, stored as AA 11.
    image.setPixel(1, 1, qRgba(0x12, 0x34, 0x56, 0x78));
    image.setPixel(2, 1, qRgba(7, 3, 7, 255));  // below one step of every channel
    Rgb565aImage out = res_image_to_565a(image);
    EXPECT_EQ(out.width, 3);
    EXPECT_EQ(out.height, 2);
    const std::vector<uint8_t> expected = {
        0x00, 0xF8, 0xFF, 0xE0, 0x07, 0x80, 0x1F, 0x00, 0x00,  // red, green half seen, blue unseen
        0xFF, 0xFF, 0xFF, 0xAA, 0x11, 0x78, 0x00, 0x00, 0xFF,  // white; 0x12,0x34,0x56 is 0x11AA
    };
    EXPECT_EQ(out.pixels, expected);
    EXPECT_TRUE(res_image_to_565a(QImage()).pixels.empty());
}

}  // namespace
