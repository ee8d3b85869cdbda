/*
 * Checks the page of small faders that spreads the channels over two sub-pages: which strips show,
 * how store changes light them, and what their buttons and faders write back. The fixture builds
 * the page alone at its size in the window and feeds it store changes through the global page
 * hook. Tests find a strip by kind and channel, not by its place, so they do not depend on the
 * order of the faders.
 */
#include <gtest/gtest.h>

#include <memory>

#include "core/channel_links.h"
#include "core/dc_hooks.h"
#include "core/dc_store.h"
#include "core/slot_address.h"
#include "core/slots.h"
#include "tests/ui/brief_page_size.h"
#include "tests/ui/save_picture.h"
#include "tests/ui/util_pointer.h"
#include "ui/platform/linux/host_resources.h"
#include "ui/screens/scr_brief_fader.h"
#include "ui/screens/scr_brief_fader_state.h"
#include "ui/widgets/wdg_button.h"
#include "ui/widgets/wdg_fader.h"
#include "ui/widgets/wdg_mini_strip.h"
#include "ui/widgets/wdg_page_stack.h"

class BriefFader : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ASSERT_TRUE(host_resources_init()); }
    // The defaults are loaded before the page is created, and shown is set before the hook that
    // reads it. The hook takes no capture, so the page has to reach it through the static pointer.
    void SetUp() override {
        dc_load_defaults();
        page = std::make_unique<ScrPageHost>(nullptr);
        page->set_size(BRIEF_PAGE_WIDTH, BRIEF_PAGE_HEIGHT);
        page->resize(BRIEF_PAGE_WIDTH, BRIEF_PAGE_HEIGHT);
        page->style().set_bg_color(0x0000).set_bg_opa(255);
        scr_brief_fader_desc.create(page.get(), SCR_PAGE_BRIEF_FADER);
        shown = page.get();
        dc_hooks.page_param_changed = [](uint16_t slot, uint16_t value, int flag) {
            scr_brief_fader_desc.on_param_changed(shown, slot, value, uint8_t(flag));
        };
        page->show();
        scr_brief_fader_desc.set_param(page.get(), 0);
        kobject_update_layout(page.get());
    }
    // The hook is global and would otherwise still forward changes after the page is gone.
    void TearDown() override { dc_hooks.page_param_changed = nullptr; }

    ScrBriefFaderState* st() { return scr_page_state<ScrBriefFaderState>(page.get()); }
    // Goes from kind and channel to a position, from there through map to an index in faders, and
    // so to the strip. It works for strips on the hidden sub-page too.
    WdgMiniStrip* at(int kind, int channel) { return st()->faders[st()->map[position_of(kind, channel)]].strip; }
    void tap(QWidget* w) {
        kobject_update_layout(page.get());
        pointer_tap(w, w->rect().center());
    }
    void save(const char* name) {
        kobject_update_layout(page.get());
        save_picture(page.get(), "shots", name);
    }
    std::unique_ptr<ScrPageHost> page;
    static inline KObject* shown = nullptr;
};

// The 37 faders are 24 inputs, DIGI, 2 FX, 8 AUX and the 2 main sides. The label beside the page
// button names the sub-page a tap would lead to, not the one on show, so it reads "CH1-CH24" while
// the buses are visible.
TEST_F(BriefFader, SubPagesHoldInputsThenDigiFxAux) {
    EXPECT_EQ(st()->faders.size(), 37u);
    EXPECT_TRUE(at(KIND_INPUT, 23)->isVisible());
    EXPECT_FALSE(at(KIND_AUX, 0)->isVisible());
    EXPECT_TRUE(at(KIND_AUX, MAIN_R)->isVisible());
    EXPECT_EQ(st()->page_label->text(), "STEREO-FX-AUX8");
    save("brief_fader_inputs");
    tap(st()->page_button);
    EXPECT_FALSE(at(KIND_INPUT, 0)->isVisible());
    EXPECT_TRUE(at(KIND_INPUT, DIGI_LEFT)->isVisible());
    EXPECT_TRUE(at(KIND_FX, 1)->isVisible());
    EXPECT_TRUE(at(KIND_AUX, 7)->isVisible());
    EXPECT_EQ(st()->page_label->text(), "CH1-CH24");
    save("brief_fader_buses");
    tap(st()->page_button);
    EXPECT_TRUE(at(KIND_INPUT, 0)->isVisible());
}

// The solo code depends on the kind, and for the two main sides even on the side: 74 left, 75
// right. Writing 1200 and then 0 checks that the button both lights and goes dark.
TEST_F(BriefFader, SoloFollowsEachFadersOwnCode) {
    struct Case {
        int kind, channel, code;
    } cases[] = {
        {KIND_INPUT, 9, 23}, {KIND_FX, 1, 183}, {KIND_AUX, 3, 74}, {KIND_AUX, MAIN_L, 74}, {KIND_AUX, MAIN_R, 75}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        dc_set_notify(slot_of(c.kind, c.channel, c.code), 1200);
        EXPECT_TRUE(at(c.kind, c.channel)->solo()->is_checked());
        dc_set_notify(slot_of(c.kind, c.channel, c.code), 0);
        EXPECT_FALSE(at(c.kind, c.channel)->solo()->is_checked());
    }
}

TEST_F(BriefFader, ButtonsAndFaderWriteTheirChannel) {
    WdgMiniStrip* s = at(KIND_INPUT, 4);
    const uint16_t on = slot_of(KIND_INPUT, 4, CODE_IN_ON);
    // Starts from on, so that the tap has to store 0 and light the button.
    dc_set_notify(on, 1);
    tap(s->mute());
    EXPECT_EQ(dc_get(on), 0);
    EXPECT_TRUE(s->mute()->is_checked());
    const QRect knob = s->fader()->knob_rect();
    pointer_press(s->fader(), knob.center());
    pointer_move(s->fader(), knob.center() - QPoint(0, 60));
    pointer_release(s->fader(), knob.center() - QPoint(0, 60));
    EXPECT_GT(dc_get(slot_of(KIND_INPUT, 4, CODE_IN_FADER)), 0);
}

// Calls the page's name handler directly, without the text entry. The default name counts from
// one, so AUX channel 2 becomes "AUX3".
TEST_F(BriefFader, RenameToEmptyRestoresTheDefaultName) {
    scr_brief_fader_desc.on_channel_name(page.get(), uint8_t(position_of(KIND_AUX, 2)), "Band");
    EXPECT_EQ(wdg_button_get_text(at(KIND_AUX, 2)->name()), "Band");
    scr_brief_fader_desc.on_channel_name(page.get(), uint8_t(position_of(KIND_AUX, 2)), "");
    EXPECT_EQ(wdg_button_get_text(at(KIND_AUX, 2)->name()), "AUX3");
}
