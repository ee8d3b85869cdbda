// The running program against a simulator, driven through its widgets: the
// start-up's pages, strips and device in both directions, the banks, the
// main section, phantom power, renaming, meters from real meter frames and
// the link status icons, and the device's own keys and encoders.
#include <QString>
#include <QTimer>
#include <string>
#include <utility>
#include <vector>

#include "app_fixture.h"
#include "core/dc_store.h"
#include "core/level_bits.h"
#include "core/slot_address.h"
#include "core/slots.h"
#include "core/surface.h"
#include "ui/kit/layers.h"
#include "ui/screens/scr_edit_cont_state.h"
#include "ui/screens/scr_footer.h"
#include "ui/screens/scr_icon.h"
#include "ui/screens/scr_offline_banner.h"
#include "ui/screens/scr_phones_popup.h"
#include "ui/screens/scr_text_entry.h"
#include "ui/widgets/wdg_button.h"
#include "ui/widgets/wdg_fader.h"
#include "ui/widgets/wdg_input_strip.h"
#include "ui/widgets/wdg_meter.h"
#include "ui/widgets/wdg_strip.h"
#include "values/val_format.h"
#include "values/val_types.h"

namespace {

// These limits bound a wait that normally ends as soon as its condition holds, so a generous value
// costs time only when a test is about to fail.
constexpr int DEVICE_MS = 3000;   // a write reaches the device, a change the strips
constexpr int OFFLINE_MS = 9000;  // a silent device is taken for gone

// Builds one text command for the simulator: slot 5 and value 1000 give "set 5 1000". The same
// text serves as the argument after --cmd at start-up and for sim().command() while the program
// runs.
std::string set_command(uint16_t slot, unsigned value) {
    return "set " + std::to_string(slot) + " " + std::to_string(value);
}

// Adds to the fixture what the tests here share: one connected simulator, number 0, the strips of
// the channel page, and ways to check what really arrived at the device. The strip and tab lookups
// go through pages of the running program, so start() or start_connected() must come first.
class AppMixing : public AppFixture {
protected:
    void start_connected(const std::vector<std::string>& options = {}) {
        // The options are wrapped in a list of one, so exactly one simulator starts, even with no
        // options. A fatal assertion ends just the function it stands in, so both calls here, and
        // the tests that call this helper, need ASSERT_NO_FATAL_FAILURE to stop at a failed start.
        ASSERT_NO_FATAL_FAILURE(start({options}));
        ASSERT_NO_FATAL_FAILURE(connect_to(0));
    }

    // Looks the channel page up afresh on every call, so the page must already be built. The index
    // is not checked; valid values are 0 to BC_STRIPS - 1.
    WdgInputStrip* strip(int s) const { return channel()->strips[s]; }

    // A press on the strip's own padding, where no control of it lies.
    void select(WdgInputStrip* s) {
        // click() would aim at the middle of the strip and could hit a control there. This point
        // lies 2 pixels in from the left edge at half height, so the layout has to be current
        // before height() is read. No frame flush follows, unlike after click().
        layout();
        KitPointer(*window_).click(in_window(s, QPoint(2, s->height() / 2)));
    }

    // Polls the simulator, not the program's store, so a true result means the value arrived. It
    // is true at once if the slot already held the value; to prove a write, the slot must start
    // out different. A timeout returns false and leaves the failure to the caller.
    bool device_has(uint16_t slot, unsigned value) {
        return run_until([&] { return sim().value(slot) == value; }, DEVICE_MS);
    }
    // The device's name of position, read back into a store that forgot it.
    std::string device_name(int position) {
        // Name writes still waiting have to go out first: the read started below would otherwise
        // compete with them and could bring back the old name.
        EXPECT_TRUE(run_until([] { return !dc_channel_name_writes().any(); }, DEVICE_MS));
        // The local copy is overwritten before the resync. Without this, the name returned at the
        // end could simply be the one the program stored when it was typed, and would say nothing
        // about the device.
        dc_store_channel_name(position, "", 0);
        dc_resync();
        EXPECT_TRUE(run_until(program_read_done, FULL_READ_MS));
        return dc_channel_name(position);
    }
};

TEST_F(AppMixing, StartUpShowsBankZeroUnderTheDeviceList) {
    // One simulator without extra options, and no connect_to(): the device list must still be open
    // for the second half of this test.
    ASSERT_NO_FATAL_FAILURE(start({{}}));
    layout();
    EXPECT_EQ(app_shown_id(scr_root()), SCR_PAGE_HOME);
    EXPECT_EQ(app_shown_id(scr_home()), SCR_PAGE_BRIEF_CONT);
    EXPECT_EQ(app_shown_id(brief_cont()), SCR_PAGE_BRIEF_CHANNEL);
    ASSERT_NE(channel(), nullptr);
    EXPECT_EQ(channel()->bank, 0);
    EXPECT_TRUE(tabs()->tabs[0]->is_checked());
    for (int s = 0; s < BC_STRIPS; ++s) {
        EXPECT_TRUE(strip(s)->isVisible()) << s;
        EXPECT_EQ(wdg_button_get_text(strip(s)->name()), QString("CH%1").arg(s + 1));
    }
    // The list lies over the pages: a click on a strip's name stays with the list.
    ASSERT_TRUE(dev_list_is_open());
    // The click is sent to the window at the name's position, not to the button itself, so the
    // topmost widget there receives it. With the list closed, the same click opens the channel
    // editor.
    click(strip(0)->name());
    EXPECT_TRUE(dev_list_is_open());
    EXPECT_EQ(app_shown_id(scr_home()), SCR_PAGE_BRIEF_CONT);
}

TEST_F(AppMixing, StripFaderAndDeviceChangesMeetInBothDirections) {
    ASSERT_NO_FATAL_FAILURE(start_connected());
    WdgFader* fader = strip(0)->fader();
    const uint16_t slot = slot_of(KIND_INPUT, 0, CODE_IN_FADER);
    const unsigned before = sim().value(slot);
    // Window coordinates grow downwards, so the negative distance pulls the knob up, by a third of
    // the fader's height.
    drag(fader, fader->knob_rect().center(), -fader->height() / 3);
    // Where the knob lands depends on the fader's size in pixels, so the expected raw value is
    // worked back from the fader's displayed value. Format 15 is also the one that writes the
    // level text checked below.
    const unsigned moved = unsigned(val_from_display(15, wdg_fader_get_value(fader)));
    EXPECT_NE(moved, before);
    EXPECT_TRUE(device_has(slot, moved));
    EXPECT_TRUE(run_until([&] { return strip(0)->level()->text() == QString(val_format(15, uint16_t(moved))); },
                          DEVICE_MS));  // shown with the next display frame

    // Changes made at the device come to the strips.
    sim().command(set_command(slot_of(KIND_INPUT, 1, CODE_IN_FADER), 1000));
    // The slot holds "on", the button shows "muted", so the two are inverse: 0 here checks M, and
    // the click on M below must bring the slot back to 1.
    sim().command(set_command(slot_of(KIND_INPUT, 2, CODE_IN_ON), 0));
    EXPECT_TRUE(run_until([&] { return wdg_fader_get_value(strip(1)->fader()) == -20.0f; }, DEVICE_MS));
    // Not waited for: the level text has to be up to date as soon as the fader shows the new
    // value. Raw 1000 is -20 on the fader's scale.
    EXPECT_EQ(strip(1)->level()->text(), QString(val_format(15, 1000)));
    EXPECT_TRUE(run_until([&] { return strip(2)->mute()->is_checked(); }, DEVICE_MS));

    // And M at the strip goes back to the device.
    click(strip(2)->mute());
    EXPECT_TRUE(device_has(slot_of(KIND_INPUT, 2, CODE_IN_ON), 1));
    EXPECT_FALSE(strip(2)->mute()->is_checked());
}

// One expected bank. The channel counts from 0 within its kind and need not equal the strip: input
// 13 is CH14, which bank 1 shows on strip 13 - 8 = 5, while FX 1 is FX2 on strip 5 of bank 3.
struct BankView {
    int bank;
    std::vector<const char*> names;  // strips 0..7, "" hidden; DCA names for the DCA bank
    int kind, channel, marked;       // a channel whose fader the device set, on strip `marked`
};

// Bank 0 comes last because the program starts on it: in this order every click on a tab has to
// change the bank.
const BankView bank_views[] = {
    {1, {"CH9", "CH10", "CH11", "CH12", "CH13", "CH14", "CH15", "CH16"}, KIND_INPUT, 13, 5},
    {2, {"CH17", "CH18", "CH19", "CH20", "CH21", "CH22", "CH23", "CH24"}, KIND_INPUT, 16, 0},
    {3, {"DIGI", "", "", "", "FX1", "FX2", "", ""}, KIND_FX, 1, 5},
    {4, {"AUX1", "AUX2", "AUX3", "AUX4", "AUX5", "AUX6", "AUX7", "AUX8"}, KIND_AUX, 6, 6},
    {5, {"DCA1", "DCA2", "DCA3", "DCA4"}, KIND_DCA, 2, 2},
    {0, {"CH1", "CH2", "CH3", "CH4", "CH5", "CH6", "CH7", "CH8"}, KIND_INPUT, 3, 3},
};

TEST_F(AppMixing, BankTabsShowEachBanksChannelsWithTheDevicesValues) {
    std::vector<std::string> options;
    // The values are set as the simulator starts, one command per row, so they reach the strips
    // through the read after connecting and not as later changes.
    for (const BankView& v : bank_views)
        options.insert(options.end(), {"--cmd", set_command(slot_of(v.kind, v.channel, CODE_FADER), 1000)});
    ASSERT_NO_FATAL_FAILURE(start_connected(options));
    const QString minus20 = val_format(15, 1000);
    for (const BankView& v : bank_views) {
        SCOPED_TRACE(v.bank);
        click(tabs()->tabs[v.bank]);
        layout();
        ScrBriefChannelState* st = channel();
        EXPECT_EQ(st->bank, v.bank);
        EXPECT_EQ(scr_current_bank, v.bank);
        EXPECT_TRUE(tabs()->tabs[v.bank]->is_checked());
        EXPECT_TRUE(st->main_label->isVisible());
        const bool dca = v.kind == KIND_DCA;
        EXPECT_EQ(st->strip_area->isVisible(), !dca);
        EXPECT_EQ(st->dca_area->isVisible(), dca);
        // The DCA bank has its own four widgets instead of the strips, and its list of names has
        // four entries. The continue keeps the strip loop below from reading past the end of that
        // list.
        if (dca) {
            for (int i = 0; i < 4; ++i) EXPECT_EQ(st->dcas[i]->name()->text(), QString(v.names[size_t(i)]));
            EXPECT_EQ(st->dcas[v.marked]->level()->text(), minus20);
            continue;
        }
        for (int s = 0; s < BC_STRIPS; ++s) {
            const bool shown = *v.names[size_t(s)] != 0;
            EXPECT_EQ(strip(s)->isVisible(), shown) << s;
            if (shown) EXPECT_EQ(wdg_button_get_text(strip(s)->name()), QString(v.names[size_t(s)])) << s;
        }
        EXPECT_EQ(strip(v.marked)->level()->text(), minus20);
        // The second meter, index 1, belongs to the right side of a stereo channel.
        if (v.bank == 3) EXPECT_TRUE(strip(0)->meter(1)->isVisible());  // DIGI is stereo
    }
}

TEST_F(AppMixing, StereoLinkedStripsAreSelectedTogether) {
    ASSERT_NO_FATAL_FAILURE(start_connected());
    // Each bit links a pair: bit 0 stands for inputs 1 and 2, bit 1 for inputs 3 and 4, which are
    // strips 2 and 3 counted from 0. The mask is therefore 1 << 1 = 2.
    sim().command(set_command(SLOT_INPUT_LINKS, 1u << 1));  // inputs 3 and 4
    // The link must have reached the program's store before the strip is pressed, or the press
    // could still select strip 3 alone.
    ASSERT_TRUE(run_until([] { return dc_get(SLOT_INPUT_LINKS) == 2; }, DEVICE_MS));
    auto checked = [this] {
        std::vector<int> on;
        for (int s = 0; s < BC_STRIPS; ++s)
            if (strip(s)->is_checked()) on.push_back(s);
        return on;
    };
    select(strip(3));
    EXPECT_EQ(checked(), (std::vector<int>{2, 3}));
    // An unlinked strip must also clear both halves of the pair selected before, not just the one
    // that was pressed.
    select(strip(0));
    EXPECT_EQ(checked(), (std::vector<int>{0}));
}

TEST_F(AppMixing, MainSoloAndLinkWriteTheMainBusesOfTheDevice) {
    const uint16_t l74 = slot_of(KIND_AUX, MAIN_L, 74), l75 = slot_of(KIND_AUX, MAIN_L, 75);
    // The start values make each later effect visible: 74 begins at 0 and 75 at unity, so S has to
    // change both, and the two mains differ in their faders, so that copying L onto R has
    // something to change.
    ASSERT_NO_FATAL_FAILURE(start_connected({"--cmd", set_command(l74, 0), "--cmd", set_command(l75, LEVEL_UNITY),
                                             "--cmd", set_command(slot_of(KIND_AUX, MAIN_L, CODE_AUX_FADER), 1000),
                                             "--cmd", set_command(slot_of(KIND_AUX, MAIN_R, CODE_AUX_FADER), 1300),
                                             "--cmd", set_command(slot_of(KIND_AUX, MAIN_L, CODE_AUX_ON), 0)}));
    ScrBriefChannelState* st = channel();

    // S on main L: 0 dB on its own solo code, the other one cleared.
    click(st->main[0].solo);
    EXPECT_TRUE(device_has(l74, LEVEL_UNITY));
    EXPECT_TRUE(device_has(l75, 0));
    EXPECT_TRUE(st->main[0].solo->is_checked());
    click(st->main[0].solo);
    EXPECT_TRUE(device_has(l74, 0));
    // Solo is switched on again so that the link below finds main L with 74 at unity and 75 at 0,
    // a pair that shows whether it was crossed over.
    click(st->main[0].solo);
    ASSERT_TRUE(device_has(l74, LEVEL_UNITY));

    // LINK L&R: main L's settings onto main R first, the solo pair crossed over.
    auto main_r_as_copy = [this] {
        // Counts the codes from 62 to 170 in which main R is not the expected copy of main L. All
        // values come from one dump, so both sides are compared at the same moment.
        const std::vector<unsigned> d = sim().dump();
        int differences = 0;
        for (int code = 62; code <= 170; ++code) {
            const unsigned left = d[slot_of(KIND_AUX, MAIN_L, code)];
            // The solo pair is expected crossed: with L at 74 = unity and 75 = 0, R must have 74 =
            // 0 and 75 = unity. Any other code must equal L's.
            const unsigned want = code == 74 ? 0 : code == 75 ? d[slot_of(KIND_AUX, MAIN_L, 74)] : left;
            differences += d[slot_of(KIND_AUX, MAIN_R, code)] != want;
        }
        return differences;
    };
    // Guards the test itself: if R already matched, the wait after the click would succeed without
    // anything having been copied.
    ASSERT_GT(main_r_as_copy(), 0);
    click(st->link);
    // The copy is many separate values, so the whole comparison is repeated until no difference is
    // left.
    EXPECT_TRUE(run_until([&] { return main_r_as_copy() == 0; }, DEVICE_MS)) << main_r_as_copy();
    EXPECT_TRUE(run_until([&] { return sim().value(SLOT_AUX_LINKS) & (1u << 4); }, DEVICE_MS));
    EXPECT_TRUE(st->link->is_checked());
    // R now shows what was set for L at the start: raw 1000 in place of its own 1300, and "on" = 0
    // as a checked mute.
    EXPECT_EQ(wdg_fader_get_value(st->main[1].fader), -20.0f);
    EXPECT_TRUE(st->main[1].mute->is_checked());

    click(st->link);  // off: only the link goes
    EXPECT_TRUE(run_until([&] { return !(sim().value(SLOT_AUX_LINKS) & (1u << 4)); }, DEVICE_MS));
    EXPECT_EQ(main_r_as_copy(), 0);
}

TEST_F(AppMixing, PhantomPowerAsksBeforeItTurnsOn) {
    ASSERT_NO_FATAL_FAILURE(start_connected());
    ScrBriefChannelState* st = channel();
    const uint16_t phantom = slot_of(KIND_INPUT, 1, CODE_IN_PHANTOM);
    ASSERT_EQ(sim().value(phantom), 0u);
    // The search returns the buttons in child order, so which one is NO depends on how the overlay
    // was built. The text checks below catch a changed order before the wrong button is pressed.
    const QList<WdgButton*> answers = st->phantom_overlay->findChildren<WdgButton*>();
    ASSERT_EQ(answers.size(), 2);
    WdgButton* no = answers[0];
    WdgButton* yes = answers[1];
    EXPECT_EQ(wdg_button_get_text(no), "NO");
    EXPECT_EQ(wdg_button_get_text(yes), "YES");

    click(strip(1)->phantom());
    EXPECT_TRUE(st->phantom_overlay->isVisible());
    // While the question is open the button must not yet look switched on, since nothing has been
    // decided.
    EXPECT_FALSE(strip(1)->phantom()->is_checked());
    click(no);
    EXPECT_FALSE(st->phantom_overlay->isVisible());
    // That nothing is sent cannot be waited for as a condition, so a fixed time passes before the
    // slot is checked.
    run_for(300);  // a write would have gone out by now
    EXPECT_EQ(sim().value(phantom), 0u);
    EXPECT_FALSE(strip(1)->phantom()->is_checked());

    click(strip(1)->phantom());
    ASSERT_TRUE(st->phantom_overlay->isVisible());
    click(yes);
    EXPECT_FALSE(st->phantom_overlay->isVisible());
    EXPECT_TRUE(device_has(phantom, 1));
    EXPECT_TRUE(run_until([&] { return strip(1)->phantom()->is_checked(); }, DEVICE_MS));

    // On already: off at once, without asking.
    click(strip(1)->phantom());
    EXPECT_FALSE(st->phantom_overlay->isVisible());
    EXPECT_TRUE(device_has(phantom, 0));
    EXPECT_FALSE(strip(1)->phantom()->is_checked());
}

TEST_F(AppMixing, LongPressOnANameRenamesTheChannelOnTheDevice) {
    ASSERT_NO_FATAL_FAILURE(start_connected());
    WdgButton* name = strip(2)->name();
    long_press(name);
    ASSERT_TRUE(scr_text_entry_is_open());
    EXPECT_TRUE(window_->native_edit()->isVisible());
    EXPECT_EQ(window_->native_edit()->text(), "CH3");
    EXPECT_EQ(app_shown_id(scr_home()), SCR_PAGE_BRIEF_CONT);  // a long press is no click on the name
    enter_text("Kick");
    EXPECT_FALSE(scr_text_entry_is_open());
    // Checked before device_name(), which overwrites the store and reads it again: here the strip
    // shows the name just typed, afterwards the one from the device.
    EXPECT_EQ(wdg_button_get_text(name), "Kick");
    EXPECT_EQ(device_name(2), "Kick");
    EXPECT_EQ(wdg_button_get_text(name), "Kick");  // the read-back reaches the strip

    long_press(name);
    ASSERT_TRUE(scr_text_entry_is_open());
    EXPECT_EQ(window_->native_edit()->text(), "Kick");
    enter_text("");
    EXPECT_EQ(wdg_button_get_text(name), "CH3");
    EXPECT_EQ(device_name(2), "CH3");
    EXPECT_EQ(wdg_button_get_text(name), "CH3");
}

// The levels a meter showed after each tick of timer, which moves it.
class MeterTrace {
public:
    // Qt calls the slots of a signal in the order they were connected. The screen connected its
    // handler to the timer earlier, so each entry is the level after that tick's movement. Meter
    // and timer must outlive the trace.
    MeterTrace(QTimer* timer, WdgMeter* meter) {
        QObject::connect(timer, &QTimer::timeout, &context_,
                         [this, meter] { levels_.push_back(wdg_meter_get_level(meter)); });
    }
    std::vector<int> take() { return std::exchange(levels_, {}); }

private:
    // Receiver of the connection: when the trace is destroyed, this object goes with it and Qt
    // drops the connection, so the lambda cannot run with a dangling this.
    QObject context_;
    std::vector<int> levels_;
};

// From 120 down to 0, by at most 10 a tick, through levels in between.
void expect_release(const std::vector<int>& levels) {
    // Stops here on an empty trace, because back() on an empty vector is undefined.
    ASSERT_FALSE(levels.empty());
    EXPECT_EQ(levels.back(), 0);
    int between = 0;
    for (size_t i = 0; i < levels.size(); ++i) {
        // The first tick has no predecessor in the trace and is measured against 120, so recording
        // must begin while the meter stands there. Ticks that still show 120 pass as a fall of 0
        // and are not counted as levels in between.
        const int before = i ? levels[i - 1] : 120;
        EXPECT_LE(before - levels[i], 10) << "tick " << i;
        EXPECT_LE(levels[i], before) << "tick " << i;
        between += levels[i] > 0 && levels[i] < 120;
    }
    // Steps of 10 from 120 pass through 110, 100 and so on to 10, which is 11 levels; smaller
    // steps give more.
    EXPECT_GE(between, 11);
}

TEST_F(AppMixing, MetersFollowTheDevicesSignalAndFallTenPerTick) {
    ASSERT_NO_FATAL_FAILURE(start_connected());
    ScrBriefChannelState* st = channel();
    ASSERT_NE(st->meter_timer, nullptr);
    ASSERT_NE(scr_footer_panel, nullptr);
    WdgMeter* strip_meter = strip(0)->meter(0);
    WdgMeter* bridge_meter = scr_footer_panel->findChildren<WdgMeter*>()[0];  // input 1
    // Direct children only, so that a timer belonging to some widget inside the panel is not taken
    // for the one that moves the bridge.
    QTimer* bridge_timer = scr_footer_panel->findChild<QTimer*>(QString(), Qt::FindDirectChildrenOnly);
    ASSERT_NE(bridge_timer, nullptr);

    EXPECT_EQ(sim().command("signal 0 20"), "ok");
    EXPECT_TRUE(
        run_until([&] { return wdg_meter_get_level(strip_meter) == 120 && wdg_meter_get_level(bridge_meter) == 120; },
                  DEVICE_MS));

    // Created only after both meters have reached 120, the level expect_release() starts from;
    // earlier, the rise would be recorded too and fail as a level above its predecessor.
    MeterTrace strip_trace(st->meter_timer, strip_meter), bridge_trace(bridge_timer, bridge_meter);
    EXPECT_EQ(sim().command("signal 0 -40"), "ok");
    EXPECT_TRUE(run_until(
        [&] { return wdg_meter_get_level(strip_meter) == 0 && wdg_meter_get_level(bridge_meter) == 0; }, DEVICE_MS));
    expect_release(strip_trace.take());
    expect_release(bridge_trace.take());
}

TEST_F(AppMixing, StatusIconsTurnRedWhenTheDeviceFallsSilent) {
    ASSERT_NO_FATAL_FAILURE(start_connected());
    // Opening the editor once builds its page, which does not exist before its first show. Its
    // status icon can then be checked later, while the page is hidden.
    click(strip(0)->name());
    ASSERT_EQ(app_shown_id(scr_home()), SCR_PAGE_EDIT_CONT);
    auto* editor = scr_page_state<ScrEditContState>(app_page_in(scr_home(), SCR_PAGE_EDIT_CONT));
    ASSERT_NE(editor, nullptr);
    click(editor->close_button);
    ASSERT_EQ(app_shown_id(scr_home()), SCR_PAGE_BRIEF_CONT);
    ScrIcon* icons[2] = {tabs()->status_icon, editor->status_icon};
    for (ScrIcon* icon : icons) EXPECT_EQ(icon->colour(), 0x57EF);
    // Moves away from the channel page, so that the click on the status holder at the end has a
    // page change to make.
    click(tabs()->tabs[SCR_TAB_FADER]);
    ASSERT_EQ(app_shown_id(brief_cont()), SCR_PAGE_BRIEF_FADER);

    EXPECT_EQ(sim().command("silence 30000"), "ok");
    // Two waits: the long one covers noticing the silence, the short one requires the icons to
    // follow soon after the link is reported offline.
    ASSERT_TRUE(run_until([] { return !sync_online(); }, OFFLINE_MS));
    EXPECT_TRUE(run_until([&] { return icons[0]->colour() == 0xF800 && icons[1]->colour() == 0xF800; }, 1000));
    for (ScrIcon* icon : icons) EXPECT_EQ(icon->path(), "0:res/setting/png_icon_wifi_disconn.png");

    click(tabs()->status_holder);
    EXPECT_EQ(app_shown_id(brief_cont()), SCR_PAGE_BRIEF_CHANNEL);
    EXPECT_EQ(channel()->bank, 0);
    EXPECT_TRUE(tabs()->tabs[0]->is_checked());
    EXPECT_TRUE(dev_list_is_open());
}

TEST_F(AppMixing, MetersFallAndABannerShowsWhileTheDeviceIsSilent) {
    ASSERT_NO_FATAL_FAILURE(start_connected());
    WdgMeter* strip_meter = strip(0)->meter(0);
    WdgMeter* bridge_meter = scr_footer_panel->findChildren<WdgMeter*>()[0];  // input 1
    EXPECT_EQ(sim().command("signal 0 20"), "ok");
    ASSERT_TRUE(
        run_until([&] { return wdg_meter_get_level(strip_meter) == 120 && wdg_meter_get_level(bridge_meter) == 120; },
                  DEVICE_MS));
    EXPECT_FALSE(scr_offline_banner_shown());

    EXPECT_EQ(sim().command("silence 30000"), "ok");
    ASSERT_TRUE(run_until([] { return !sync_online(); }, OFFLINE_MS));
    EXPECT_TRUE(run_until(scr_offline_banner_shown, 1000));
    // No new signal was set after the 120, so the meters must fall because the link is gone, not
    // because the device reported a lower level.
    EXPECT_TRUE(run_until(
        [&] { return wdg_meter_get_level(strip_meter) == 0 && wdg_meter_get_level(bridge_meter) == 0; }, DEVICE_MS));
    auto* banner = top_layer()->findChild<KLabel*>(QString(), Qt::FindDirectChildrenOnly);
    ASSERT_NE(banner, nullptr);
    EXPECT_EQ(banner->text(), "Disconnected");
    save_picture("app_offline", "channel_page");
}

// The device's own keys and encoders drive the pages as the screen's do.
TEST_F(AppMixing, SurfaceKeysAndEncodersReachThePages) {
    ASSERT_NO_FATAL_FAILURE(start_connected());
    constexpr int KEY_LAYER_2 = 50, KEY_SELECT_1 = 1;

    EXPECT_EQ(sim().command("key " + std::to_string(KEY_LAYER_2)), "ok");
    ASSERT_TRUE(run_until([] { return channel()->bank == 1; }, DEVICE_MS));
    EXPECT_TRUE(tabs()->tabs[1]->is_checked());
    EXPECT_EQ(wdg_button_get_text(strip(0)->name()), "CH9");

    // SELECT of strip 1 in layer 2 (14 strips a layer: input 15) opens the editor; again, it goes back.
    EXPECT_EQ(sim().command("key " + std::to_string(KEY_SELECT_1)), "ok");
    ASSERT_TRUE(run_until([] { return app_shown_id(scr_home()) == SCR_PAGE_EDIT_CONT; }, DEVICE_MS));
    // Positions count from 0: the second layer starts at 1 * 14 + 0 = 14. That differs from the
    // CH9 on the first strip of the screen, whose banks hold 8 inputs.
    EXPECT_EQ(scr_page_state<ScrEditContState>(app_page_in(scr_home(), SCR_PAGE_EDIT_CONT))->position, 14);
    EXPECT_EQ(sim().command("key " + std::to_string(KEY_SELECT_1)), "ok");
    ASSERT_TRUE(run_until([] { return app_shown_id(scr_home()) == SCR_PAGE_BRIEF_CONT; }, DEVICE_MS));
    EXPECT_EQ(channel()->bank, 1);

    // The level encoder steps the headphone level on the device and shows it
    // (down: it starts at the top of its grid).
    const unsigned before = sim().value(SLOT_PHONES_LEVEL);
    EXPECT_EQ(sim().command("encoder 1 -1"), "ok");
    ASSERT_TRUE(run_until(scr_phones_popup_shown, DEVICE_MS));
    EXPECT_TRUE(run_until([&] { return sim().value(SLOT_PHONES_LEVEL) != before; }, DEVICE_MS));
    EXPECT_EQ(sim().value(SLOT_PHONES_LEVEL), dc_get(SLOT_PHONES_LEVEL));
    // The store agrees with the device by the line above, so this also shows that the device's
    // level went down.
    EXPECT_LT(dc_get(SLOT_PHONES_LEVEL), before);
}

TEST_F(AppMixing, LevelEncoderPopupHidesByItselfAndTheHeadphoneKeyPinsIt) {
    ASSERT_NO_FATAL_FAILURE(start_connected());
    constexpr int KEY_PHONES = 74;
    constexpr int HIDE_WAIT_MS = 10000;  // the 2 s auto-hide on a slow machine
    // The popup has to appear even if this upward step cannot raise a level that is already at the
    // top of its grid.
    EXPECT_EQ(sim().command("encoder 1 1"), "ok");
    ASSERT_TRUE(run_until(scr_phones_popup_shown, DEVICE_MS));
    EXPECT_FALSE(scr_phones_popup_is_pinned());
    EXPECT_TRUE(run_until([] { return !scr_phones_popup_shown(); }, HIDE_WAIT_MS));

    // The key pins it: encoder steps then leave it up until the key comes again.
    EXPECT_EQ(sim().command("key " + std::to_string(KEY_PHONES)), "ok");
    ASSERT_TRUE(run_until(scr_phones_popup_is_pinned, DEVICE_MS));
    const uint16_t level = dc_get(SLOT_PHONES_LEVEL);
    EXPECT_EQ(sim().command("encoder 1 -1"), "ok");
    // The changed level proves that the encoder step was handled. Without this wait, the checks
    // below could pass before the step had arrived.
    ASSERT_TRUE(run_until([&] { return dc_get(SLOT_PHONES_LEVEL) != level; }, DEVICE_MS));
    EXPECT_TRUE(scr_phones_popup_is_pinned());
    EXPECT_TRUE(scr_phones_popup_shown());
    EXPECT_EQ(sim().command("key " + std::to_string(KEY_PHONES)), "ok");
    EXPECT_TRUE(run_until([] { return !scr_phones_popup_shown(); }, DEVICE_MS));
}

}  // namespace
