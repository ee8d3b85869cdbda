// The headphone monitoring page against the simulator: PRE and POST of one
// channel, of a box, and main R's solo in its own slot.
#include "app_set_pages_fixture.h"
#include "core/channel_links.h"
#include "core/slot_address.h"
#include "core/slots.h"
#include "ui/widgets/wdg_flat_button.h"

namespace {

constexpr uint16_t PRE_FLAG = 0x8000;
constexpr int MAIN_R_BUTTON = 24 + 3 + 8 + 1;  // channel buttons: inputs, DIGI-FX, AUX, main L, main R

struct MonitoredChannel {
    int kind, channel;
};

}  // namespace

class SetPhonesTest : public AppSetPagesFixture {
protected:
    void open() {
        ASSERT_NO_FATAL_FAILURE(start_with({}));
        page_ = show_settings_page(SCR_PAGE_SET_PHONES);
        ASSERT_NE(page_, nullptr);
    }
    // The PRE buttons in page order, of the channels or of the boxes' all-buttons.
    std::vector<WdgFlatButton*> pres(bool channels) {
        std::vector<WdgFlatButton*> found;
        for (WdgFlatButton* b : page_->findChildren<WdgFlatButton*>())
            if (wdg_button_get_text(b) == "PRE" && b->is_checkable() == channels) found.push_back(b);
        return found;
    }
    static bool pre(int kind, int channel) { return dc_get(solo_slot(kind, channel)) & PRE_FLAG; }

    KObject* page_ = nullptr;
};

TEST_F(SetPhonesTest, AllPreOfTheSecondInputBoxTouchesOnlyItsInputs) {
    ASSERT_NO_FATAL_FAILURE(open());
    click(pres(false)[1]);
    for (int c = 12; c < 24; ++c) EXPECT_TRUE(device_has(solo_slot(KIND_INPUT, c), dc_get(solo_slot(KIND_INPUT, c))));
    for (int c = 0; c < 24; ++c) EXPECT_EQ(pre(KIND_INPUT, c), c >= 12) << c;
    const MonitoredChannel others[] = {{KIND_INPUT, DIGI_LEFT}, {KIND_FX, 0}, {KIND_FX, 1}, {KIND_AUX, 0},
                                 {KIND_AUX, 7},          {KIND_AUX, MAIN_L}, {KIND_AUX, MAIN_R}};
    for (const MonitoredChannel& o : others) EXPECT_FALSE(pre(o.kind, o.channel)) << o.kind << " " << o.channel;
    EXPECT_TRUE(run_until([&] { return pres(true)[12]->is_checked() && !pres(true)[11]->is_checked(); }, 2000));
}

TEST_F(SetPhonesTest, PreOnMainRIsItsOwnSoloSlotAndACheckedPreStaysChecked) {
    ASSERT_NO_FATAL_FAILURE(open());
    WdgFlatButton* main_r = pres(true)[MAIN_R_BUTTON];
    click(main_r);
    EXPECT_TRUE(dc_get(2670) & PRE_FLAG);
    EXPECT_EQ(dc_get(2669), 0);
    EXPECT_TRUE(run_until([&] { return main_r->is_checked(); }, 2000));

    click(main_r);  // the toggle unchecks it; the refresh that follows checks it again
    EXPECT_TRUE(run_until([&] { return main_r->is_checked(); }, 2000));
    EXPECT_TRUE(dc_get(2670) & PRE_FLAG);
}
