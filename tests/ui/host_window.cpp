// The host window: its size and title, placement, keys and the wheel encoder.
#include <gtest/gtest.h>
#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QPainter>
#include <QWheelEvent>
#include <algorithm>
#include <cstdlib>
#include <vector>

#include "tests/ui/event_loop.h"
#include "tests/ui/kit_pointer.h"
#include "ui/kit/kobject.h"
#include "ui/kit/layers.h"
#include "ui/kit/lv_color.h"
#include "ui/platform/linux/host_window.h"
#include "ui/platform/linux/key_map.h"
#include "ui/platform/linux/native_edit.h"

namespace {

TEST(HostWindow, IsTheMixerScreenTitledKelvora) {
    HostWindow window;
    EXPECT_EQ(window.windowTitle(), "KELVORA");
    EXPECT_EQ(window.size(), QSize(1280, 800));
    EXPECT_EQ(window.display()->size(), QSize(1280, 800));
    EXPECT_NE(top_layer(), nullptr);
    EXPECT_TRUE(window.native_edit()->isHidden());
}

TEST(HostWindow, ShowsCentredWhenTheScreenHoldsItElseMaximised) {
    HostWindow fits;
    fits.show_fitting(QRect(0, 0, 1920, 1080));
    EXPECT_FALSE(fits.isMaximized());
    // Centred up to the frame the platform adds once the window is shown.
    EXPECT_LE((fits.geometry().center() - QRect(0, 0, 1920, 1080).center()).manhattanLength(), 8);

    HostWindow small;
    small.show_fitting(QRect(0, 0, 1366, 768));
    EXPECT_TRUE(small.isMaximized());
}

TEST(HostWindowScale, TheDisplayFillsAnyWindowWithItsAspectKept) {
    struct Case {
        QSize window;
        double scale;
        QPoint origin;  // where the display's top left lands
    } cases[] = {
        {{1280, 800}, 1.0, {0, 0}},
        {{1300, 800}, 1.0, {10, 0}},        // a little wider: narrow bars, no scaling
        {{1920, 1080}, 1.35, {96, 0}},      // wider: bars left and right
        {{1920, 1200}, 1.5, {0, 0}},        // the same aspect
        {{1000, 1000}, 0.78125, {0, 187}},  // taller: bars above and below
    };
    HostWindow window;
    ASSERT_TRUE(kit_show(window));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.window.width());
        window.resize(c.window);
        ASSERT_TRUE(run_until([&] { return window.size() == c.window; }, 1000));
        EXPECT_DOUBLE_EQ(window.display_scale(), c.scale);
        EXPECT_LE((window.from_display(QPoint(0, 0)) - c.origin).manhattanLength(), 1);
        const QPoint end = window.from_display(QPoint(1280, 800));
        EXPECT_LE(std::abs(end.x() - (c.origin.x() + int(1280 * c.scale))), 1);
        EXPECT_LE(std::abs(end.y() - (c.origin.y() + int(800 * c.scale))), 1);
        EXPECT_EQ(window.display()->size(), QSize(1280, 800));  // the layout still sees the mixer's screen
        const QImage shot = window.grab().toImage();
        if (c.origin != QPoint(0, 0)) EXPECT_EQ(shot.pixelColor(c.origin / 2), lv_color(0x1209));  // a bar
        // With no screen on it the display shows the same colour, not what the window held.
        EXPECT_EQ(shot.pixelColor(window.from_display({640, 400})), lv_color(0x1209));
    }
}

// Paints nothing; counts its paint events.
class PaintCount : public QWidget {
public:
    PaintCount(QWidget* parent, QRect at) : QWidget(parent) {
        setGeometry(at);
        show();
    }
    int paints = 0;

protected:
    void paintEvent(QPaintEvent*) override { ++paints; }
};

// Scaled too: the two changes in opposite corners leave the middle alone, also
// on a window bigger than Qt's picture cache holds by default.
TEST(HostWindowScale, ChangesRepaintOnlyTheirOwnRectanglesAtAnyScale) {
    HostWindow window;
    PaintCount top_left(window.display(), {0, 0, 20, 20});
    PaintCount middle(window.display(), {630, 390, 20, 20});
    PaintCount bottom_right(window.display(), {1260, 780, 20, 20});
    ASSERT_TRUE(kit_show(window));
    for (QSize size : {QSize(1920, 1080), QSize(2560, 1600), QSize(1280, 800)}) {
        SCOPED_TRACE(size.width());
        const int before = middle.paints;
        window.resize(size);  // the whole display is drawn again at its new size
        ASSERT_TRUE(run_until([&] { return window.size() == size && middle.paints > before; }, 1000));
        settle_posted_events();  // a scaled display is drawn once more as the view takes its size
        for (int round = 0; round < 2; ++round) {
            const int middle_paints = middle.paints, corner_paints = bottom_right.paints;
            top_left.update();
            bottom_right.update();
            ASSERT_TRUE(run_until([&] { return bottom_right.paints > corner_paints; }, 1000));
            EXPECT_EQ(middle.paints, middle_paints) << "round " << round;
        }
    }
}

// The most any channel of two pictures of the same size differs by.
int most_difference(const QImage& a, const QImage& b) {
    int most = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            most = std::max({most, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                             std::abs(qBlue(p) - qBlue(q))});
        }
    return most;
}

// The display drawn straight onto a picture of the window at the window's scale.
QImage drawn_at_scale(HostWindow& window) {
    QImage shot(window.size(), QImage::Format_ARGB32_Premultiplied);
    shot.fill(lv_color(0x1209));
    QPainter p(&shot);
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    p.translate(window.from_display(QPoint(0, 0)));
    p.scale(window.display_scale(), window.display_scale());
    window.display()->render(&p, QPoint(), QRegion(), QWidget::DrawChildren);
    return shot;
}

// Rounded bodies and texts on edges that fall between window pixels: after
// two of them change, the scaled window shows what drawing the whole display
// at its scale shows, with no seam where the redrawn part ends and nothing
// stale. The sizes put the display on whole window pixels.
TEST(HostWindowScale, ChangesDrawnAloneLookAsTheWholeDisplayDrawn) {
    HostWindow window;
    auto* panel = new KObject(window.display());
    panel->set_size(1280, 800);
    panel->style().set_bg_color(0x2104).set_bg_opa(255).set_border_width(0);
    std::vector<KObject*> bodies;
    std::vector<KLabel*> labels;
    for (int k = 0; k < 6; ++k) {
        auto* body = new KObject(panel);
        body->set_size(83, 41);
        body->set_pos(101 + 197 * k, 57 + 113 * k);
        body->style().set_bg_color(0x4a69).set_bg_opa(255).set_radius(9).set_border_width(3).set_border_color(0xffe0);
        bodies.push_back(body);
        labels.push_back(new KLabel(panel, QString("-%1.7dB").arg(k)));
        labels.back()->set_pos(97 + 197 * k, 103 + 113 * k);
    }
    ASSERT_TRUE(kit_show(window));
    int round = 0;
    for (QSize size : {QSize(1920, 1080), QSize(1000, 625), QSize(1600, 1000), QSize(2560, 1600)}) {
        SCOPED_TRACE(size.width());
        window.resize(size);
        ASSERT_TRUE(run_until([&] { return window.size() == size; }, 1000));
        kobject_update_layout(window.display());
        settle_posted_events();
        bodies[1 + round % 4]->style().set_bg_color(round % 2 ? 0x07e0 : 0xf800);
        labels[4 - round % 4]->set_text(QString("+%1.0dB").arg(10 - round));
        ++round;
        kobject_update_layout(window.display());
        settle_posted_events();
        const QImage shown = window.grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        const QImage whole = drawn_at_scale(window);
        ASSERT_EQ(shown.size(), whole.size());
        EXPECT_LE(most_difference(shown, whole), 16);
    }
}

TEST(HostWindowScale, TheNativeFieldKeepsTheKeyboardAcrossScales) {
    HostWindow window;
    ASSERT_TRUE(kit_show(window));
    NativeEdit* edit = window.native_edit();
    edit->show_at(100, 200, 300, 40, "x");
    for (QSize size : {QSize(1920, 1080), QSize(1280, 800)}) {
        window.resize(size);
        ASSERT_TRUE(run_until([&] { return window.size() == size; }, 1000));
        EXPECT_TRUE(edit->isVisible());
        EXPECT_EQ(window.display()->focusWidget(), edit) << size.width();
    }
}

TEST(HostWindowScale, PointerEventsLandOnTheControlUnderThemAtAnyScale) {
    HostWindow window;
    auto* button = new KObject(window.display());
    button->set_size(100, 50);
    button->set_pos(1000, 700);
    new KLabel(button, "label");  // presses on it pass to the button
    int clicks = 0;
    QObject::connect(button, &KObject::shortClicked, [&clicks] { ++clicks; });
    ASSERT_TRUE(kit_show(window));
    for (QSize size : {QSize(1920, 1080), QSize(900, 800), QSize(1280, 800)}) {
        SCOPED_TRACE(size.width());
        window.resize(size);
        ASSERT_TRUE(run_until([&] { return window.size() == size; }, 1000));
        kobject_update_layout(window.display());
        clicks = 0;
        KitPointer pointer(window);
        pointer.click(window.from_display(QPoint(1050, 725)));
        EXPECT_EQ(clicks, 1);
        pointer.click(window.from_display(QPoint(1050, 690)));  // just above it
        pointer.click(window.from_display(QPoint(990, 725)));   // just left of it
        EXPECT_EQ(clicks, 1);
        // The native field lies on the display and scales with it.
        NativeEdit* edit = window.native_edit();
        edit->show_at(100, 200, 300, 40, "x");
        EXPECT_EQ(edit->parentWidget(), window.display());
        edit->hide();
    }
}

TEST(HostWindowScale, DragScrollingFollowsTheFingerAtAnyScale) {
    HostWindow window;
    auto* list = new KObject(window.display());
    list->set_size(400, 300);
    list->set_pos(400, 200);
    auto* content = new KObject(list);
    content->set_size(400, 2000);
    ASSERT_TRUE(kit_show(window));
    window.resize(1920, 1080);  // 1.35 display pixels a window pixel
    ASSERT_TRUE(run_until([&] { return window.size() == QSize(1920, 1080); }, 1000));
    kobject_update_layout(window.display());
    // Pressed, 20 display pixels to start the scroll, then 100 more.
    KitPointer pointer(window);
    const QPoint at = window.from_display(QPoint(600, 450));
    pointer.press(at);
    pointer.move(window.from_display(QPoint(600, 430)));
    pointer.move(window.from_display(QPoint(600, 330)));
    pointer.release(window.from_display(QPoint(600, 330)));
    EXPECT_NEAR(list->scroll_offset().y(), 100, 1);
}

TEST(KeyMap, NavigationEditingAndLetterKeys) {
    struct Case {
        int qt_key;
        bool shift;
        uint32_t lv;
    };
    const Case cases[] = {
        {Qt::Key_Backspace, false, 8},
        {Qt::Key_Escape, false, 27},
        {Qt::Key_Return, false, 10},
        {Qt::Key_Enter, false, 10},
        {Qt::Key_PageUp, false, 11},
        {Qt::Key_PageDown, false, 9},
        {Qt::Key_End, false, 3},
        {Qt::Key_Home, false, 2},
        {Qt::Key_Left, false, 20},
        {Qt::Key_Up, false, 17},
        {Qt::Key_Right, false, 19},
        {Qt::Key_Down, false, 18},
        {Qt::Key_Delete, false, 127},
        {Qt::Key_Tab, false, 9},
        {Qt::Key_Tab, true, 11},
        {Qt::Key_Backtab, true, 11},
        {Qt::Key_A, false, 'a'},
        {Qt::Key_Z, true, 'z'},
        {Qt::Key_0, false, '0'},
        {Qt::Key_Period, false, '.'},
        {Qt::Key_Space, false, ' '},
        // Modifiers and function keys mean nothing to the screens.
        {Qt::Key_Control, false, 0},
        {Qt::Key_Shift, true, 0},
        {Qt::Key_Alt, false, 0},
        {Qt::Key_F1, false, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(key_map_to_lv(c.qt_key, c.shift), c.lv) << "Qt key 0x" << std::hex << c.qt_key;
    }
}

class HostWindowInput : public testing::Test {
protected:
    HostWindowInput() {
        QObject::connect(&window_, &HostWindow::key_pressed, [this](uint32_t k) { keys_.push_back(k); });
        QObject::connect(&window_, &HostWindow::encoder_turned, [this](int s) { steps_.push_back(s); });
    }
    void key(int qt_key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QKeyEvent event(QEvent::KeyPress, qt_key, modifiers);
        QApplication::sendEvent(&window_, &event);
    }
    void wheel(int delta) {
        QWheelEvent event(QPointF(640, 400), QPointF(640, 400), QPoint(), QPoint(0, delta), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(&window_, &event);
    }

    HostWindow window_;
    std::vector<uint32_t> keys_;
    std::vector<int> steps_;
};

TEST_F(HostWindowInput, KeysReachTheScreensMapped) {
    key(Qt::Key_Down);
    key(Qt::Key_Control, Qt::ControlModifier);  // not delivered
    key(Qt::Key_Q, Qt::ShiftModifier);
    EXPECT_EQ(keys_, (std::vector<uint32_t>{LV_KEY_DOWN, 'q'}));
}

TEST_F(HostWindowInput, WheelNotchesAreEncoderSteps) {
    wheel(-120);  // towards the user
    wheel(240);   // two notches away
    wheel(-60);   // half notches of a smooth wheel add up
    wheel(-60);
    wheel(-30);  // a rest that stays short of a notch
    EXPECT_EQ(steps_, (std::vector<int>{1, -2, 1}));
}

}  // namespace
