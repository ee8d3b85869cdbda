#include <gtest/gtest.h>

#include <QFont>
#include <functional>

#include "res_fixture.h"
#include "ui/kit/ui_font.h"
#include "ui/platform/linux/res_images.h"
#include "ui/platform/linux/ui_fonts.h"

namespace {

using ResDamaged = ResDiskCopy;

// A disk that is not there, or is damaged, leaves every picture empty and the
// fonts at the default.
TEST_F(ResDamaged, PicturesStayEmptyAndFontsDefault) {
    using Image = std::vector<unsigned char>;
    const long fats = 2 * 512;   // the volume starts at sector 1, its FATs at its sector 1
    const long root = 18 * 512;  // after two FATs of 8 sectors
    struct Case {
        const char* what;
        std::function<void(Image&)> damage;
        bool mounts;
    };
    const Case cases[] = {
        {"no image", [](Image& d) { d.clear(); }, false},
        {"zeroed boot sector", [](Image& d) { std::fill(d.begin() + 512, d.begin() + 1024, 0); }, false},
        {"half the image", [](Image& d) { d.resize(d.size() / 2); }, false},
        {"zeroed FATs", [&](Image& d) { std::fill(d.begin() + fats, d.begin() + fats + 16 * 512, 0); }, true},
        {"zeroed folders", [&](Image& d) { std::fill(d.begin() + root, d.end(), 0); }, true},
    };
    for (const Case& c : cases) {
        image.assign(kelvora_resdisk, kelvora_resdisk + kelvora_resdisk_size);
        c.damage(image);
        ui_font_set_family(QString());
        EXPECT_EQ(mount_copy(), c.mounts) << c.what;
        EXPECT_TRUE(res_image_load(res_path("res/common/img_online.png")).isNull()) << c.what;
        EXPECT_TRUE(res_image_load(res_path("res/png_pc_conn.png")).isNull()) << c.what;
        EXPECT_FALSE(ui_fonts_load()) << c.what;
        EXPECT_EQ(ui_font(20).family(), QFont().family()) << c.what;
        EXPECT_EQ(ui_font(20), ui_font(20)) << c.what;
    }
}

}  // namespace
