/*
 * Drives one send panel through its create, set-channel and param-changed calls and checks which
 * groups show, which bar moves, in what colour, and where the rows lie. The fixture makes a fresh
 * panel for each test; a test first picks the panel's channel, then sends slot changes through
 * change() and reads the bars back. The layout tests resize the panel, run the event loop and
 * force a layout before they measure. The last test checks the box height formula alone, without a
 * panel.
 */
#include <gtest/gtest.h>

#include <memory>

#include "core/level_bits.h"
#include "core/slot_address.h"
#include "strip_fixture.h"
#include "ui/widgets/wdg_bar.h"
#include "ui/widgets/wdg_send_panel.h"

namespace {

// Channel numbers used beside these kinds count from 0, so channel 2 is input 3.
constexpr int kInput = 1, kFx = 2, kAux = 3;

class SendPanelTest : public testing::Test {
protected:
    void SetUp() override {
        // Created without a parent, so the unique_ptr is the sole owner; a Qt parent would delete
        // the panel as well.
        panel.reset(wdg_send_panel_create(nullptr));
        strip_test::lay_out(panel.get(), 128, 258);
    }
    // Bar values of the whole panel, AUX 1-8, FX 1-2, MAIN L-R.
    std::vector<int> values() const {
        // Fixed indices for the tests: AUX 0-7, FX 8-9, MAIN 10-11. Bars of hidden groups are read
        // too.
        std::vector<int> v;
        for (int g = 0; g < WDG_SEND_GROUPS; ++g)
            for (int i = 0; i < WDG_SEND_BARS[g]; ++i) v.push_back(panel->bar(g, i)->value());
        return v;
    }
    void change(int kind, int channel, int code, uint16_t value) {
        wdg_send_panel_param_changed(panel.get(), slot_of(kind, channel, code), value);
    }

    std::unique_ptr<WdgSendPanel> panel;
};

TEST_F(SendPanelTest, GroupsShownByChannelKind) {
    struct Case {
        int kind;
        bool aux, fx, main;
    };
    // The input case comes again at the end to prove that the groups return after an aux channel
    // has hidden all three.
    for (const Case& c : {Case{kInput, true, true, true}, Case{kFx, true, false, true}, Case{kAux, false, false, false},
                          Case{kInput, true, true, true}}) {
        wdg_send_panel_set_channel(panel.get(), c.kind, 0);
        EXPECT_EQ(!panel->group(WDG_SEND_AUX)->isHidden(), c.aux) << c.kind;
        EXPECT_EQ(!panel->group(WDG_SEND_FX)->isHidden(), c.fx) << c.kind;
        EXPECT_EQ(!panel->group(WDG_SEND_MAIN)->isHidden(), c.main) << c.kind;
    }
}

TEST_F(SendPanelTest, SendOfThePanelsChannelMovesItsBarOnly) {
    wdg_send_panel_set_channel(panel.get(), kInput, 5);
    // Choosing a channel sends no levels, so the 12 bars still stand at 50. Both 0 and 100 differ
    // from that, which makes a wrongly accepted change visible.
    std::vector<int> expected(12, 50);
    EXPECT_EQ(values(), expected);

    change(kInput, 4, 15, LEVEL_UNITY);  // AUX 3 of another channel
    change(kInput, 5, 12, LEVEL_UNITY);  // the fader, not a send
    // Code 175 is AUX 3 of an effect bus (173 is AUX 1), so a panel comparing just the channel
    // number would move a bar here.
    change(kFx, 5, 175, LEVEL_UNITY);    // the same number of another kind
    EXPECT_EQ(values(), expected);

    change(kInput, 5, 15, LEVEL_UNITY);  // AUX 3 at 0 dB: the top of the send grid
    expected[2] = 100;
    change(kInput, 5, 26, 0);  // FX 2 at -inf
    expected[9] = 0;
    change(kInput, 5, 21, 1000);  // MAIN L at -20 dB
    // Integer division: 2600 / 48 gives 54, close to the untouched 50 but still distinct from it.
    expected[10] = 26 * 100 / 48;
    EXPECT_EQ(values(), expected);
}

TEST_F(SendPanelTest, PreSendTurnsTheBarGreenAndPostBack) {
    wdg_send_panel_set_channel(panel.get(), kInput, 0);
    WdgBar* bar = panel->bar(WDG_SEND_AUX, 2);
    // The pre flag shares the 16-bit value with the level. The bar must still read 100, so the
    // flag has to be masked off before the level is scaled.
    change(kInput, 0, 15, LEVEL_PRE_BIT | LEVEL_UNITY);
    EXPECT_EQ(bar->value(), 100);
    EXPECT_EQ(bar->style().bg_color, 0x56E8);
    EXPECT_EQ(bar->indicator().bg_color, 0x56E8);
    change(kInput, 0, 15, LEVEL_UNITY);
    EXPECT_EQ(bar->style().bg_color, 0xFCC0);
    EXPECT_EQ(bar->indicator().bg_color, 0xFCC0);
    // The neighbouring AUX 4 got no change and must keep the post colour.
    EXPECT_EQ(panel->bar(WDG_SEND_AUX, 3)->style().bg_color, 0xFCC0);
}

TEST_F(SendPanelTest, DigiPanelTakesBothHalvesOtherPanelsOnlyTheirChannel) {
    wdg_send_panel_set_channel(panel.get(), kInput, 24);
    // Channel 25 is the other half of the pair the panel shows, so its AUX 1 change is taken
    // although the panel was set to 24.
    change(kInput, 25, 13, 0);
    EXPECT_EQ(panel->bar(WDG_SEND_AUX, 0)->value(), 0);

    wdg_send_panel_set_channel(panel.get(), kInput, 2);
    // Uses AUX 2, because AUX 1 was already moved to 0 earlier in this test and could not show a
    // wrong update.
    change(kInput, 3, 14, 0);  // inputs 3 and 4 are no DIGI pair, whatever their link
    EXPECT_EQ(panel->bar(WDG_SEND_AUX, 1)->value(), 50);
}

TEST_F(SendPanelTest, EffectBusSendCodes) {
    wdg_send_panel_set_channel(panel.get(), kFx, 1);
    change(kFx, 1, 173, 0);  // AUX 1
    change(kFx, 1, 180, 0);  // AUX 8
    change(kFx, 1, 182, 0);  // MAIN R
    change(kFx, 1, 183, 0);  // solo: no bar
    std::vector<int> expected(12, 50);
    // Codes 173 to 180 map to bars 0 to 7 and 182 to bar 11. The FX bars at 8 and 9 stay at 50,
    // since an effect bus has no FX group.
    expected[0] = expected[7] = expected[11] = 0;
    EXPECT_EQ(values(), expected);
}

// The space between adjacent bar rows, per box.
std::vector<int> row_spacing(WdgSendPanel* panel) {
    std::vector<int> spacing;
    for (int g = 0; g < WDG_SEND_GROUPS; ++g) {
        const QWidget* first = panel->bar(g, 0)->parentWidget();
        const QWidget* second = panel->bar(g, 1)->parentWidget();
        // QRect::bottom() is the last pixel inside, hence the extra 1: a row at y 0 with height 14
        // ends at 13, and a second row at 16 gives a spacing of 2. Needs at least two bars in each
        // group.
        spacing.push_back(second->y() - first->geometry().bottom() - 1);
    }
    return spacing;
}

TEST_F(SendPanelTest, BarRowsEquallySpacedInAllBoxesAfterAResize) {
    wdg_send_panel_set_channel(panel.get(), kInput, 0);
    for (int h : {258, 420, 600}) {
        SCOPED_TRACE(h);
        strip_test::lay_out(panel.get(), 128, h);
        run_for(10);  // the boxes are sized on the next pass
        kobject_update_layout(panel.get());
        const std::vector<int> s = row_spacing(panel.get());
        // Spacing may differ by one pixel between boxes.
        EXPECT_NEAR(s[WDG_SEND_FX], s[WDG_SEND_AUX], 1);
        EXPECT_NEAR(s[WDG_SEND_MAIN], s[WDG_SEND_AUX], 1);
        EXPECT_GE(s[WDG_SEND_AUX], 0);
        EXPECT_LE(panel->group(WDG_SEND_MAIN)->geometry().bottom(), panel->contentsRect().bottom());
    }
}

// Rows of bars never overlap one another or leave their box, whatever the
// height: a panel too low for the numbers shows the bars alone.
TEST_F(SendPanelTest, RowsStayApartAndInsideTheirBoxes) {
    wdg_send_panel_set_channel(panel.get(), kInput, 0);
    struct Case {
        int height;
        bool numbered;
    } cases[] = {{258, true}, {256, true}, {255, false}, {214, false}, {184, false}, {420, true}};
    // By the sum in the SendBoxHeight test, 256 leaves exactly 0 for gaps (66 + 168 + 22), and at
    // 255 the numbers go. Ending on 420 checks that they come back after the lowest panel.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.height);
        strip_test::lay_out(panel.get(), 128, c.height);
        run_for(10);
        kobject_update_layout(panel.get());
        // Starts at -1 so that a first box at y 0 passes the strict comparison.
        int previous_box_bottom = -1;
        for (int g = 0; g < WDG_SEND_GROUPS; ++g) {
            const KObject* box = panel->group(g);
            EXPECT_GT(box->y(), previous_box_bottom) << g;
            previous_box_bottom = box->geometry().bottom();
            // Box and rows are both mapped to panel coordinates, since each row's own position is
            // relative to its parent.
            const QRect inside(box->mapTo(panel.get(), box->contentsRect().topLeft()), box->contentsRect().size());
            int previous_row_bottom = -1;
            for (int i = 0; i < WDG_SEND_BARS[g]; ++i) {
                const QWidget* row = panel->bar(g, i)->parentWidget();
                const QRect r(row->mapTo(panel.get(), QPoint()), row->size());
                EXPECT_TRUE(inside.contains(r)) << g << " " << i;
                EXPECT_GT(r.top(), previous_row_bottom) << g << " " << i;
                previous_row_bottom = r.bottom();
                // isVisible() also needs the shown state of all ancestors, so this holds only
                // while the panel itself is on screen.
                EXPECT_EQ(panel->label(g, i)->isVisible(), c.numbered) << g << " " << i;
            }
        }
        EXPECT_LE(previous_box_bottom, panel->contentsRect().bottom());
    }
}

TEST(SendBoxHeight, GapComesFromTheHeightLeftAndNeverGoesNegative) {
    // 258 high, boxes of 22 overhead, rows of 14: (258 - 66 - 168 - 22) / 9 = 0.
    EXPECT_EQ(wdg_send_box_height(258, 22, 14, 2), 22 + 28 + 0 + 2);
    // (420 - 66 - 168 - 22) / 9 = 164 / 9 = 18. The divisor 9 is the number of gaps: 7 between the
    // AUX rows, 1 each for FX and MAIN.
    EXPECT_EQ(wdg_send_box_height(420, 22, 14, 2), 22 + 28 + 18 + 2);
    // 100 - 256 is negative, so the gap is held at 0 and the box keeps room for its two rows.
    EXPECT_EQ(wdg_send_box_height(100, 22, 14, 2), 22 + 28 + 0 + 2);
}

}  // namespace
