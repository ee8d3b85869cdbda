/*
 * Drives two graphs, a threshold and ratio curve and an attack, hold and release envelope, and
 * compares their settings with the points they trace. A templated fixture owns the graph, lays it
 * out, shows it and counts its value changes; the two derived fixtures only choose which graph to
 * create. Tests change settings by call or by emitting the pointer signals, then read the trace,
 * the axis positions or a rendered picture.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "eq_graph_fixture.h"
#include "ui/widgets/wdg_dyn_graph.h"
#include "ui/widgets/wdg_dyn_graph_env.h"

namespace {

template <typename Graph>
class Fixture : public testing::Test {
protected:
    // Takes ownership. The counter is connected last, so signals sent while the graph is laid out
    // and shown are not counted.
    void take(Graph* graph) {
        g.reset(graph);
        kobject_update_layout(g.get());
        g->show();  // a hidden widget gets its resize events only when shown
        QObject::connect(g.get(), &KObject::valueChanged, [this] { ++changes; });
    }
    const WdgDynPlotData& d() const { return g->data(); }
    // Axis positions on the vertical axis count upwards from this edge, so the tests subtract them
    // from it to get a widget row.
    int bottom() const { return d().plot.y + d().plot.h; }
    QPoint at(int i) const { return d().trace[i].toPoint(); }
    // Emits a single move between press and release, so a drag that takes hold adds one to
    // `changes`.
    void drag(QPoint from, QPoint to) {
        emit g->pressed(from);
        emit g->pressing(to);
        emit g->released(to);
    }

    std::unique_ptr<Graph> g;
    int changes = 0;
};

class DynGraph : public Fixture<WdgDynGraph> {
protected:
    void SetUp() override { take(wdg_dyn_graph_create(nullptr, nullptr, 0, nullptr, 0)); }
};

class EnvGraph : public Fixture<WdgEnvGraph> {
protected:
    void SetUp() override { take(wdg_env_graph_create(nullptr, nullptr, 0, nullptr, 0)); }
};

}  // namespace

TEST_F(DynGraph, DefaultCurveRisesOneToOneToTheThresholdThenHalvesTheSlope) {
    EXPECT_EQ(g->size(), QSize(320, 240));
    EXPECT_EQ(d().plot.w, d().plot.h);  // square
    ASSERT_EQ(d().trace.size(), 3u);
    // (-80, -80), (-20, -20), (20, 0) on the grid lines of DYN_AXIS.
    EXPECT_NEAR(d().trace[0].x(), d().plot.x + d().x_axis[0].pos, 1);
    EXPECT_NEAR(d().trace[0].y(), bottom() - d().y_axis[0].pos, 1);
    EXPECT_NEAR(d().trace[1].x(), d().plot.x + d().x_axis[3].pos, 1);
    EXPECT_NEAR(d().trace[1].y(), bottom() - d().y_axis[3].pos, 1);
    // An input of 20 lies 40 above the threshold. At the default ratio of 2 that adds 20 to the
    // output, so the curve ends at -20 + 20 = 0.
    EXPECT_NEAR(d().trace[2].x(), d().plot.x + d().x_axis[5].pos, 1);
    EXPECT_NEAR(d().trace[2].y(), bottom() - d().y_axis[4].pos, 1);
    graph_render(*g, "dyn_default");

    wdg_dyn_graph_set_gain(g.get(), 10);
    wdg_dyn_graph_set_ratio(g.get(), 4);
    // The gain lifts the threshold point from -20 to -10, halfway between the grid lines at -20
    // and 0.
    EXPECT_NEAR(d().trace[1].y(), bottom() - (d().y_axis[3].pos + d().y_axis[4].pos) / 2.0, 1);  // (-20, -10)
    EXPECT_NEAR(d().trace[2].y(), bottom() - d().y_axis[4].pos, 1);  // 40 dB above at 4:1: (20, 0)
    graph_render(*g, "dyn_gain_ratio");
}

TEST_F(DynGraph, DraggingTheHandles) {
    drag(at(1), QPoint(0, at(1).y()));  // threshold to the left edge
    EXPECT_DOUBLE_EQ(wdg_dyn_graph_get_threshold(g.get()), -80);
    EXPECT_EQ(changes, 1);
    // Setting the threshold by call is not counted: the total of 5 below is the drag above plus
    // the four moves that follow.
    wdg_dyn_graph_set_threshold(g.get(), -20);

    // The plot's size follows the font, so the threshold point may lie between
    // two rows: `level` is the top row not above it.
    const int level = int(std::ceil(d().trace[1].y()));
    emit g->pressed(at(2));
    // At `level` or lower the finger is not above the threshold point, so the curve would run flat
    // or fall, and the ratio keeps its value of 2. One row higher the curve barely rises and the
    // ratio comes out as 20.
    emit g->pressing(QPoint(at(2).x(), level + 5));  // below the threshold point
    EXPECT_DOUBLE_EQ(wdg_dyn_graph_get_ratio(g.get()), 2);
    emit g->pressing(QPoint(at(2).x(), level));
    EXPECT_DOUBLE_EQ(wdg_dyn_graph_get_ratio(g.get()), 2);
    emit g->pressing(QPoint(at(2).x(), level - 1));  // just above
    EXPECT_DOUBLE_EQ(wdg_dyn_graph_get_ratio(g.get()), 20);
    emit g->pressing(QPoint(at(2).x(), -50));  // above the plot: steepest is 1:1
    EXPECT_DOUBLE_EQ(wdg_dyn_graph_get_ratio(g.get()), 1);
    EXPECT_EQ(changes, 5);  // every move of a drag is reported
    EXPECT_TRUE(d().update_pending);
    emit g->released(at(2));
    EXPECT_TRUE(run_until([this] { return !d().update_pending; }, 1000));
}

TEST_F(DynGraph, PassiveOrMissedPressesChangeNothing) {
    // The first drag starts in the plot's corner, away from the handles; the second starts on the
    // threshold point, but with interaction switched off.
    drag(QPoint(d().plot.x + 3, d().plot.y + 3), QPoint(0, 0));
    wdg_dyn_graph_set_interactive(g.get(), false);
    drag(at(1), QPoint(0, 0));
    EXPECT_DOUBLE_EQ(wdg_dyn_graph_get_threshold(g.get()), -20);
    EXPECT_EQ(changes, 0);
    graph_render(*g, "dyn_passive");
}

TEST_F(DynGraph, CompactDrawsGridAndCurveWithoutLabelsOrHandles) {
    wdg_dyn_graph_set_compact(g.get(), true);
    QImage img = graph_render(*g, "dyn_compact");
    // The first two colours have to vanish with the labels and handles, while the last two, for
    // the grid and the curve, remain.
    EXPECT_EQ(graph_count_pixels(img, Qt::white), 0);
    EXPECT_EQ(graph_count_pixels(img, lv_color(0xFCC0)), 0);
    EXPECT_GT(graph_count_pixels(img, lv_color(0x630C)), 0);
    EXPECT_GT(graph_count_pixels(img, lv_color(0x055E)), 0);
}

TEST_F(EnvGraph, EnvelopeOnItsDefaultAxes) {
    ASSERT_EQ(d().x_axis.size(), 9u);
    EXPECT_DOUBLE_EQ(d().x_axis.back().value, 5000);
    ASSERT_EQ(d().trace.size(), 4u);
    EXPECT_EQ(d().trace[0], QPointF(d().plot.x, bottom()));
    EXPECT_NEAR(d().trace[1].y(), bottom() - d().y_axis[4].pos, 1);         // -40 dB
    EXPECT_NEAR(d().trace[2].x() - d().trace[1].x(), d().plot.w / 5.0, 1);  // hold 1000 of 5000
    EXPECT_EQ(d().trace[3].y(), bottom());
    wdg_env_graph_set_trace_color(g.get(), 0x07E0);
    wdg_env_graph_set_hold(g.get(), 2300);
    graph_render(*g, "env_default");
}

TEST_F(EnvGraph, DragsSetTheTimesAndHoldAndReleaseKeepTwo) {
    drag(at(1), QPoint(d().plot.x + d().plot.w / 10, d().plot.y));  // attack point: time 500, 0 dB
    // A tenth of the width is 500 on an axis that ends at 5000, and the attack reads 50: one unit
    // of attack covers ten units of the axis.
    EXPECT_NEAR(wdg_env_graph_get_attack(g.get()), 50, 1);
    EXPECT_FLOAT_EQ(wdg_env_graph_get_threshold(g.get()), 0);

    // This point carries a time and a level. The bottom edge sets the threshold to -80, while a
    // time before the attack point is held at 2 instead of going negative.
    drag(at(2), QPoint(0, bottom()));  // hold end left of the attack point
    EXPECT_EQ(wdg_env_graph_get_hold(g.get()), 2);
    EXPECT_FLOAT_EQ(wdg_env_graph_get_threshold(g.get()), -80);

    drag(at(3), QPoint(0, 0));  // release end left of the hold end
    EXPECT_EQ(wdg_env_graph_get_release(g.get()), 2);
    EXPECT_EQ(changes, 3);
}
