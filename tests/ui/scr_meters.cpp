// The meter bridge (levels, ballistics, polling, spacing) and the headphone popup.
#include <QApplication>
#include <QFontMetrics>
#include <QPointer>
#include <QTimer>

#include "core/dc_store.h"
#include "core/level_bits.h"
#include "core/meters.h"
#include "core/slot_address.h"
#include "core/slots.h"
#include "core/sync_state.h"
#include "link/app_clock.h"
#include "tests/ui/save_picture.h"
#include "tests/ui/scr_fixture.h"
#include "ui/kit/ui_font.h"
#include "ui/screens/scr_footer.h"
#include "ui/screens/scr_meter_bridge.h"
#include "ui/screens/scr_meter_bridge_level.h"
#include "ui/screens/scr_meter_bridge_row.h"
#include "ui/screens/scr_phones_popup.h"
#include "ui/widgets/wdg_fader.h"
#include "ui/widgets/wdg_meter.h"
#include "values/val_format.h"

namespace {

// Feeds the meter bridge from the store and from a clock that moves only by hand, and tests the
// headphone popup with real timers. A bridge test writes dB bytes into the meter slots, calls
// tick, which adds 100 ms and polls once, and reads the shown level, which is ten times the number
// of lit segments. The clock, the online state and the list of pending reads are shared by the
// whole program, so the fixture sets them before a test and resets them after it. Popup tests
// restart the hide timer with 0 ms and then process events.
uint32_t now_ms = 0;
uint32_t fake_tick() { return now_ms; }

// Places in the meter list: inputs 0 to 23, DIGI, two FX, eight aux, then the main pair, 37 in
// all.
constexpr int DIGI = 24, FX1 = 25, AUX1 = 27, MAIN_L = 35, MAIN_R = 36;

// Two readings share a 16-bit slot, so only the byte of this channel is replaced. With -40 dB
// (0xD8) in byte 1, 0x8080 becomes 0xD880. The cast to uint8_t keeps the sign bits of a negative
// value out of the other byte.
void set_meter_byte(int kind, int channel, int db) {
    const MeterRef ref = meter_slot(kind, channel);
    const uint16_t old = dc_get(uint16_t(ref.slot));
    const int shift = 8 * ref.byte;
    dc_store_raw(uint16_t(ref.slot), uint16_t((old & ~(0xFF << shift)) | (uint8_t(int8_t(db)) << shift)));
}

void clear_meters() {
    // Both bytes of each slot get the lowest reading, which lights no segment, so a test sets only
    // the channels it looks at.
    for (uint16_t slot = 2; slot <= 47; ++slot) dc_store_raw(slot, uint16_t(0x8080));  // -128 dB
}

class MeterBridge : public ScrScreen {
protected:
    void SetUp() override {
        ScrScreen::SetUp();
        dc_load_defaults();
        // Comes after the defaults, so that they cannot overwrite the cleared readings.
        clear_meters();
        now_ms = 1000;
        app_clock_install(&fake_tick);
        sync_state().online = true;
        dc_pending_reads().clear();
        // The channel page has made the bridge already, so this returns that one instead of a
        // second.
        panel = scr_footer_panel_create(root);
        meters = panel->findChildren<WdgMeter*>();
        kobject_update_layout(&display);
    }
    void TearDown() override {
        delete scr_footer_panel;
        sync_state().online = false;
        dc_pending_reads().clear();
        app_clock_install(nullptr);
        ScrScreen::TearDown();
    }
    // One timer tick, 100 ms after the last.
    void tick() {
        // 100 ms is beyond the 50 ms limit between requests, so each tick is free to ask again.
        now_ms += 100;
        scr_meter_bridge_poll();
    }
    int level(int entry) const { return wdg_meter_get_level(meters[entry]); }
    // The slot of input 0 stands for the whole request.
    static bool input_read_pending() { return dc_pending_reads().pending(meter_slot(KIND_INPUT, 0).slot); }

    KObject* panel = nullptr;
    QList<WdgMeter*> meters;
};

TEST(MeterBridgeSegments, TableBoundaries) {
    struct Case {
        // Values on both sides of each step, plus -128 and 127, the ends of a signed byte. The
        // first segment lights at -30 dB and the twelfth at 14 dB.
        int db, segments;
    } cases[] = {{-128, 0}, {-40, 0}, {-31, 0}, {-30, 1}, {-21, 1}, {-20, 2}, {-11, 2}, {-10, 3}, {-8, 3}, {-7, 4},
                 {-5, 4},   {-4, 5},  {-3, 5},  {-2, 6},  {-1, 6},  {0, 7},   {1, 7},   {2, 8},   {3, 8},  {4, 9},
                 {6, 9},    {7, 10},  {9, 10},  {10, 11}, {13, 11}, {14, 12}, {20, 12}, {127, 12}};
    for (const Case& c : cases) EXPECT_EQ(scr_meter_segments(c.db), c.segments) << c.db;
}

TEST_F(MeterBridge, ThirtySevenMetersInEntryOrder) {
    ASSERT_EQ(meters.size(), SCR_BRIDGE_METERS);
    EXPECT_EQ(scr_footer_panel, panel);
    EXPECT_EQ(scr_footer_panel_create(root), panel);
    QStringList texts;
    for (KLabel* l : panel->findChildren<KLabel*>()) texts << l->text();
    ASSERT_EQ(texts.size(), SCR_BRIDGE_METERS);
    EXPECT_EQ(texts[0], "1");
    EXPECT_EQ(texts[23], "24");
    EXPECT_EQ(texts[DIGI], "DIGI");
    EXPECT_EQ(texts[FX1 + 1], "FX2");
    EXPECT_EQ(texts[AUX1 + 7], "A8");
    EXPECT_EQ(texts[MAIN_L], "L");
    EXPECT_EQ(texts[MAIN_R], "R");
}

TEST_F(MeterBridge, RisesAtOnceAndFallsTenPerTick) {
    set_meter_byte(KIND_INPUT, 0, 20);
    tick();
    EXPECT_EQ(level(0), 120);
    set_meter_byte(KIND_INPUT, 0, -40);
    // Twelve ticks from 120 down to 0, although the reading dropped in one go. The extra tick
    // after the loop checks that the level stops at 0.
    for (int expected = 110; expected >= 0; expected -= 10) {
        tick();
        EXPECT_EQ(level(0), expected);
    }
    tick();
    EXPECT_EQ(level(0), 0);
    set_meter_byte(KIND_INPUT, 0, 0);  // 7 segments, above the falling value
    tick();
    EXPECT_EQ(level(0), 70);
}

TEST_F(MeterBridge, ReadingsPerChannelKind) {
    set_meter_byte(KIND_FX, 0, 4);  // 9 segments
    set_meter_byte(KIND_AUX, 0, 0);
    // An aux meter shows the signal after its fader: 0 dB + 10 dB = 10 dB.
    dc_store_raw(slot_of(KIND_AUX, 0, CODE_FADER), LEVEL_UNITY + 100);  // +10 dB fader: 11 segments
    // DIGI is one meter for inputs 24 and 25. The left one stays at -128 dB, so the right one
    // alone must drive it.
    set_meter_byte(KIND_INPUT, 25, 14);                                 // DIGI right only: 12 segments
    set_meter_byte(KIND_AUX, 8, 0);
    set_meter_byte(KIND_AUX, 9, 0);
    dc_store_raw(SLOT_MAIN_L_FADER, LEVEL_UNITY);
    dc_store_raw(SLOT_MAIN_R_FADER, LEVEL_UNITY);
    // The low byte is the left share, the high byte the right. 10 % is a tenth of the amplitude,
    // or -20 dB, which lights 2 segments; the right side stays at 0 dB with 7.
    dc_store_raw(SLOT_MAIN_BALANCE, uint16_t(100 << 8 | 10));  // L at 10 %: -20 dB, R at 100 %
    tick();
    EXPECT_EQ(level(FX1), 90);
    EXPECT_EQ(level(AUX1), 110);
    EXPECT_EQ(level(DIGI), 120);
    EXPECT_EQ(level(MAIN_L), 20);
    EXPECT_EQ(level(MAIN_R), 70);
}

TEST_F(MeterBridge, OfflineMetersFallToNothingAndAskNothing) {
    set_meter_byte(KIND_INPUT, 0, 20);
    tick();
    sync_state().online = false;
    // Drops what the online tick asked for, so the last check sees only requests made while
    // offline.
    dc_pending_reads().clear();
    tick();  // the stored reading is stale now: it is not shown
    EXPECT_EQ(level(0), 110);
    for (int i = 0; i < 11; ++i) tick();
    EXPECT_EQ(level(0), 0);
    EXPECT_FALSE(dc_pending_reads().any());
}

TEST_F(MeterBridge, RequestsOnlyOnMixingPagesAtMostEvery50ms) {
    tick();
    EXPECT_TRUE(input_read_pending());
    for (int slot : {meter_slot(KIND_FX, 1).slot, meter_slot(KIND_AUX, 9).slot})
        EXPECT_TRUE(dc_pending_reads().pending(slot)) << slot;

    dc_pending_reads().clear();
    // Polls directly, because tick would add 100 ms and pass the limit.
    now_ms += 30;
    scr_meter_bridge_poll();
    EXPECT_FALSE(input_read_pending());

    scr_open_player(0);
    set_meter_byte(KIND_INPUT, 0, 20);
    // Enough time has passed for a request, so only the player page can be what holds it back.
    tick();
    EXPECT_FALSE(dc_pending_reads().any());
    EXPECT_EQ(level(0), 120);  // still updated from the store

    scr_open_editor(KIND_INPUT, 0);
    tick();
    EXPECT_TRUE(input_read_pending());
}

// The label row's glyphs: inside the row, centred over their meters and
// apart from their neighbours.
void expect_readable_labels(const KObject* panel, const QList<WdgMeter*>& meters) {
    const QList<KLabel*> labels = panel->findChildren<KLabel*>();
    ASSERT_EQ(labels.size(), meters.size());
    const auto* row = static_cast<const KObject*>(labels[0]->parentWidget());
    int previous_right = -1;
    for (int i = 0; i < labels.size(); ++i) {
        const KLabel* label = labels[i];
        const QFontMetrics metrics(ui_font(label->resolved_style().text_font));
        // tightBoundingRect measures from the baseline, so the label's position and the font's
        // ascent move the result into the row's coordinates.
        const QRect ink =
            metrics.tightBoundingRect(label->text()).translated(label->x(), label->y() + metrics.ascent());
        EXPECT_GE(ink.top(), 0) << i;
        EXPECT_LT(ink.bottom(), row->height()) << i;
        EXPECT_GE(ink.left(), 0) << i;
        EXPECT_LT(ink.right(), row->width()) << i;
        // Starting from -1 lets the first label begin at pixel 0.
        EXPECT_GT(ink.left(), previous_right) << i;
        previous_right = ink.right();
        const int label_centre = label->x() + metrics.horizontalAdvance(label->text()) / 2;
        EXPECT_NEAR(label_centre, meters[i]->x() + SCR_BRIDGE_METER_WIDTH / 2, 1) << i;
    }
}

// No event pass between the resize and the checks: the labels move with the
// meters, so no frame shows them stacked at the left.
TEST_F(MeterBridge, EvenGapsAndCentredLabels) {
    for (int width : {1280, 900}) {
        SCOPED_TRACE(width);
        panel->setFixedWidth(width);
        kobject_update_layout(&display);
        auto* row = static_cast<KObject*>(meters[0]->parentWidget());
        const int pad = row->resolved_style().pad_left;
        // Each meter has half a gap on either side, which makes as many gaps as meters. With a gap
        // of 5 the first meter stands 5 / 2 = 2 pixels after the padding. Pixels left over by the
        // division stay at the right end.
        const int gap = (row->width() - 2 * pad - SCR_BRIDGE_METERS * SCR_BRIDGE_METER_WIDTH) / SCR_BRIDGE_METERS;
        EXPECT_EQ(meters[0]->x() - pad, gap / 2);
        for (int i = 1; i < SCR_BRIDGE_METERS; ++i)
            EXPECT_EQ(meters[i]->x() - meters[i - 1]->x(), SCR_BRIDGE_METER_WIDTH + gap) << i;
        expect_readable_labels(panel, meters);
    }
    for (int ch = 0; ch < 24; ++ch) set_meter_byte(KIND_INPUT, ch, ch - 20);
    tick();
    EXPECT_TRUE(save_picture(panel, "scr_render", "meter_bridge"));
}

// The bridge the channel page made in its footer, as the screen first shows.
TEST_F(MeterBridge, LabelsReadableOnTheFreshScreen) {
    EXPECT_EQ(panel->parentWidget()->width(), panel->width());
    EXPECT_GT(panel->width(), 1200);
    expect_readable_labels(panel, meters);
}

// The popup hides by a QTimer, so these tests need passes of the event loop; now_ms has no effect
// on them.
class PhonesPopup : public ScrScreen {
protected:
    void SetUp() override {
        ScrScreen::SetUp();
        dc_load_defaults();
    }
    void TearDown() override {
        scr_phones_popup_hide();
        ScrScreen::TearDown();
    }
    // The 2 s auto-hide, while it counts.
    static QTimer* auto_hide() {
        // The timer is known only by its 2000 ms interval. After a test calls start(0) it is no
        // longer found here, until the popup sets 2 s again. Null therefore means no popup or no 2
        // s countdown.
        if (!box()) return nullptr;
        for (QTimer* t : box()->findChildren<QTimer*>(QString(), Qt::FindDirectChildrenOnly))
            if (t->interval() == 2000) return t;
        return nullptr;
    }
    // The popup: the root's child that holds a fader of its own.
    static KObject* box() {
        for (KObject* o : scr_root()->findChildren<KObject*>(QString(), Qt::FindDirectChildrenOnly))
            if (o->findChild<WdgFader*>(QString(), Qt::FindDirectChildrenOnly)) return o;
        return nullptr;
    }
};

TEST_F(PhonesPopup, ShowsLevelAndHidesAfterTwoSeconds) {
    EXPECT_FALSE(scr_phones_popup_shown());
    scr_phones_popup_hide();  // never made: nothing happens
    dc_store_raw(SLOT_PHONES_LEVEL, LEVEL_UNITY);
    scr_phones_popup_show();
    ASSERT_TRUE(scr_phones_popup_shown());
    KLabel* label = box()->findChild<KLabel*>();
    EXPECT_EQ(label->text(), QString("Phone: ") + val_format_slot(SLOT_PHONES_LEVEL));
    ASSERT_NE(auto_hide(), nullptr);
    EXPECT_EQ(auto_hide()->interval(), 2000);
    // Held in a QPointer because the timer can be deleted along with the popup; the loop below
    // stops as soon as it is gone.
    QPointer<QTimer> timer = auto_hide();
    timer->start(0);  // let it fire now
    for (int i = 0; i < 5 && timer; ++i) QApplication::processEvents();
    EXPECT_FALSE(scr_phones_popup_shown());
    EXPECT_EQ(auto_hide(), nullptr);
}

TEST_F(PhonesPopup, NeverHidesUnderAFingerOnItsFader) {
    scr_phones_popup_show();
    kobject_update_layout(&display);
    WdgFader* fader = box()->findChild<WdgFader*>();
    const QPoint knob = fader->knob_rect().center();
    pointer_press(fader, knob);
    ASSERT_TRUE(fader->is_dragging());
    QPointer<QTimer> timer = auto_hide();
    timer->start(0);  // the 2 s are up while the finger holds still
    QApplication::processEvents();
    // The timer ran out during the drag, so the popup must stay and count a new 2 s. Finding the
    // timer by its interval again proves the restart.
    EXPECT_TRUE(scr_phones_popup_shown());
    ASSERT_NE(auto_hide(), nullptr);
    EXPECT_EQ(auto_hide()->interval(), 2000);
    EXPECT_TRUE(auto_hide()->isActive());
    pointer_release(fader, knob);
    auto_hide()->start(0);
    for (int i = 0; i < 5 && scr_phones_popup_shown(); ++i) QApplication::processEvents();
    EXPECT_FALSE(scr_phones_popup_shown());
}

TEST_F(PhonesPopup, PinnedStaysUntilHidden) {
    scr_phones_popup_show();
    scr_phones_popup_set_pinned(true);
    EXPECT_EQ(auto_hide(), nullptr);
    // Showing a pinned popup again must not start the countdown.
    scr_phones_popup_show();  // another encoder step
    EXPECT_EQ(auto_hide(), nullptr);
    EXPECT_TRUE(scr_phones_popup_is_pinned());
    scr_phones_popup_hide();
    EXPECT_FALSE(scr_phones_popup_shown());
    EXPECT_FALSE(scr_phones_popup_is_pinned());
    // Hiding also dropped the pin, so this showing counts down as usual.
    scr_phones_popup_show();
    EXPECT_NE(auto_hide(), nullptr);
}

TEST_F(PhonesPopup, FaderWritesTheHeadphoneLevel) {
    // The slot carries a flag bit beside the level. The fader must show the level alone, 0 dB, and
    // moving it to -10 dB must lower the level by 100 and leave the bit set.
    dc_store_raw(SLOT_PHONES_LEVEL, uint16_t(LEVEL_PRE_BIT | LEVEL_UNITY));
    scr_phones_popup_show();
    WdgFader* fader = box()->findChild<WdgFader*>();
    EXPECT_FLOAT_EQ(wdg_fader_get_value(fader), 0.0f);
    wdg_fader_set_value(fader, -10.0f);
    emit fader->valueChanged();
    EXPECT_EQ(dc_get(SLOT_PHONES_LEVEL), uint16_t(LEVEL_PRE_BIT | (LEVEL_UNITY - 100)));
    EXPECT_TRUE(dc_pending_writes().pending(SLOT_PHONES_LEVEL));
    EXPECT_TRUE(box()->findChild<KLabel*>()->text().contains(val_format_slot(SLOT_PHONES_LEVEL)));
    kobject_update_layout(&display);
    EXPECT_TRUE(save_picture(&display, "scr_render", "phones_popup"));
    // Keeps this write from still being pending in a later test.
    dc_pending_writes().clear();
}

}  // namespace
