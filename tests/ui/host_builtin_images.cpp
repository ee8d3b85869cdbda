/*
 * Checks the built-in pictures by both ways of reaching them. Fetched by enum value, each listed
 * picture must decode to the size that builtin_image_size() reports separately; fetched by path, a
 * known name gives its picture.
 */
#include <gtest/gtest.h>

#include "ui/platform/linux/builtin_images.h"

TEST(BuiltinImages, EveryPictureDecodesWithTheSizeOfItsHeader) {
    for (BuiltinImage which : {BuiltinImage::Splash, BuiltinImage::Logo, BuiltinImage::PanTrack, BuiltinImage::Back,
                               BuiltinImage::PcConnection, BuiltinImage::ArrowLeft, BuiltinImage::ArrowRight}) {
        QImage image = builtin_image(which);
        int width = 0, height = 0;
        ASSERT_FALSE(image.isNull()) << int(which);
        ASSERT_TRUE(builtin_image_size(which, width, height)) << int(which);
        EXPECT_EQ(QSize(width, height), image.size()) << int(which);
    }
    EXPECT_EQ(builtin_image(BuiltinImage::Splash).size(), QSize(480, 160));
}

TEST(BuiltinImages, PicturePathsNameTheirFile) {
    EXPECT_EQ(builtin_image_at("builtin:logo.png").size(), QSize(140, 36));
    // A bare prefix, an unknown name, a path with "..", and another prefix must each give a null
    // image.
    for (const char* path : {"builtin:", "builtin:missing.png", "builtin:../builtin/logo.png", "0:res/logo.png", ""})
        EXPECT_TRUE(builtin_image_at(path).isNull()) << path;
}
