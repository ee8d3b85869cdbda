#pragma once
// The channel overview page built alone on an offscreen area of the size it
// has in the 1280 x 800 window (under the tab bar, inside the root's
// padding), fed by the store through the page hook as the screen tree would
// feed it.
#include <gtest/gtest.h>

#include <QApplication>
#include <memory>
#include <string>

#include "core/dc_hooks.h"
#include "core/dc_store.h"
#include "core/slot_address.h"
#include "core/surface.h"
#include "tests/ui/brief_page_size.h"
#include "tests/ui/save_picture.h"
#include "tests/ui/util_pointer.h"
#include "ui/platform/linux/host_resources.h"
#include "ui/screens/scr_brief_channel.h"
#include "ui/screens/scr_brief_channel_state.h"
#include "ui/widgets/wdg_input_strip.h"

class BriefChannel : public ::testing::Test {
protected:
    static constexpr int kWidth = BRIEF_PAGE_WIDTH, kHeight = BRIEF_PAGE_HEIGHT;

    static void SetUpTestSuite() { ASSERT_TRUE(host_resources_init()); }

    void SetUp() override {
        dc_load_defaults();
        dc_forget_pending();
        scr_current_bank = 0;
        page = std::make_unique<ScrPageHost>(nullptr);
        page->set_size(kWidth, kHeight);
        page->resize(kWidth, kHeight);
        page->style().set_bg_color(0x0000).set_bg_opa(255);
        scr_brief_channel_desc.create(page.get(), SCR_PAGE_BRIEF_CHANNEL);
        shown = page.get();
        dc_hooks.page_param_changed = [](uint16_t slot, uint16_t value, int flag) {
            scr_brief_channel_desc.on_param_changed(shown, slot, value, uint8_t(flag));
        };
        page->show();
        show_bank(0);
    }
    void TearDown() override {
        dc_hooks.page_param_changed = nullptr;
        shown = nullptr;
    }

    void show_bank(int bank) {
        scr_current_bank = bank;
        scr_brief_channel_desc.set_param(page.get(), -1);
        kobject_update_layout(page.get());
    }
    ScrBriefChannelState* st() { return scr_page_state<ScrBriefChannelState>(page.get()); }
    WdgInputStrip* strip(int s) { return st()->strips[s]; }
    void tap(QWidget* w) {
        kobject_update_layout(page.get());
        pointer_tap(w, w->rect().center());
    }
    // Lets the deferred steps (send panel sizing) run, as the event loop
    // would before the screen shows.
    void settle() {
        kobject_update_layout(page.get());
        for (int i = 0; i < 3; ++i) QApplication::processEvents();
        kobject_update_layout(page.get());
    }
    void save(const std::string& name) {
        settle();
        save_picture(page.get(), "shots", QString::fromStdString(name));
    }

    std::unique_ptr<ScrPageHost> page;
    static inline KObject* shown = nullptr;
};
