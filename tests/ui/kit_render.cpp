/*
 * Draws kit objects into images and compares chosen pixels with the colours, opacities and shapes
 * their styles ask for, and label sizes with the font's metrics. Most tests go through render(),
 * which lays the tree out, draws it on a transparent image and saves the picture. repainted()
 * shows the widget and reads its window's backing store instead, because only that path leaves out
 * a parent under an opaque child. Style colours are 16-bit values that lv_color() turns into the
 * QColor a pixel is compared with.
 */
#include <gtest/gtest.h>
#include <QFontMetrics>
#include <QBackingStore>
#include <QCoreApplication>
#include <QImage>
#include <QPainter>
#include <QWindow>

#include "tests/ui/save_picture.h"
#include "tests/ui/util_pointer.h"
#include "ui/kit/flex_layout.h"
#include "ui/kit/kobject.h"
#include "ui/kit/lv_color.h"
#include "ui/kit/pictures.h"
#include "ui/kit/ui_font.h"
#include "ui/kit/wdg_style.h"
#include "ui/widgets/wdg_image.h"

namespace {

// Renders into the build folder (kit_render/) for a look, and returns the image.
QImage render(QWidget& w, const char* name) {
    // Layout comes first because the image takes its size from the widget: a label without a set
    // size only gets one here.
    kobject_update_layout(&w);
    QImage img(w.size(), QImage::Format_ARGB32);
    // A new QImage holds undefined pixels. Starting from transparent also lets the tests read
    // alpha 0 where nothing was painted.
    img.fill(Qt::transparent);
    w.render(&img, QPoint(), QRegion(), QWidget::DrawChildren);
    save_picture(img, "kit_render", name);
    return img;
}

// Alpha is not compared, so tests that care about coverage check it separately. A tolerance of 0
// asks for equal channels.
bool near(QColor a, QColor b, int tolerance = 6) {
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance &&
           std::abs(a.blue() - b.blue()) <= tolerance;
}

// The raised button look: gradient top to bottom, thin border, small radius.
TEST(KitRender, GradientBorderAndStates) {
    KObject b;
    wdg_container_look(&b);
    b.set_size(80, 40);
    b.style().set_pad_all(2).set_radius(4).set_bg_opa(255).set_bg_color(0x5AEB).set_bg_grad_color(0x3186);
    b.style().set_bg_grad(true).set_border_width(1).set_border_opa(102);
    b.style(KState::Checked).set_bg_color(0x34DF).set_bg_grad_color(0x020F);
    QImage img = render(b, "button_default");
    // Rows 2 and 37 lie inside the 1 px border, a little way into the gradient, hence the
    // tolerance. In the checked look blue runs from 255 to about 123 over 40 rows, so the middle
    // of row 2 is already about 8 below the top colour.
    EXPECT_TRUE(near(img.pixelColor(40, 2), lv_color(0x5AEB), 8));
    EXPECT_TRUE(near(img.pixelColor(40, 37), lv_color(0x3186), 8));
    EXPECT_LT(img.pixelColor(0, 0).alpha(), 128);  // rounded corner
    // The Checked style sets the two colours only; gradient, border and radius still come from the
    // default style.
    b.set_checked(true);
    img = render(b, "button_checked");
    EXPECT_TRUE(near(img.pixelColor(40, 2), lv_color(0x34DF), 8));
    EXPECT_TRUE(near(img.pixelColor(40, 37), lv_color(0x020F), 8));
}

TEST(KitRender, BorderInsideTheBodyAndFullRadius) {
    KObject box;
    box.set_size(60, 40);
    box.style().set_bg_opa(255).set_bg_color(0xFFFF).set_border_color(0xF800).set_border_width(4);
    QImage img = render(box, "border");
    // The 4 px border takes columns 0 to 3 of the body, so column 4 is the first of the
    // background. Row 20 is far from the corners, which allows exact colours.
    EXPECT_TRUE(near(img.pixelColor(1, 20), lv_color(0xF800), 0));
    EXPECT_TRUE(near(img.pixelColor(3, 20), lv_color(0xF800), 0));
    EXPECT_TRUE(near(img.pixelColor(4, 20), lv_color(0xFFFF), 0));
    EXPECT_EQ(img.pixelColor(30, 20).alpha(), 255);

    KObject dot;
    dot.set_size(40, 40);
    dot.style().set_bg_opa(255).set_bg_color(0x07E0).set_radius(KRADIUS_CIRCLE);
    img = render(dot, "circle");
    // The circle has radius 20 around (20, 20). Even the nearest corner of pixel (4, 4), at (5,
    // 5), is about 21.2 away, so no antialiasing touches it.
    EXPECT_EQ(img.pixelColor(4, 4).alpha(), 0);
    EXPECT_EQ(img.pixelColor(20, 20).alpha(), 255);
    EXPECT_GT(img.pixelColor(20, 1).alpha(), 128);
}

// The shadow reaches shadow_width / 2 beyond the body, fading outwards, and
// is painted by a sibling below the object.
TEST(KitRender, ShadowGlowsAroundTheBody) {
    QImage img(140, 100, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    KStyle s;
    s.set_bg_opa(255).set_bg_color(0x0000).set_radius(8).set_shadow_color(0x07E0).set_shadow_width(20);
    {
        QPainter p(&img);
        KObject::kobject_paint(p, QRectF(30, 30, 80, 40), s);
    }
    save_picture(img, "kit_render", "shadow_routine");
    EXPECT_TRUE(near(img.pixelColor(70, 50), lv_color(0x0000), 0));
    // The body starts at x = 30 and the glow reaches 20 / 2 = 10 px, to x = 20. Columns 27 and 22
    // are inside it, near and far; column 15 is beyond it and must stay untouched.
    const QColor near_edge = img.pixelColor(27, 50), far = img.pixelColor(22, 50);
    EXPECT_GT(near_edge.green(), 100);
    EXPECT_GT(near_edge.alpha(), far.alpha());
    EXPECT_EQ(img.pixelColor(15, 50).alpha(), 0);

    QWidget host;
    host.resize(200, 120);
    host.setStyleSheet("background: black");
    auto* panel = new KObject(&host);
    panel->set_size(100, 50);
    // Centred in 200 x 120, the panel covers x from 50 to 149, so the probe at x = 48 is outside
    // its own rectangle.
    panel->set_align(KAlign::Center);
    panel->style().set_bg_opa(255).set_bg_color(0x0000).set_shadow_color(0x07E0).set_shadow_width(20);
    const QImage shot = render(host, "shadow_widget");
    EXPECT_GT(shot.pixelColor(48, 60).green(), 60);  // 2 px left of the panel
    EXPECT_TRUE(near(shot.pixelColor(100, 60), lv_color(0x0000), 0));
}

// Labels: text colour from the style, centred lines, line count from wrapping.
TEST(KitRender, LabelAlignsAndWraps) {
    KObject box;
    box.set_size(120, 40);
    box.style().set_bg_opa(255).set_bg_color(0x0000).set_text_color(0xFFFF).set_text_font(16);
    auto* label = new KLabel(&box, "MUTE");
    // With the label as wide as the box, the text alignment places the text, not the position of
    // the label.
    label->set_width(LV_PCT(100));
    label->style().set_text_align(KTextAlign::Center);
    label->center();
    const QImage img = render(box, "label_centre");
    // These start values leave right below left if no pixel is lit, so a blank picture fails the
    // assertion instead of passing as centred.
    int left = img.width(), right = -1;
    for (int y = 0; y < img.height(); ++y) {
        for (int x = 0; x < img.width(); ++x) {
            if (img.pixelColor(x, y).lightness() > 128) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
    }
    ASSERT_GE(right, left);
    EXPECT_LE(std::abs((left + right) / 2 - 60), 2);

    const QFontMetrics fm(ui_font(16));
    EXPECT_EQ(label->height(), fm.height());
    // No width is set, so the label fits its text: the widest line across, two lines down.
    KLabel two(nullptr, "GAIN\n-119.9dB");
    two.style().set_text_font(16);
    kobject_update_layout(&two);
    EXPECT_EQ(two.height(), 2 * fm.height());
    EXPECT_EQ(two.width(), fm.horizontalAdvance("-119.9dB"));
    two.set_text("one two three four five six");
    // The width now has room for "one two" and hardly more, so the six words need at least three
    // lines. The exact number depends on the font.
    two.set_width(fm.horizontalAdvance("one two") + 2);
    kobject_update_layout(&two);
    EXPECT_GE(two.height(), 3 * fm.height());
}

// Line spacing adds to (or, negative, takes from) the distance between lines
// and not after the last; the lines are drawn that far apart.
TEST(KitRender, LineSpacingMovesTheLinesApart) {
    const QFontMetrics fm(ui_font(16));
    struct Case {
        int space, height;
    };
    // Three lines have two gaps: a spacing of 6 adds 12 and one of -4 takes away 8.
    const Case cases[] = {{0, 3 * fm.height()}, {6, 3 * fm.height() + 12}, {-4, 3 * fm.height() - 8}};
    for (const Case& c : cases) {
        KLabel label(nullptr, "IN1\nIN2\nIN3");
        label.style().set_text_font(16).set_text_color(0xFFFF).set_text_line_space(c.space).set_bg_color(0).set_bg_opa(
            255);
        const QImage img = render(label, "label_line_space");
        EXPECT_EQ(label.height(), c.height) << c.space;
        // Rows are scanned downwards, so this ends as the lowest lit row, or stays -1 when nothing
        // is drawn.
        int last_row = -1;
        for (int y = 0; y < img.height(); ++y) {
            for (int x = 0; x < img.width(); ++x) {
                if (img.pixelColor(x, y).lightness() > 128) last_row = y;
            }
        }
        EXPECT_GT(last_row, 2 * (fm.height() + c.space)) << c.space;  // the third line sits below two pitches
    }
}

// A picture recoloured by its style: fully, partly, and only while pressed.
TEST(KitRender, PicturesTakeTheRecolourOfTheirState) {
    QImage src(4, 4, QImage::Format_ARGB32);
    src.fill(QColor(0, 0, 255, 255));
    src.setPixelColor(0, 0, QColor(0, 0, 0, 0));
    const QImage full = kit_recolor(src, 0xF800);
    EXPECT_EQ(full.pixelColor(1, 1), QColor(255, 0, 0));
    EXPECT_EQ(full.pixelColor(0, 0).alpha(), 0);  // alpha kept
    // 128 / 255 is about half: red rises to about 128 and blue falls to about 127.
    const QColor half = kit_recolor(src, 0xF800, 128).pixelColor(1, 1);
    EXPECT_NEAR(half.red(), 128, 2);
    EXPECT_NEAR(half.blue(), 127, 2);
    EXPECT_EQ(kit_recolor(src, 0xF800, 0).pixelColor(1, 1), QColor(0, 0, 255));

    // The reader ignores the path and returns a blue square, so no file is needed. It is set
    // outside the widget, so it must be in place before the image is created and is reset at the
    // end to keep it from later tests.
    kit_set_picture_reader([](const QString&) {
        QImage blue(8, 8, QImage::Format_ARGB32);
        blue.fill(QColor(0, 0, 255));
        return blue;
    });
    WdgImage* image = wdg_image_create(nullptr, "0:res/any.png");
    // A press passes over an object that is not clickable, and the Pressed style would then never
    // apply.
    image->set_clickable(true);
    image->style(KState::Pressed).set_img_recolor(0x2DBE).set_img_recolor_opa(255);
    EXPECT_EQ(render(*image, "image_plain").pixelColor(4, 4), QColor(0, 0, 255));
    pointer_press(image, {4, 4});
    EXPECT_EQ(render(*image, "image_pressed").pixelColor(4, 4), lv_color(0x2DBE));
    pointer_release(image, {4, 4});
    EXPECT_EQ(render(*image, "image_plain").pixelColor(4, 4), QColor(0, 0, 255));
    // Created without a parent, the image has no other owner to delete it.
    delete image;
    kit_set_picture_reader(nullptr);
}

// The container look's scrollbar shows while the children overflow.
TEST(KitRender, ScrollbarWhenChildrenOverflow) {
    KObject list;
    wdg_container_look(&list);
    list.set_size(120, 100);
    list.set_flex(KFLEX_COLUMN, KFLEX_START, KFLEX_START, KFLEX_START, 0);
    // Five rows of 30 px need 150 px in a list 100 px high, which makes the scrollbar appear.
    for (int i = 0; i < 5; ++i) {
        auto* row = new KObject(&list);
        row->set_size(40, 30);
    }
    QImage img = render(list, "scrollbar");
    // x = 112 falls on the bar; x = 108, four pixels further in, must still be plain background.
    const QColor bar = img.pixelColor(120 - 6 - 2, 10);
    EXPECT_LT(bar.red(), 250);  // grey over white
    EXPECT_TRUE(near(img.pixelColor(120 - 6 - 6, 10), lv_color(0xFFFF), 0));
}

// What a top-level widget's backing store holds after a repaint: the path
// the window takes (a widget's render() does not clip what it paints).
QImage repainted(QWidget& w) {
    w.show();
    while (!w.windowHandle()->isExposed()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    kobject_update_layout(&w);
    // repaint() paints before it returns, while update() would only queue the work and the copy
    // below could miss it.
    w.repaint();
    // The copy is needed because the backing store belongs to the window and is painted over by
    // the next repaint. The cast relies on a raster window, whose store is a QImage.
    return static_cast<QImage*>(w.backingStore()->paintDevice())->copy();
}

// A square opaque body hides what lies under it, so the parent is left out
// there; once the body's state makes it translucent or rounded, the parent
// shows through again.
TEST(KitRender, ParentShowsThroughABodyThatStopsBeingOpaque) {
    struct Case {
        const char* name;
        void (*checked_look)(KStyle&);
        QPoint probe;  // in the child
    };
    // A radius of 12 uncovers only the corners, so that case probes (0, 0); the other two change
    // the whole body and probe its middle.
    const Case cases[] = {
        {"translucent", [](KStyle& s) { s.set_bg_opa(0); }, {20, 20}},
        {"faded", [](KStyle& s) { s.set_opa(0); }, {20, 20}},
        {"rounded", [](KStyle& s) { s.set_radius(12); }, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        KObject parent;
        parent.set_size(60, 60);
        parent.style().set_bg_opa(255).set_bg_color(0xF800);
        auto* child = new KObject(&parent);
        child->set_size(40, 40);
        child->set_pos(10, 10);
        child->style().set_bg_opa(255).set_bg_color(0x001F);
        c.checked_look(child->style(KState::Checked));
        // The child sits at (10, 10) in the parent, so probe (20, 20) is read at (30, 30) of the
        // parent's picture.
        const QPoint at = c.probe + QPoint(10, 10);
        // The first repaint must happen while the child is still opaque: the second then shows
        // that the change of state brings the parent back.
        EXPECT_TRUE(near(repainted(parent).pixelColor(at), lv_color(0x001F), 0));
        child->set_checked(true);
        EXPECT_TRUE(near(repainted(parent).pixelColor(at), lv_color(0xF800), 0));
    }
}

}  // namespace
