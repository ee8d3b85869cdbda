/*
 * Checks a frequency response graph whose high-pass, low-pass and band handles are changed by call
 * or by dragging. A change only marks the handle and the graph; a timer recomputes the curve
 * later, so tests call settle() before they read heights or responses. The fixture counts the
 * recomputations and records the handle passed to each drag callback. Columns, axis positions and
 * heights are relative to the plot, and tests convert them to widget pixels through the plot
 * rectangle.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "eq_graph_fixture.h"
#include "ui/widgets/wdg_eq_graph.h"
#include "values/eq_layout.h"
#include "values/eq_response.h"

namespace {

// Finds a grid line's column by its label text. An unknown label gives -1, which is no valid
// column, so callers have to name a label the axis carries.
int x_line(const WdgEqGraphData& d, const char* label) {
    for (const EqAxisEntry& e : d.x_axis)
        if (QString(e.label) == label) return e.pos;
    return -1;
}

class EqGraph : public testing::Test {
protected:
    void SetUp() override {
        g.reset(wdg_eq_graph_create(nullptr, nullptr, 0, nullptr, 0));
        kobject_update_layout(g.get());
        g->show();  // a hidden widget gets its resize events only when shown
        QObject::connect(g.get(), &WdgEqGraph::recomputed, [this] { ++recomputations; });
        // The lambda captures nothing, so the fixture travels as the user pointer and is cast back
        // inside.
        wdg_eq_graph_set_callback(
            g.get(), [](WdgEqGraph*, WdgEqHandle* h, void* self) { static_cast<EqGraph*>(self)->dragged.push_back(h); },
            this);
    }

    const WdgEqGraphData& d() const { return g->data(); }
    void settle() {
        // A failed ASSERT returns from settle() only; after a time-out the calling test runs on
        // with the failure recorded.
        ASSERT_TRUE(run_until([this] { return !d().update_pending; }, 1000));
    }
    // Leaves the press open, so a test can look at the selection in the middle of a drag. The test
    // emits released itself.
    void touch(WdgEqHandle* h, QPoint to) {
        emit g->pressed(wdg_eq_handle_center(d(), *h));
        emit g->pressing(to);
    }

    std::unique_ptr<WdgEqGraph> g;
    int recomputations = 0;
    std::vector<WdgEqHandle*> dragged;
};

}  // namespace

TEST_F(EqGraph, CreatedAtItsSizeWithThePlotBesideTheLabels) {
    EXPECT_EQ(g->size(), QSize(304, 140));
    EXPECT_GT(d().plot.x, d().label_w);
    EXPECT_EQ(int(d().columns.size()), d().plot.w);
    EXPECT_EQ(d().x_axis.back().pos, d().plot.w);
}

TEST_F(EqGraph, BandOf12dBAt1kHzPeaksAtTheTopOnThe1KLine) {
    wdg_eq_graph_add_band(g.get(), 1000, 12, 1);
    settle();
    // Heights in `sum` count rows up from the plot's lower edge, so plot.h stands for the top of
    // the scale, 12 dB.
    auto peak = std::max_element(d().sum.begin(), d().sum.end());
    EXPECT_EQ(*peak, d().plot.h);
    EXPECT_NEAR(int(peak - d().sum.begin()), x_line(d(), "1K"), 1);
    graph_render(*g, "eq_band_1k");
}

TEST_F(EqGraph, FilterResponsesOnTheGridLines) {
    struct Case {
        bool high;
        double freq;
        int code;
        const char* line;
        // Hundredths of a decibel. A Butterworth filter is at -3.01 dB at its corner, and a
        // second-order one is at -10 log10(1 + 2^4) = -12.30 dB an octave beyond it, hence -301
        // and -1230. A Linkwitz-Riley filter is at -6.02 dB at its corner.
        int centi_db, tolerance;
    };
    const Case cases[] = {
        // A line lies up to a column (1/35 octave) below its frequency: the tolerances allow for the slope there.
        {true, 100, 8, "100", -301, 40},  {true, 100, 8, "50", -1230, 100},  // butterworth 12
        {true, 100, 24, "100", -602, 60}, {true, 1000, 24, "1K", -602, 60},  // linkwitz-riley 24
        {false, 1000, 9, "1K", -301, 40}, {false, 1000, 9, "2K", -1230, 100}, {false, 10000, 25, "10K", -602, 60},
    };
    for (const Case& c : cases) {
        // Each case needs a new graph, because a graph accepts only one high-pass and one
        // low-pass. The connections made in SetUp go with the old graph; settle() does not need
        // them, as it polls the current graph's data.
        g.reset(wdg_eq_graph_create(nullptr, nullptr, 0, nullptr, 0));
        kobject_update_layout(g.get());
        g->show();  // a hidden widget gets its resize events only when shown
        c.high ? wdg_eq_graph_add_hp(g.get(), c.freq, c.code) : wdg_eq_graph_add_lp(g.get(), c.freq, c.code);
        settle();
        const WdgEqHandle* h = c.high ? wdg_eq_graph_get_hp(g.get()) : wdg_eq_graph_get_lp(g.get());
        EXPECT_NEAR(h->response[x_line(d(), c.line)], c.centi_db, c.tolerance) << c.code << " at " << c.line;
    }
}

TEST_F(EqGraph, QuickChangesCoalesceIntoOneRecomputation) {
    // Adding returns the number of handles of every kind, so subtracting 1 gives the band index
    // only while there are no filters. With a high-pass present the first band returns 2, yet its
    // index is 0.
    WdgEqHandle* band = wdg_eq_graph_get_band(g.get(), wdg_eq_graph_add_band(g.get(), 1000, 0, 1) - 1);
    settle();
    recomputations = 0;
    const std::vector<int> before = d().sum;

    wdg_eq_handle_set_gain(band, -3);
    wdg_eq_handle_set_gain(band, 4);
    wdg_eq_handle_set_gain(band, 6);
    EXPECT_TRUE(d().update_pending);
    EXPECT_TRUE(band->dirty);
    EXPECT_EQ(d().sum, before);  // nothing computed before the timer
    EXPECT_EQ(recomputations, 0);

    // Runs for a fixed time because settle() would stop at the first recomputation and miss a
    // second one.
    run_for(300);
    EXPECT_EQ(recomputations, 1);
    EXPECT_FALSE(band->dirty);
    // The last gain wins: 6 dB lies three quarters of the way from -12 to 12.
    EXPECT_EQ(*std::max_element(d().sum.begin(), d().sum.end()), std::lround(eq_gain_height(6, -12, 12, d().plot.h)));
}

TEST_F(EqGraph, SettingTheSameHundredthChangesNothing) {
    wdg_eq_graph_add_hp(g.get(), 100, 8);
    WdgEqHandle* hp = wdg_eq_graph_get_hp(g.get());
    settle();
    // Values are compared to the nearest hundredth: 100.004 counts as 100.00 and 0.001 as 0.00, so
    // nothing is marked. 100.006 counts as 100.01, is accepted, and is stored unrounded.
    wdg_eq_handle_set_freq(hp, 100.004);
    wdg_eq_handle_set_gain(hp, 0.001);
    wdg_eq_handle_set_filter(hp, 8);
    EXPECT_FALSE(d().update_pending);
    EXPECT_FALSE(hp->dirty);
    EXPECT_DOUBLE_EQ(wdg_eq_handle_get_freq(hp), 100);

    wdg_eq_handle_set_freq(hp, 100.006);
    EXPECT_TRUE(hp->dirty);
    EXPECT_DOUBLE_EQ(wdg_eq_handle_get_freq(hp), 100.006);
}

TEST_F(EqGraph, OneHighPassOneLowPassAndNumberedBands) {
    EXPECT_EQ(wdg_eq_graph_add_hp(g.get(), 80, 8), 1);
    // A refused filter returns -1 and leaves the first one as it was, which the frequency and code
    // checks below confirm.
    EXPECT_EQ(wdg_eq_graph_add_hp(g.get(), 200, 20), -1);
    EXPECT_EQ(wdg_eq_graph_add_band(g.get(), 500, 3, 2), 2);
    EXPECT_EQ(wdg_eq_graph_add_lp(g.get(), 12000, 9), 3);
    EXPECT_EQ(wdg_eq_graph_add_lp(g.get(), 8000, 9), -1);
    EXPECT_DOUBLE_EQ(wdg_eq_graph_get_hp(g.get())->freq, 80);
    EXPECT_EQ(wdg_eq_graph_get_hp(g.get())->code, 8);
    EXPECT_EQ(wdg_eq_graph_band_count(g.get()), 1);
    EXPECT_EQ(wdg_eq_graph_get_band(g.get(), 1), nullptr);

    wdg_eq_graph_add_demo_bands(g.get(), 4);
    ASSERT_EQ(wdg_eq_graph_band_count(g.get()), 5);
    EXPECT_DOUBLE_EQ(wdg_eq_graph_get_band(g.get(), 1)->freq, 50);
    // Starts at 1 because index 0 is the band added by hand at 500, with a q of 2.
    for (int i = 1; i < 5; ++i) {
        const WdgEqHandle* b = wdg_eq_graph_get_band(g.get(), i);
        EXPECT_GE(b->gain, -12);
        EXPECT_LE(b->gain, 12);
        EXPECT_DOUBLE_EQ(b->q, 1);
        EXPECT_LT(b->freq, 20000);
    }
    settle();
    graph_render(*g, "eq_demo_bands");
}

TEST_F(EqGraph, DraggingTheFiltersToTheEndsSwitchesThemOff) {
    wdg_eq_graph_add_hp(g.get(), 100, 8);
    wdg_eq_graph_add_lp(g.get(), 10000, 9);
    settle();
    WdgEqHandle* hp = wdg_eq_graph_get_hp(g.get());
    WdgEqHandle* lp = wdg_eq_graph_get_lp(g.get());

    touch(hp, QPoint(0, 0));
    EXPECT_EQ(d().selected, hp);
    // The left end gives 19.6 and the right end 20001. The loop further down shows that both
    // filters then contribute nothing in any column.
    EXPECT_DOUBLE_EQ(hp->freq, 19.6);
    EXPECT_DOUBLE_EQ(hp->gain, 0);    // the filters stay on the 0 dB line
    emit g->pressing(QPoint(-5, 3));  // no further change, no further call
    ASSERT_EQ(dragged, std::vector<WdgEqHandle*>{hp});
    graph_render(*g, "eq_hp_dragged_off");
    emit g->released(QPoint(0, 0));
    EXPECT_EQ(d().selected, nullptr);

    touch(lp, QPoint(g->width(), g->height() / 2));
    EXPECT_DOUBLE_EQ(lp->freq, 20001);
    emit g->released(QPoint(g->width(), 0));
    settle();
    for (size_t j = 0; j < d().columns.size(); ++j) {
        ASSERT_EQ(hp->response[j], 0) << j;
        ASSERT_EQ(lp->response[j], 0) << j;
    }
    // One call for each filter: the releases and the repeated move add none.
    EXPECT_EQ(dragged.size(), 2u);
}

TEST_F(EqGraph, DraggingABandFollowsTheFinger) {
    wdg_eq_graph_add_band(g.get(), 1000, 0, 2);
    settle();
    WdgEqHandle* band = wdg_eq_graph_get_band(g.get(), 0);
    const EqPlotRect& r = d().plot;
    const int column = x_line(d(), "200");
    // The touched offset is column - 1, yet the frequency expected is that of `column`: the drag
    // reads one column further than the pixel's offset.
    touch(band, QPoint(r.x + column - 1, r.y + r.h / 4));
    EXPECT_DOUBLE_EQ(band->freq, d().columns[column].freq);
    // With a plot 100 rows high the touch leaves 100 - 25 = 75 rows below it, so the gain is -12 +
    // 24 * 75 / 100 = 6 dB.
    EXPECT_DOUBLE_EQ(band->gain, -12 + 24.0 * (r.h - r.h / 4) / r.h);
    EXPECT_DOUBLE_EQ(band->q, 2);
    EXPECT_EQ(dragged.size(), 1u);
    graph_render(*g, "eq_band_dragged");

    emit g->pressing(QPoint(r.x + r.w + 40, r.y - 40));  // past the top right corner
    EXPECT_DOUBLE_EQ(band->freq, 20000);
    // A drag stops short of 12 here, although a call can set exactly 12, as the 1 kHz peak test
    // does.
    EXPECT_LT(band->gain, 12);
}

TEST_F(EqGraph, PressingBesideTheHandlesSelectsNothing) {
    wdg_eq_graph_add_band(g.get(), 1000, 0, 1);
    settle();
    emit g->pressed(QPoint(d().plot.x + 2, d().plot.y + 2));
    emit g->pressing(QPoint(d().plot.x + 50, d().plot.y + 50));
    EXPECT_EQ(d().selected, nullptr);
    EXPECT_DOUBLE_EQ(wdg_eq_graph_get_band(g.get(), 0)->freq, 1000);
    EXPECT_TRUE(dragged.empty());
}

TEST_F(EqGraph, FlatWithoutHandlesAndCompactDrawsNoLabels) {
    settle();
    for (int h : d().sum) ASSERT_EQ(h, d().zero_row);
    int x = d().plot.x + d().plot.w / 3;  // a column without a grid line
    while (std::any_of(d().x_axis.begin(), d().x_axis.end(),
                       [&](const EqAxisEntry& e) { return d().plot.x + e.pos == x; }))
        ++x;
    // zero_row counts up from the plot's lower edge and image rows count down, hence the
    // subtraction.
    const int zero_y = d().plot.y + d().plot.h - d().zero_row;
    QImage full = graph_render(*g, "eq_empty");
    EXPECT_EQ(full.pixelColor(x, zero_y), lv_color(0xF206));
    EXPECT_EQ(full.pixelColor(x, zero_y - 2), lv_color(0x0000));  // no fill
    EXPECT_EQ(full.pixelColor(x, zero_y + 2), lv_color(0x0000));
    EXPECT_GT(graph_count_pixels(full, Qt::white), 0);  // labels

    wdg_eq_graph_set_compact(g.get(), true);
    wdg_eq_graph_set_line(g.get(), false);
    wdg_eq_graph_add_hp(g.get(), 100, 8);
    wdg_eq_graph_add_band(g.get(), 2000, 6, 1);
    settle();
    QImage compact = graph_render(*g, "eq_compact");
    EXPECT_EQ(graph_count_pixels(compact, Qt::white), 0);         // no labels, no handle numbers
    EXPECT_EQ(graph_count_pixels(compact, lv_color(0x738E)), 0);  // no grid
    // Read again after the switch, because x and zero_y above belong to the full layout.
    const int right = d().plot.x + d().plot.w - 3, compact_zero = d().plot.y + d().plot.h - d().zero_row;
    EXPECT_NE(compact.pixelColor(right, compact_zero), lv_color(0x0000));  // the 0 dB line
    EXPECT_EQ(compact.pixelColor(right, compact_zero - 1), lv_color(0x0000));
}
