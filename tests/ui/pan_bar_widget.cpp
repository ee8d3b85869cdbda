#include <gtest/gtest.h>
#include <QImage>
#include <QPainter>

#include "ui/kit/kobject.h"
#include "ui/kit/lv_color.h"
#include "ui/kit/wdg_style.h"
#include "ui/widgets/wdg_pan_bar.h"

namespace {

// A stripped pan bar as the strips use it: 64 x 26, the track at x 2..61.
class PanBarTest : public testing::Test {
protected:
    void SetUp() override {
        bar = wdg_pan_bar_create(nullptr);
        wdg_style_box(bar, LV_SIZE_CONTENT, LV_SIZE_CONTENT, 0, 0, 0, 0, 0);
        kobject_update_layout(bar);
    }
    void TearDown() override { delete bar; }

    QImage render(int value) {
        wdg_pan_bar_set_value(bar, value);
        QImage img(bar->size(), QImage::Format_RGB32);
        img.fill(Qt::black);
        QPainter p(&img);
        bar->paint(p);
        return img;
    }
    // Columns of the bottom row (where every track bar has pixels) shown dim, or lit in the track's own colours.
    static int dim(const QImage& img, int from, int to) {
        int n = 0;
        for (int x = from; x <= to; ++x) n += img.pixel(x, img.height() - 1) == lv_color(0x606C).rgb();
        return n;
    }
    static int lit(const QImage& img, int from, int to) {
        int n = 0;
        for (int x = from; x <= to; ++x) {
            QRgb c = img.pixel(x, img.height() - 1);
            n += c != lv_color(0x606C).rgb() && c != qRgb(0, 0, 0);
        }
        return n;
    }
    // The cursor's first column inside its 1-pixel border.
    static int cursor_inside(const QImage& img) {
        for (int x = 0; x < img.width(); ++x)
            if (img.pixel(x, img.height() / 2) == lv_color(0xF93F).rgb()) return x;
        return -1;
    }

    WdgPanBar* bar = nullptr;
};

}  // namespace

TEST_F(PanBarTest, SizesToItsTrackAndCursor) { EXPECT_EQ(bar->size(), QSize(64, 26)); }

TEST_F(PanBarTest, CentreShowsTheDimTrackAndTheCursorInTheMiddle) {
    const QImage img = render(0);
    EXPECT_GT(dim(img, 2, 28), 10);
    EXPECT_GT(dim(img, 35, 61), 10);
    EXPECT_EQ(lit(img, 2, 28) + lit(img, 35, 61), 0);
    EXPECT_EQ(cursor_inside(img), 31);  // 30..33 about the centre line between 31 and 32
}

TEST_F(PanBarTest, LitFromTheCentreToTheValue) {
    QImage right = render(100);
    EXPECT_EQ(lit(right, 2, 28), 0);
    EXPECT_EQ(dim(right, 35, 58), 0);
    EXPECT_GT(lit(right, 35, 58), 10);
    EXPECT_EQ(cursor_inside(right), 61);

    QImage left = render(-100);
    EXPECT_EQ(lit(left, 35, 61), 0);
    EXPECT_EQ(dim(left, 5, 28), 0);
    EXPECT_GT(lit(left, 5, 28), 10);
    EXPECT_EQ(cursor_inside(left), 1);

    EXPECT_EQ(cursor_inside(render(200)), 61);  // clamped to +100
}

TEST_F(PanBarTest, CursorMovesWithTheValue) {
    int last = -1;
    for (int v = -100; v <= 100; v += 5) {
        const int x = cursor_inside(render(v));
        EXPECT_GE(x, last) << "value " << v;
        last = x;
    }
}
