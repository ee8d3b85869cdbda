/*
 * Draws the meter into an image and reads single pixels back to check the colour zones, the lit
 * height and the clamping of levels and ranges. In the fixture make() has to come first, since
 * render() and the setters work on the meter it creates. Two tests also show the widget, run the
 * event loop and watch its paint events through a filter, to check when and where a new level
 * repaints.
 */
#include <gtest/gtest.h>
#include <QApplication>
#include <QImage>
#include <QPaintEvent>
#include <QPainter>

#include "ui/kit/kobject.h"
#include "ui/widgets/wdg_meter.h"

namespace {

class MeterTest : public testing::Test {
protected:
    void TearDown() override { delete meter; }

    void make(int height) {
        meter = wdg_meter_create(nullptr);
        meter->set_size(8, height);
        kobject_update_layout(meter);
    }
    // The meter drawn on white; a row's colour is read in the middle.
    QImage render() const {
        QImage img(meter->size(), QImage::Format_RGB32);
        // White marks what the meter leaves unpainted: its own unlit rows are black, so the two
        // can be told apart.
        img.fill(Qt::white);
        QPainter p(&img);
        meter->paint(p);
        return img;
    }

    WdgMeter* meter = nullptr;
};

// The 16-bit colour constant a pixel shows.
uint16_t rgb565(QRgb c) { return uint16_t((qRed(c) >> 3) << 11 | (qGreen(c) >> 2) << 5 | qBlue(c) >> 3); }

// Counts the paint events a widget receives and joins what they repaint.
class PaintCounter : public QObject {
public:
    int paints = 0;
    // Bounding rectangle of the repainted areas; joining onto an empty QRect gives the other one,
    // so setting it to QRect() starts afresh.
    QRect painted;
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) {
            ++paints;
            painted |= static_cast<QPaintEvent*>(e)->rect();
        }
        // False passes the event on, so the widget still paints itself.
        return false;
    }
};

}  // namespace

TEST_F(MeterTest, TwelveRowsLightSevenGreenFourYellowOneRed) {
    make(12);
    ASSERT_EQ(meter->height(), 12);
    wdg_meter_set_level(meter, 120);
    const QImage img = render();
    auto row = [&](int y) { return rgb565(img.pixel(4, y)); };
    EXPECT_EQ(row(0), 0xD0A2);
    EXPECT_EQ(row(1), 0xBD20);  // no band: the red zone is one row
    EXPECT_EQ(row(2), 0xBD20);
    for (int y = 7; y < 12; ++y) EXPECT_EQ(row(y), 0x0406) << "row " << y;
    for (int y = 3; y <= 6; ++y) {  // the yellow-to-green band, two rows either side of row 5
        EXPECT_NE(row(y), 0xBD20) << "row " << y;
        EXPECT_NE(row(y), 0x0406) << "row " << y;
    }
}

TEST_F(MeterTest, LitFromTheBottomUpToTheLevel) {
    make(100);
    const QRgb black = qRgb(0, 0, 0);
    struct Case {
        int level;
        int first_lit;
    };
    // The lit height is level * 100 / 120 rows from the bottom: 60 gives 50 rows, so row 50 is the
    // first lit one. Levels outside 0 to 120 are clamped, and 100, one past the last row, stands
    // for nothing lit.
    const Case cases[] = {{0, 100}, {-30, 100}, {60, 50}, {120, 0}, {500, 0}};
    for (const Case& c : cases) {
        wdg_meter_set_level(meter, c.level);
        const QImage img = render();
        if (c.first_lit > 0) EXPECT_EQ(img.pixel(4, c.first_lit - 1), black) << "level " << c.level;
        if (c.first_lit < 100) EXPECT_NE(img.pixel(4, c.first_lit), black) << "level " << c.level;
        EXPECT_EQ(rgb565(img.pixel(4, 99)), c.first_lit < 100 ? 0x0406 : 0x0000) << "level " << c.level;
    }
    EXPECT_EQ(wdg_meter_get_level(meter), 120);
}

TEST_F(MeterTest, RangeKeepsTheLevelWithinIt) {
    make(100);
    wdg_meter_set_level(meter, 100);
    // Accepting 0 to 0 would pull the level down to 0; a maximum has to lie above the minimum.
    wdg_meter_set_range(meter, 0, 0);  // ignored
    wdg_meter_set_range(meter, 10, 5);
    EXPECT_EQ(wdg_meter_get_level(meter), 100);
    wdg_meter_set_range(meter, 0, 60);
    EXPECT_EQ(wdg_meter_get_level(meter), 60);
    wdg_meter_set_level(meter, -4);
    EXPECT_EQ(wdg_meter_get_level(meter), 0);
}

TEST_F(MeterTest, TooSmallForThreeZonesDrawsNothing) {
    make(2);
    wdg_meter_set_level(meter, 120);
    const QImage img = render();
    for (int y = 0; y < img.height(); ++y) EXPECT_EQ(img.pixel(4, y), qRgb(255, 255, 255)) << "row " << y;
}

TEST_F(MeterTest, RepaintsOnlyWhenTheLevelChanges) {
    make(100);
    meter->show();
    PaintCounter counter;
    meter->installEventFilter(&counter);
    // Takes the paints caused by showing the widget, so that the count below covers level changes
    // alone.
    QApplication::processEvents();
    counter.paints = 0;

    wdg_meter_set_level(meter, 0);
    QApplication::processEvents();
    EXPECT_EQ(counter.paints, 0);
    wdg_meter_set_level(meter, 80);
    QApplication::processEvents();
    EXPECT_EQ(counter.paints, 1);
    wdg_meter_set_level(meter, 80);
    wdg_meter_set_level(meter, 300);  // clamped to the 120 it shows after this
    wdg_meter_set_level(meter, 120);
    QApplication::processEvents();
    EXPECT_EQ(counter.paints, 2);
}

// A new level repaints the rows between the old and the new level, and the
// meter covers what lies under it.
TEST(MeterRepaint, OnlyTheChangedRowsAndNothingUnderneath) {
    KObject parent;
    parent.set_size(40, 120);
    WdgMeter* meter = wdg_meter_create(&parent);
    meter->set_size(8, 100);
    kobject_update_layout(&parent);
    parent.show();
    PaintCounter under, rows;
    // Qt also repaints the parent beneath a child that is not opaque; this counter would see it.
    parent.installEventFilter(&under);
    meter->installEventFilter(&rows);
    QApplication::processEvents();
    struct Step {
        int level;
        QRect painted;
    };
    // Level 60 lights 50 of 100 rows, 90 lights 75 and 30 lights 25, so the top lit row goes 50,
    // 25, 75. Each rectangle spans the rows between two tops, which makes the steps depend on
    // their order.
    const Step steps[] = {
        {60, {0, 50, 8, 50}},  // rows 50 to 99 lit
        {90, {0, 25, 8, 25}},
        {30, {0, 25, 8, 50}},  // falling back: the rows going dark
    };
    for (const Step& s : steps) {
        under.paints = 0;
        rows.painted = QRect();
        wdg_meter_set_level(meter, s.level);
        QApplication::processEvents();
        EXPECT_EQ(rows.painted, s.painted) << "level " << s.level;
        EXPECT_EQ(under.paints, 0) << "level " << s.level;
    }
}
