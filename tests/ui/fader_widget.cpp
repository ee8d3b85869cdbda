/*
 * Checks a vertical fader: where the knob sits for a value, what a drag does to the value, and
 * which pixels a change repaints. The fixture builds one fader on the default law and counts its
 * change signals, which come from drags and not from values set by call. Tests press and move the
 * knob through pointer helpers, or render the widget into an image and count pixels. A value set
 * while the knob is held waits until the drag ends.
 */
#include <gtest/gtest.h>
#include <QApplication>
#include <QImage>
#include <QPaintEvent>
#include <QPainter>

#include "tests/ui/source_res.h"
#include "tests/ui/util_pointer.h"
#include "ui/kit/kobject.h"
#include "ui/kit/lv_color.h"
#include "ui/widgets/wdg_fader.h"
#include "values/fader_law.h"

namespace {

QImage no_picture(const QString&) { return QImage(); }

// A strip-sized fader as the screens set it up: box style, padding 2 at the ends.
class FaderTest : public testing::Test {
protected:
    void SetUp() override {
        // The reader is not tied to a widget, so it is set before the fader is created, and
        // TearDown clears it after the fader is gone. Left in place it would carry over into later
        // tests.
        kit_set_picture_reader(read_source_res);
        fader = wdg_fader_create(nullptr);
        fader->style().set_pad_all(0).set_pad_top(2).set_pad_bottom(2).set_border_width(0).set_radius(0);
        fader->set_size(100, 300);
        kobject_update_layout(fader);
        // A null table selects the default law, mode 0, which runs from -120 to 10 dB.
        wdg_fader_set_table(fader, nullptr, 0);
        QObject::connect(fader, &KObject::valueChanged, [this] { ++changes; });
    }
    void TearDown() override {
        delete fader;
        kit_set_picture_reader(nullptr);
    }

    // Not the same as the centre of the rectangle: for a knob 60 rows high QRect::center() gives
    // top + 29, while the knob's place on the travel is top + 30.
    int knob_y() const {
        const QRect k = fader->knob_rect();
        return k.top() + k.height() / 2;
    }
    // Positions count upwards and rows downwards. On a travel from 268 to 32, position 533 of 1000
    // lies at about 268 - 236 * 0.533 = 142, the row of -10 dB.
    int y_at(int position) const {
        const FaderLayout& l = fader->layout();
        return fader_y_of_position(l.travel_top, l.travel_bottom, position);
    }
    void press_knob() { pointer_press(fader, fader->knob_rect().center()); }
    void drag(int y) { pointer_move(fader, QPoint(fader->knob_rect().center().x(), y)); }
    void release() { pointer_release(fader, fader->knob_rect().center()); }

    WdgFader* fader = nullptr;
    int changes = 0;
};

// The white ground matters, because label_pixels() counts whatever is not white.
QImage render(WdgFader* fader) {
    QImage img(fader->size(), QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::white);
    QPainter p(&img);
    fader->paint(p);
    return img;
}

// Where the labels end: left of the scale's left ticks.
int labels_end(WdgFader* fader) {
    // Works leftwards from the track over the tick gap, the tick and the label gap. label_pixels()
    // counts the columns before the result, tick_pixels() those from it onwards.
    const FaderLayout& l = fader->layout();
    return l.track_x1 - l.tick_gap - fader->tick_len - fader->label_gap;
}

int label_pixels(WdgFader* fader) {
    const QImage img = render(fader);
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < labels_end(fader); ++x) n += img.pixel(x, y) != qRgb(255, 255, 255);
    return n;
}

// Counts the tick colour in a single row. A row with a full mark gives 2 * tick_len, one tick on
// each side of the track, provided the knob is clear of that row.
int tick_pixels(WdgFader* fader, int y) {
    const QImage img = render(fader);
    int n = 0;
    for (int x = labels_end(fader); x < img.width(); ++x) n += img.pixel(x, y) == lv_color(0xB5B6).rgb();
    return n;
}

}  // namespace

TEST_F(FaderTest, KnobSitsOnTheLawWithinTheTravel) {
    const FaderLayout& l = fader->layout();
    ASSERT_EQ(fader->knob_rect().size(), QSize(40, 60));
    // The travel is shortened by the padding and half the knob: 2 + 30 = 32 at the top, and 300 -
    // 2 - 30 = 268 at the bottom.
    EXPECT_EQ(l.travel_top, 32);
    EXPECT_EQ(l.travel_bottom, 268);
    struct Case {
        float db;
        int y;
    };
    // A value beyond the law is held at its end, so -200 shares row 268 with -120.
    const Case cases[] = {{-120.0f, 268}, {-200.0f, 268}, {10.0f, 32}, {0.0f, 79}, {-10.0f, 142}};
    for (const Case& c : cases) {
        wdg_fader_set_value(fader, c.db);
        EXPECT_EQ(knob_y(), c.y) << c.db << " dB";
    }
    wdg_fader_set_value(fader, -120.0f);  // the knob's top and bottom stay within the padding
    // Centred on 268, the 60 rows of the knob run from 238 to 297, the last row above the padding.
    EXPECT_EQ(fader->knob_rect().bottom(), 297);
    wdg_fader_set_value(fader, 10.0f);
    EXPECT_EQ(fader->knob_rect().top(), 2);
    EXPECT_EQ(changes, 0);
}

TEST_F(FaderTest, DragFollowsTheFingerAndClampsAtTheEnds) {
    wdg_fader_set_value(fader, 0.0f);
    press_knob();
    ASSERT_TRUE(fader->is_dragging());
    drag(y_at(533));
    EXPECT_EQ(knob_y(), y_at(533));  // the knob centre follows the finger
    // The finger can only choose whole rows, so the dragged value comes out near -10 and not
    // exactly on it; the integer getter rounds it.
    EXPECT_NEAR(wdg_fader_get_value(fader), -10.0f, 0.5f);
    EXPECT_EQ(wdg_fader_get_int(fader), -10);
    drag(-50);
    EXPECT_EQ(wdg_fader_get_value(fader), 10.0f);
    drag(400);
    EXPECT_EQ(wdg_fader_get_value(fader), -120.0f);
    EXPECT_EQ(knob_y(), fader->layout().travel_bottom);
    EXPECT_EQ(changes, 3);
    release();
    EXPECT_FALSE(fader->is_dragging());
    EXPECT_TRUE(fader->is_scrollable());
    EXPECT_TRUE(fader->scroll_chains());
}

TEST_F(FaderTest, OneEventPerNewPoint) {
    wdg_fader_set_value(fader, 0.0f);
    press_knob();
    // Both flags go off while the knob is held and come back at the release, so that the same
    // movement is not taken for a scroll as well.
    EXPECT_FALSE(fader->is_scrollable());
    EXPECT_FALSE(fader->scroll_chains());
    drag(100);
    drag(100);  // the same point again
    EXPECT_EQ(changes, 1);
    drag(-20);
    drag(-40);  // a new point, but past the top all the same: no new value
    EXPECT_EQ(changes, 2);
    release();
}

TEST_F(FaderTest, PressOutsideTheKnobDoesNotGrabIt) {
    wdg_fader_set_value(fader, 0.0f);
    const int before = knob_y();
    // At 0 dB the knob covers rows 49 to 108, so a press at 280 misses it and the move that
    // follows has no drag to act on.
    pointer_press(fader, QPoint(fader->knob_rect().center().x(), 280));
    EXPECT_FALSE(fader->is_dragging());
    pointer_move(fader, QPoint(fader->knob_rect().center().x(), 250));
    pointer_release(fader, QPoint(fader->knob_rect().center().x(), 250));
    EXPECT_EQ(knob_y(), before);
    EXPECT_EQ(changes, 0);
}

TEST_F(FaderTest, ValuesArrivingDuringADragWaitForTheRelease) {
    wdg_fader_set_value(fader, 0.0f);
    press_knob();
    drag(y_at(533));
    const int held = knob_y();
    // Only the latest waiting value is kept: 5 is replaced by -20 before the release applies it.
    wdg_fader_set_value(fader, 5.0f);
    wdg_fader_set_value(fader, -20.0f);
    EXPECT_EQ(knob_y(), held);
    EXPECT_NEAR(wdg_fader_get_value(fader), -10.0f, 0.5f);
    release();
    EXPECT_EQ(wdg_fader_get_value(fader), -20.0f);
    EXPECT_EQ(knob_y(), y_at(433));
}

// Hidden under the finger (a page change while held), the fader lets go:
// the value that waited shows, and later values move the knob at once.
TEST_F(FaderTest, HidingWhileHeldEndsTheDrag) {
    // Shown first, because Qt sends a hide event only to a widget that was visible.
    fader->show();
    press_knob();
    drag(y_at(533));
    wdg_fader_set_value(fader, 5.0f);
    fader->hide();
    EXPECT_FALSE(fader->is_dragging());
    EXPECT_EQ(wdg_fader_get_value(fader), 5.0f);
    wdg_fader_set_value(fader, -20.0f);
    EXPECT_EQ(knob_y(), y_at(433));
}

TEST_F(FaderTest, LinearModeStaysWithinItsRange) {
    // Setting a range switches from the law to linear mode, 1; setting a table at the end of the
    // test switches back to 0.
    wdg_fader_set_range(fader, 0, 100);
    ASSERT_EQ(wdg_fader_get_mode(fader), 1);
    wdg_fader_set_value(fader, 150.4f);
    EXPECT_EQ(wdg_fader_get_int(fader), 100);
    EXPECT_EQ(wdg_fader_get_value(fader), 100.0f);
    // An empty or reversed range leaves 0 to 100 in force. Had 50 to 50 been taken, 25.6 could not
    // come out as 26 below.
    wdg_fader_set_range(fader, 50, 50);  // ignored
    wdg_fader_set_range(fader, 60, 10);
    wdg_fader_set_value(fader, 25.6f);
    EXPECT_EQ(wdg_fader_get_int(fader), 26);

    press_knob();
    drag(y_at(500));
    EXPECT_EQ(wdg_fader_get_int(fader), 50);
    drag(-100);
    EXPECT_EQ(wdg_fader_get_int(fader), 100);
    drag(500);
    EXPECT_EQ(wdg_fader_get_int(fader), 0);
    release();
    EXPECT_EQ(changes, 3);

    wdg_fader_set_range(fader, 20, 40);  // the value is clamped into the new range
    EXPECT_EQ(wdg_fader_get_int(fader), 20);
    wdg_fader_set_table(fader, nullptr, 0);
    EXPECT_EQ(wdg_fader_get_mode(fader), 0);
}

TEST_F(FaderTest, UnreadableKnobPictureGivesThePlainKnob) {
    // This reader returns a null image for any name, so the fader falls back to a plain knob of
    // the same 40 by 60 size.
    kit_set_picture_reader(no_picture);
    wdg_fader_set_knob(fader, "0:res/common/missing.png");
    wdg_fader_set_value(fader, 0.0f);
    const QRect knob = fader->knob_rect();
    EXPECT_EQ(knob.size(), QSize(40, 60));
    EXPECT_EQ(render(fader).pixel(knob.center() + QPoint(10, 0)), lv_color(0x4D6A).rgb());
}

TEST_F(FaderTest, LabelsOnlyOnTheDefaultLaw) {
    const float other[] = {0.0f, 1.0f, 2.0f};
    const int mark_y = y_at(116);  // the -50 mark, clear of the knob at the top
    wdg_fader_set_value(fader, 10.0f);
    EXPECT_GT(label_pixels(fader), 0);
    EXPECT_EQ(tick_pixels(fader, mark_y), 2 * fader->tick_len);

    fader->show_labels = false;
    EXPECT_EQ(label_pixels(fader), 0);
    fader->show_labels = true;

    wdg_fader_set_table(fader, other, 3);
    // 2 is the last entry of the new table, so the knob goes to the top again and stays clear of
    // the mark's row.
    wdg_fader_set_value(fader, 2.0f);
    EXPECT_EQ(label_pixels(fader), 0);
    EXPECT_EQ(tick_pixels(fader, mark_y), 2 * fader->tick_len);

    wdg_fader_set_range(fader, 0, 100);
    wdg_fader_set_value(fader, 100.0f);
    EXPECT_EQ(label_pixels(fader), 0);
    EXPECT_EQ(tick_pixels(fader, mark_y), 2 * fader->tick_len);
}

// A new value repaints only the band the knob crosses, and painting that band
// over the old picture gives the picture of the new value.
TEST_F(FaderTest, ANewValueRepaintsOnlyTheBandTheKnobCrosses) {
    struct Painted : QObject {
        QRect rect;
        // Unites the rectangles, since a repaint may arrive in more than one event, and returns
        // false so that the fader still paints.
        bool eventFilter(QObject*, QEvent* e) override {
            if (e->type() == QEvent::Paint) rect |= static_cast<QPaintEvent*>(e)->rect();
            return false;
        }
    } painted;
    wdg_fader_set_value(fader, -20.0f);
    fader->show();
    // Lets the first full paint pass before the filter is installed, so that it is not counted.
    QApplication::processEvents();
    fader->installEventFilter(&painted);
    const float steps[] = {-18.0f, -40.0f, 6.0f};
    for (float db : steps) {
        const QRect was = fader->knob_rect();
        // Taken before the value changes, as the old picture on which only the band is painted
        // again. Rendering calls paint() directly and sends no paint event.
        QImage over = render(fader);
        painted.rect = QRect();
        wdg_fader_set_value(fader, db);
        QApplication::processEvents();
        const QRect now = fader->knob_rect();
        // The band spans both knob places over the full width. bottom() is the last row, hence the
        // + 1: a knob going from rows 40 to 99 to rows 60 to 119 gives 119 - 40 + 1 = 80 rows.
        EXPECT_EQ(painted.rect, QRect(0, std::min(was.top(), now.top()), fader->width(),
                                      std::max(was.bottom(), now.bottom()) - std::min(was.top(), now.top()) + 1))
            << db;
        QPainter p(&over);
        // The clip keeps paint() inside the band, so a row that had to change outside it would
        // still show the old picture and fail the comparison.
        p.setClipRect(painted.rect);
        fader->paint(p);
        p.end();
        EXPECT_EQ(over, render(fader)) << db;
    }
}
