// Routing matrix widget: size and label rules, mapping, taps and drawing.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "tests/ui/util_pointer.h"
#include "ui/kit/lv_color.h"
#include "ui/widgets/wdg_route_matrix.h"

namespace {

// The matrix has no parent, so TearDown deletes it. Its fixed size of 480 x 320 keeps the pixel
// positions the same in every test.
class MatrixView : public ::testing::Test {
protected:
    void SetUp() override {
        m = wdg_route_matrix_create(nullptr);
        m->resize(480, 320);
    }
    void TearDown() override { delete m; }

    // Asks for the grid on each call, so the point fits the size the matrix has at that moment.
    QPoint crossing(int row, int column) const {
        RouteMatrixGrid g = m->grid();
        return {g.col_x[column], g.row_y[row]};
    }
    // Paints straight into an image, so no window has to be shown. The fill is needed because a
    // new QImage has undefined pixels.
    QImage render() const {
        QImage img(m->size(), QImage::Format_ARGB32);
        img.fill(Qt::black);
        QPainter p(&img);
        m->paint(p);
        return img;
    }

    WdgRouteMatrix* m = nullptr;
};

TEST_F(MatrixView, StartsAsEightTracksOfSixteenSourcesRoutedOneToOne) {
    int rows = 0, columns = 0;
    wdg_route_matrix_get_size(m, &rows, &columns);
    EXPECT_EQ(rows, 8);
    EXPECT_EQ(columns, 16);
    for (int r = 0; r < 8; ++r) EXPECT_EQ(wdg_route_matrix_get(m, r), r);
    EXPECT_EQ(m->row_labels[0], "REC1");
    EXPECT_EQ(m->column_labels[15], "16");
}

TEST_F(MatrixView, SizeOutsideTwoToThirtyOneIsRefused) {
    // Track 0 starts on source 0; moving it to 5 makes it visible if a refused size resets the
    // mapping anyway.
    wdg_route_matrix_set(m, 0, 5);
    const int bad[][2] = {{1, 8}, {8, 32}, {32, 8}, {8, 1}};
    for (const auto& b : bad) {
        EXPECT_FALSE(wdg_route_matrix_set_size(m, b[0], b[1]));
        EXPECT_EQ(m->rows, 8);
        EXPECT_EQ(m->columns, 16);
        EXPECT_EQ(wdg_route_matrix_get(m, 0), 5);
    }
}

TEST_F(MatrixView, SetSizeResetsLabelsAndMapping) {
    wdg_route_matrix_set(m, 3, 9);
    wdg_route_matrix_set_source_label(m, 0, "L");
    ASSERT_TRUE(wdg_route_matrix_set_size(m, 16, 26));
    for (int r = 0; r < 16; ++r) EXPECT_EQ(wdg_route_matrix_get(m, r), r);
    EXPECT_EQ(m->column_labels[0], "1");
    EXPECT_EQ(m->row_labels[15], "REC16");
    // The grid follows the new size at once.
    RouteMatrixGrid g = m->grid();
    EXPECT_EQ(g.row_y[15], g.bottom);
    EXPECT_EQ(g.col_x[25], g.right);
}

TEST_F(MatrixView, SetAndGetStayInRange) {
    wdg_route_matrix_set(m, 2, 15);
    EXPECT_EQ(wdg_route_matrix_get(m, 2), 15);
    wdg_route_matrix_set(m, 2, 16);
    wdg_route_matrix_set(m, 8, 0);
    wdg_route_matrix_set(m, -1, 3);
    EXPECT_EQ(wdg_route_matrix_get(m, 2), 15);
    // A track outside the matrix reads as 0, which cannot be told apart from a track routed to
    // source 0.
    EXPECT_EQ(wdg_route_matrix_get(m, 8), 0);
    EXPECT_EQ(wdg_route_matrix_get(m, -1), 0);
    // With both arguments -1 the whole mapping goes back to one to one, so track 2 drops from 15
    // to 2. Track -1 with a real source, as above, is ignored.
    wdg_route_matrix_set(m, -1, -1);
    EXPECT_EQ(wdg_route_matrix_get(m, 2), 2);
}

TEST_F(MatrixView, SourceLabelKeepsSevenCharactersOfExistingColumns) {
    wdg_route_matrix_set_source_label(m, 3, "ABCDEFGH");
    EXPECT_EQ(m->column_labels[3], "ABCDEFG");
    wdg_route_matrix_set_source_label(m, 16, "X");
    // With 16 columns the last index is 15. The label store reaches further, and the entry behind
    // the last column keeps its default number.
    EXPECT_EQ(m->column_labels[16], "17");
}

TEST_F(MatrixView, TapRoutesTheNearestCrossingWithinHalfASpacing) {
    QPoint a = crossing(3, 5), b = crossing(4, 6);
    // One pixel short of the middle between two lines still belongs to row 3 and column 5. The
    // second tap, 3 pixels further on both axes, is past the middle and lands on row 4 and column
    // 6.
    int below_row3 = a.y() + (b.y() - a.y()) / 2 - 1;
    int right_of_col5 = a.x() + (b.x() - a.x()) / 2 - 1;
    pointer_tap(m, {right_of_col5, below_row3});
    EXPECT_EQ(wdg_route_matrix_get(m, 3), 5);
    pointer_tap(m, {right_of_col5 + 3, below_row3 + 3});
    EXPECT_EQ(wdg_route_matrix_get(m, 4), 6);
}

TEST_F(MatrixView, TapOnTheLabelsRoutesNothing) {
    // Each tap is on a line along one axis and outside the grid along the other, so a match on one
    // axis must not be enough to route.
    pointer_tap(m, {5, crossing(2, 0).y()});  // left of the grid
    pointer_tap(m, {crossing(0, 7).x(), 2});  // above the grid
    for (int r = 0; r < 8; ++r) EXPECT_EQ(wdg_route_matrix_get(m, r), r);
}

TEST_F(MatrixView, PressLightsTheLinesUnderTheFingerUntilRelease) {
    QPoint at = crossing(1, 9);
    pointer_press(m, at);
    EXPECT_EQ(m->highlighted_row, 1);
    EXPECT_EQ(m->highlighted_column, 9);
    // Dashes start at the first line, so one pixel in is always drawn.
    QImage lit = render();
    QPoint first = crossing(0, 0);
    EXPECT_EQ(lit.pixelColor(at.x(), first.y() + 1), lv_color(0xFFE0));
    EXPECT_EQ(lit.pixelColor(first.x() + 1, at.y()), lv_color(0xFFE0));
    // The neighbouring column keeps the normal line colour, so only the touched lines are lit.
    EXPECT_EQ(lit.pixelColor(crossing(0, 10).x(), first.y() + 1), lv_color(0xCE59));
    pointer_release(m, at);
    EXPECT_EQ(m->highlighted_row, -1);
    EXPECT_EQ(m->highlighted_column, -1);
    EXPECT_EQ(wdg_route_matrix_get(m, 1), 9);
}

TEST_F(MatrixView, DotsSitOnTheRoutedCrossingsInTheIndicatorColour) {
    wdg_route_matrix_set(m, 2, 12);
    QImage img = render();
    QPoint dot = crossing(2, 12);
    EXPECT_EQ(img.pixelColor(dot), lv_color(0xF800));
    // Track 2 began on source 2, so its old dot must be gone from there.
    EXPECT_NE(img.pixelColor(crossing(2, 2)), lv_color(0xF800));  // moved away
    // The dots take their colour from this style at the next paint; the routes stay as they are.
    m->indicator_style().set_bg_color(0x07E0);
    EXPECT_EQ(render().pixelColor(dot), lv_color(0x07E0));
}

}  // namespace
