/*
 * Checks the input strip: its starting values, the geometry of its columns, its optional send
 * panel and second meter, and the texts and lamps its setters change. The fixture gives each test
 * a fresh strip, already laid out. A test that changes the size or moves parts around lays the
 * strip out again before it reads geometry.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "strip_fixture.h"
#include "ui/widgets/wdg_button.h"
#include "ui/widgets/wdg_eq_graph.h"
#include "ui/widgets/wdg_fader.h"
#include "ui/widgets/wdg_input_strip.h"
#include "ui/widgets/wdg_meter.h"
#include "ui/widgets/wdg_pan_bar.h"
#include "ui/widgets/wdg_send_panel.h"

namespace {

class InputStripTest : public testing::Test {
protected:
    void SetUp() override {
        strip.reset(wdg_input_strip_create(nullptr));
        strip_test::lay_out(strip.get(), 140, 272);
    }
    std::unique_ptr<WdgInputStrip> strip;
};

TEST_F(InputStripTest, CreatedWithFullMetersDemoCurveAndPlaceholderTexts) {
    EXPECT_EQ(wdg_meter_get_level(strip->meter(0)), 100);
    EXPECT_EQ(wdg_meter_get_level(strip->meter(1)), 100);
    EXPECT_EQ(wdg_button_get_text(strip->name()), "CHx");
    EXPECT_EQ(strip->gain()->text(), "GAIN\n-119.9dB");
    EXPECT_EQ(strip->level()->text(), "0dB");
    EXPECT_EQ(wdg_eq_graph_band_count(strip->eq()), 4);
    ASSERT_NE(wdg_eq_graph_get_hp(strip->eq()), nullptr);
    EXPECT_DOUBLE_EQ(wdg_eq_graph_get_hp(strip->eq())->freq, 23);
    EXPECT_DOUBLE_EQ(wdg_eq_graph_get_lp(strip->eq())->freq, 16000);
    EXPECT_TRUE(strip->eq()->data().compact);
    EXPECT_EQ(strip->send_panel(), nullptr);
}

TEST_F(InputStripTest, ColumnsSitSideBySideInsideTheStrip) {
    const QRect inner = strip->contentsRect();
    EXPECT_EQ(strip->body()->geometry(), inner);
    const QWidget* right = strip->name()->parentWidget();
    // The fader sits in a holder inside the left column, so the column is its grandparent.
    const QWidget* left = strip->fader()->parentWidget()->parentWidget();
    EXPECT_LT(left->geometry().right(), right->x());
    // Integer division cuts the share down: an inner width of 136, for example, would give 96.
    EXPECT_EQ(right->width(), inner.width() * 71 / 100);
    // The right column top to bottom: name, info, buttons, EQ, pan, readout.
    const std::vector<QWidget*> order = {strip->name(),    strip->gain()->parentWidget(), strip->mute()->parentWidget(),
                                         strip->eq_area(), strip->pan()->parentWidget(),  strip->level()};
    // bottom() is the last row inside a widget, so the next one may touch it but not overlap it.
    for (size_t i = 1; i < order.size(); ++i) EXPECT_GT(order[i]->y(), order[i - 1]->geometry().bottom()) << i;
    EXPECT_GE(strip->eq()->height(), 20);
    EXPECT_EQ(strip->eq()->geometry(), strip->eq_area()->rect());
}

TEST_F(InputStripTest, SendPanelSharesTheWidthAndHidingGivesItBack) {
    // Asking to hide a panel that does not exist still creates it, so send_panel() is null only
    // before the first call.
    wdg_input_strip_show_send_panel(strip.get(), false);  // made, hidden
    WdgSendPanel* panel = strip->send_panel();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->isHidden());

    wdg_input_strip_show_send_panel(strip.get(), true);
    // The second call must reuse the panel; a new one would raise the count below to 2.
    wdg_input_strip_show_send_panel(strip.get(), true);
    EXPECT_EQ(strip->findChildren<WdgSendPanel*>().size(), 1);
    strip_test::lay_out(strip.get(), 280, 272);
    EXPECT_NEAR(strip->body()->width(), panel->width(), 1);
    EXPECT_EQ(panel->height(), strip->contentsRect().height());
    EXPECT_GT(panel->x(), strip->body()->geometry().right());

    // Hiding keeps the panel, but it no longer takes part in the layout, so the body gets the full
    // width back.
    wdg_input_strip_show_send_panel(strip.get(), false);
    kobject_update_layout(strip.get());
    EXPECT_EQ(strip->body()->width(), strip->contentsRect().width());
}

TEST_F(InputStripTest, SecondMeterHidesForMonoChannels) {
    wdg_input_strip_show_second_meter(strip.get(), false);
    EXPECT_TRUE(strip->meter(1)->isHidden());
    EXPECT_FALSE(strip->meter(0)->isHidden());
    wdg_input_strip_show_second_meter(strip.get(), true);
    EXPECT_FALSE(strip->meter(1)->isHidden());
}

// A stereo strip hides the button row and puts M and S beside the lamps.
TEST_F(InputStripTest, MuteAndSoloMoveBetweenTheButtonRowAndTheLamps) {
    // Lists the child widgets in the order Qt holds them, leaving out children that are no
    // widgets, such as a layout object.
    auto order = [](const QWidget* holder) {
        std::vector<const QObject*> kids;
        for (const QObject* o : holder->children())
            if (o->isWidgetType()) kids.push_back(o);
        return kids;
    };
    strip->place_mute_solo(strip->lamps());
    EXPECT_EQ(order(strip->lamps()),
              (std::vector<const QObject*>{strip->gate_label(), strip->gate_lamp(), strip->comp_label(),
                                           strip->comp_lamp(), strip->mute(), strip->solo()}));
    EXPECT_EQ(order(strip->button_row()), (std::vector<const QObject*>{strip->phantom()}));
    strip->place_mute_solo(strip->button_row());
    // Placing the buttons where they already are must neither repeat nor reorder them.
    strip->place_mute_solo(strip->button_row());
    EXPECT_EQ(order(strip->button_row()),
              (std::vector<const QObject*>{strip->phantom(), strip->mute(), strip->solo()}));
    strip_test::lay_out(strip.get(), 140, 272);
    // Qt hides a widget when it gets a new parent, so the move has to show the buttons again.
    EXPECT_FALSE(strip->mute()->isHidden());
    EXPECT_GT(strip->solo()->x(), strip->mute()->geometry().right());
}

TEST_F(InputStripTest, TextsAndLamps) {
    // One decimal, rounded: the float nearest to 23.45 lies just above it, so the text ends in
    // 23.5.
    wdg_input_strip_set_gain(strip.get(), 23.45f);
    EXPECT_EQ(strip->gain()->text(), "GAIN\n23.5dB");
    wdg_input_strip_set_gain(strip.get(), -3.0f);
    EXPECT_EQ(strip->gain()->text(), "GAIN\n-3.0dB");
    wdg_input_strip_set_fader(strip.get(), -5.7f);
    EXPECT_EQ(strip->level()->text(), "-5.7dB");
    wdg_input_strip_set_name(strip.get(), "KICK");
    EXPECT_EQ(wdg_button_get_text(strip->name()), "KICK");

    wdg_input_strip_set_gate(strip.get(), true);
    wdg_input_strip_set_comp(strip.get(), true);
    EXPECT_EQ(strip->gate_lamp()->resolved_style().bg_color, 0x1FA0);
    EXPECT_EQ(strip->comp_lamp()->resolved_style().bg_color, 0xD040);
    wdg_input_strip_set_comp(strip.get(), false);
    EXPECT_EQ(strip->comp_lamp()->resolved_style().bg_color, 0x0000);
}

}  // namespace
