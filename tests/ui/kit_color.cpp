/*
 * Holds the kit's colour, size and density conversions to fixed numbers. Each test calls the
 * conversions directly and compares the results, with no widget built and no state shared, so the
 * order of the tests does not matter.
 */
#include <gtest/gtest.h>

#include "ui/kit/lv_color.h"
#include "ui/kit/lv_size.h"
#include "ui/kit/wdg_style.h"

namespace {

struct Expansion {
    uint16_t rgb565;
    int r, g, b;
};

// Channel values of the toolkit's 16 -> 32 bit expansion (the 6-bit green
// rounds differently from bit replication: 38 -> 153, not 154).
TEST(KitColor, ExpandsRgb565LikeTheToolkit) {
    const Expansion cases[] = {
        {0x0000, 0, 0, 0},       {0xFFFF, 255, 255, 255}, {0xF800, 255, 0, 0},    {0x07E0, 0, 255, 0},
        {0x001F, 0, 0, 255},     {0x2104, 33, 32, 33},    {0x34DF, 49, 153, 255}, {0xE71C, 230, 226, 230},
        {0x9CF3, 156, 157, 156}, {0x0801, 8, 0, 8},       {0x0020, 0, 4, 0},
    };
    for (const Expansion& c : cases) {
        const QColor q = lv_color(c.rgb565);
        EXPECT_EQ(q.red(), c.r) << std::hex << c.rgb565;
        EXPECT_EQ(q.green(), c.g) << std::hex << c.rgb565;
        EXPECT_EQ(q.blue(), c.b) << std::hex << c.rgb565;
        EXPECT_EQ(q.alpha(), 255);
    }
}

TEST(KitColor, OpacityBecomesAlpha) {
    // The opacity goes into alpha unchanged and red stays 255, so the colour is not premultiplied.
    const QColor q = lv_color_opa(0xF800, 102);
    EXPECT_EQ(q.alpha(), 102);
    EXPECT_EQ(q.red(), 255);
}

TEST(KitSize, SpecialCoordinates) {
    // A percentage is coded as 0x2000 plus its value: 100 is 0x64, giving 0x2064.
    EXPECT_EQ(LV_PCT(100), 0x2064);
    EXPECT_EQ(LV_PCT(12), 0x200C);
    EXPECT_TRUE(lv_is_pct(0x2064));
    EXPECT_EQ(lv_pct_value(0x2064), 100);
    EXPECT_FALSE(lv_is_pct(LV_SIZE_CONTENT));
    EXPECT_FALSE(lv_is_pct(130));
    // In two's complement -1 has the 0x2000 bit set too, so testing that bit alone would take it
    // for a percentage.
    EXPECT_FALSE(lv_is_pct(-1));
    // 12 % of 200 is 24; a plain 33 comes back as it is.
    EXPECT_EQ(lv_resolve_pct(LV_PCT(12), 200), 24);
    EXPECT_EQ(lv_resolve_pct(33, 200), 33);
}

TEST(KitSize, DensityAndDisplayClass) {
    const int dpx[][2] = {{1, 1}, {2, 2}, {5, 4}, {7, 6}, {8, 7}, {12, 10}, {14, 11}, {16, 13}, {20, 16}, {24, 20}};
    for (const auto& [n, px] : dpx) EXPECT_EQ(wdg_dpx(n), px) << n;
    EXPECT_EQ(wdg_dpx(0), 1);
    EXPECT_EQ(wdg_disp_size(1280), WdgDispSize::Large);
    // 720 is still Large and 320 already Small.
    EXPECT_EQ(wdg_disp_size(720), WdgDispSize::Large);
    EXPECT_EQ(wdg_disp_size(719), WdgDispSize::Medium);
    EXPECT_EQ(wdg_disp_size(321), WdgDispSize::Medium);
    EXPECT_EQ(wdg_disp_size(320), WdgDispSize::Small);
}

}  // namespace
