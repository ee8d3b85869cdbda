// Nothing the finger holds moves or changes its text while values arrive;
// the last value shows on release. Driven by pointer events.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "strip_fixture.h"
#include "ui/kit/kobject.h"
#include "ui/widgets/wdg_dyn_graph.h"
#include "ui/widgets/wdg_dyn_graph_env.h"
#include "ui/widgets/wdg_eq_graph.h"
#include "ui/widgets/wdg_fader.h"
#include "ui/widgets/wdg_input_strip.h"
#include "ui/widgets/wdg_strip.h"

namespace {

// One strip widget type, described as functions over KObject* so that one test body can drive both
// kinds. The functions cast down with static_cast, which checks nothing, so a case's accessors may
// only be given an object that its own create() returned.
struct StripCase {
    const char* name;
    std::function<KObject*()> create;
    std::function<WdgFader*(KObject*)> fader;
    std::function<KLabel*(KObject*)> level;
    std::function<void(KObject*, float)> set_fader;
};

const StripCase STRIP_CASES[] = {
    {"Strip",
     [] {
         WdgStrip* s = wdg_strip_create(nullptr);
         // This strip gets its level label through a separate call, which has to come before the
         // test asks for level(); the input strip's row needs no such step.
         wdg_strip_add_level(s);
         return s;
     },
     [](KObject* s) { return static_cast<WdgStrip*>(s)->fader(); },
     [](KObject* s) { return static_cast<WdgStrip*>(s)->level(); },
     [](KObject* s, float db) { wdg_strip_set_fader(static_cast<WdgStrip*>(s), db); }},
    {"InputStrip", [] { return wdg_input_strip_create(nullptr); },
     [](KObject* s) { return static_cast<WdgInputStrip*>(s)->fader(); },
     [](KObject* s) { return static_cast<WdgInputStrip*>(s)->level(); },
     [](KObject* s, float db) { wdg_input_strip_set_fader(static_cast<WdgInputStrip*>(s), db); }},
};

TEST(HeldUnderFinger, StripLevelTextWaitsWithTheKnob) {
    for (const StripCase& c : STRIP_CASES) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<KObject> strip(c.create());
        strip_test::lay_out(strip.get(), 140, 420);
        WdgFader* fader = c.fader(strip.get());
        KLabel* level = c.level(strip.get());
        c.set_fader(strip.get(), 0.0f);
        // Taken after layout and after the value is set to 0 dB, because the knob's place follows
        // from both and the press has to land on it.
        const QPoint knob = fader->knob_rect().center();
        pointer_press(fader, knob);
        // Without a drag in progress the later checks would say nothing about holding, so the test
        // stops here.
        ASSERT_TRUE(fader->is_dragging());
        pointer_move(fader, knob + QPoint(0, 20));
        // The page echoes the finger's value, then the device sends its own.
        c.set_fader(strip.get(), wdg_fader_get_value(fader));
        // Read after the echo, so this is the text for the dragged value. It must differ from the
        // "0dB" set at the start; otherwise the 20 pixel move had no effect.
        const QString finger = level->text();
        EXPECT_NE(finger, "0dB");
        const QPoint held = fader->knob_rect().center();
        // 5.0 stands in for a late value from the device: label and knob must both ignore it while
        // the finger is down.
        c.set_fader(strip.get(), 5.0f);
        EXPECT_EQ(level->text(), finger);
        EXPECT_EQ(fader->knob_rect().center(), held);
        // Released at the point of the last move, so the release adds no movement of its own and
        // the 5.0 that follows can only be the value held back.
        pointer_release(fader, knob + QPoint(0, 20));
        EXPECT_EQ(level->text(), "5.0dB");
        EXPECT_FLOAT_EQ(wdg_fader_get_value(fader), 5.0f);
    }
}

TEST(HeldUnderFinger, EqBandWaitsWhileHeld) {
    std::unique_ptr<WdgEqGraph> g(wdg_eq_graph_create(nullptr, nullptr, 0, nullptr, 0));
    g->resize(600, 300);
    g->show();
    kobject_update_layout(g.get());
    wdg_eq_graph_add_band(g.get(), 1000, 0, 2);
    WdgEqHandle* band = wdg_eq_graph_get_band(g.get(), 0);
    // The handle's place is computed from the graph's data, so the graph must be laid out and the
    // band added first.
    const QPoint at = wdg_eq_handle_center(g->data(), *band);
    pointer_press(g.get(), at);
    pointer_move(g.get(), at + QPoint(30, -30));
    // Read after the move, so these are the dragged values and not the 1000 and 0 the band was
    // added with.
    const double freq = band->freq, gain = band->gain;
    wdg_eq_handle_set_freq(band, 100);
    wdg_eq_handle_set_gain(band, -6);
    EXPECT_DOUBLE_EQ(band->freq, freq);
    EXPECT_DOUBLE_EQ(band->gain, gain);
    pointer_release(g.get(), at + QPoint(30, -30));
    // Both setters called during the hold take effect on release, not just the last one.
    EXPECT_DOUBLE_EQ(band->freq, 100);
    EXPECT_DOUBLE_EQ(band->gain, -6);
    // Not held: set at once.
    wdg_eq_handle_set_gain(band, 3);
    EXPECT_DOUBLE_EQ(band->gain, 3);
}

// Presses the graph's handle at trace point i, moves it by d, runs during(), lets go.
template <typename Graph>
void hold_handle(Graph* g, int i, QPoint d, const std::function<void()>& during) {
    // i must be an existing index into the graph's trace, and the graph must already be laid out.
    // The point is rounded to whole pixels for the pointer.
    const QPoint at = g->data().trace[size_t(i)].toPoint();
    pointer_press(g, at);
    pointer_move(g, at + d);
    // Runs between move and release: expectations inside during() see the held state, those after
    // hold_handle() returns see the released one.
    during();
    pointer_release(g, at + d);
}

TEST(HeldUnderFinger, CompressorAndGateHandlesWaitWhileHeld) {
    std::unique_ptr<WdgDynGraph> comp(wdg_dyn_graph_create(nullptr, nullptr, 0, nullptr, 0));
    comp->resize(300, 300);
    comp->show();
    kobject_update_layout(comp.get());
    hold_handle(comp.get(), 1, QPoint(-20, 0), [&] {
        const double threshold = wdg_dyn_graph_get_threshold(comp.get());
        wdg_dyn_graph_set_threshold(comp.get(), -40);
        wdg_dyn_graph_set_ratio(comp.get(), 4);
        EXPECT_DOUBLE_EQ(wdg_dyn_graph_get_threshold(comp.get()), threshold);
        // The ratio had not been set before, so 2 is what the graph started with. It stays
        // although 4 was just sent: holding this handle delays the ratio as well as the threshold.
        EXPECT_DOUBLE_EQ(wdg_dyn_graph_get_ratio(comp.get()), 2);
    });
    EXPECT_DOUBLE_EQ(wdg_dyn_graph_get_threshold(comp.get()), -40);
    EXPECT_DOUBLE_EQ(wdg_dyn_graph_get_ratio(comp.get()), 4);

    std::unique_ptr<WdgEnvGraph> gate(wdg_env_graph_create(nullptr, nullptr, 0, nullptr, 0));
    gate->resize(400, 300);
    gate->show();
    kobject_update_layout(gate.get());
    hold_handle(gate.get(), 1, QPoint(20, 0), [&] {
        const int attack = wdg_env_graph_get_attack(gate.get());
        wdg_env_graph_set_attack(gate.get(), 300);
        // Sent during the hold but checked only after the release, where it must arrive together
        // with the attack.
        wdg_env_graph_set_threshold(gate.get(), -30);
        EXPECT_EQ(wdg_env_graph_get_attack(gate.get()), attack);
    });
    EXPECT_EQ(wdg_env_graph_get_attack(gate.get()), 300);
    EXPECT_FLOAT_EQ(wdg_env_graph_get_threshold(gate.get()), -30);
}

}  // namespace
