// Toast: time-out on the injected clock, restarts, one timer, modality.
#include <gtest/gtest.h>

#include <QTimer>

#include "link/app_clock.h"
#include "tests/ui/event_loop.h"
#include "tests/ui/kit_pointer.h"
#include "ui/kit/kobject.h"
#include "ui/kit/layers.h"
#include "ui/widgets/wdg_toast.h"

namespace {

// Toast time stands still until a test adds to this, so no test has to wait out a duration. The
// toast's own 100 ms timer still runs in real time.
uint32_t fake_now = 0;
uint32_t fake_tick() { return fake_now; }

class Toast : public ::testing::Test {
protected:
    void SetUp() override {
        app_clock_install(&fake_tick);
        fake_now = 5000;
        content.resize(640, 400);
        button = new KObject(&content);
        button->setGeometry(20, 20, 100, 60);
        QObject::connect(button, &KObject::shortClicked, [this] { ++clicks; });
        // Attached before any toast is shown, since toasts become children of top_layer().
        layers_attach(&content);
        content.show();
    }
    void TearDown() override {
        // Hidden before the clock is switched back, so no running toast compares a fake start time
        // with another clock.
        wdg_toast_hide();
        app_clock_install(nullptr);
    }

    static int toast_timers(KObject* toast) {
        int n = 0;
        // Counts active timers with an interval of 100, so a stopped timer or one of another
        // interval adds 0.
        for (QTimer* t : toast->findChildren<QTimer*>()) n += t->isActive() && t->interval() == 100;
        return n;
    }
    // The 100 ms timer looks at the clock; give it a pass or two.
    static void let_timer_look() { run_for(230); }

    KObject content;
    KObject* button = nullptr;
    int clicks = 0;
};

TEST_F(Toast, HidesWhenTheDurationHasPassed) {
    KObject* toast = wdg_toast_show("Saved", 0x07E0, 1000, 20, true);
    ASSERT_NE(toast, nullptr);
    EXPECT_TRUE(toast->isVisible());
    EXPECT_EQ(toast->parentWidget(), top_layer());
    // One tick short of the duration: 999 of 1000 keeps the toast, and the next single tick ends
    // it.
    fake_now += 999;
    let_timer_look();
    EXPECT_TRUE(toast->isVisible());
    fake_now += 1;
    // The hiding comes from the real timer, so the loop gets up to 500 ms to notice the new time.
    run_until([&] { return !toast->isVisible(); }, 500);
    EXPECT_FALSE(toast->isVisible());
    run_for(20);
    EXPECT_EQ(toast_timers(toast), 0);
}

TEST_F(Toast, SecondShowRestartsTheTimeOutWithOneTimer) {
    KObject* toast = wdg_toast_show("one", 0xF800, 1000, 0, false);
    fake_now += 800;
    EXPECT_EQ(wdg_toast_show("two", 0x07E0, 1000, 0, false), toast);
    EXPECT_EQ(toast_timers(toast), 1);
    fake_now += 700;  // 1500 after the first, 700 after the second
    let_timer_look();
    EXPECT_TRUE(toast->isVisible());
    // Now 1000 after the second show, the exact end of the restarted duration.
    fake_now += 300;
    run_until([&] { return !toast->isVisible(); }, 500);
    EXPECT_FALSE(toast->isVisible());
}

TEST_F(Toast, ShowsTheTextInItsColourInFront) {
    KObject* toast = wdg_toast_show("ERROR!", 0xF800, 1500, 20, true);
    auto* label = toast->findChild<KLabel*>();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), "ERROR!");
    EXPECT_EQ(label->resolved_style().text_color, 0xF800);
    // The last child is drawn in front of its siblings.
    EXPECT_EQ(top_layer()->children().last(), toast);
}

TEST_F(Toast, ModalSwallowsTapsNonModalLetsThemThrough) {
    kobject_update_layout(&content);
    wdg_toast_show("busy", 0xFFFF, 1500, 0, true);
    // Lays the new toast out before the click, so that it already covers its area when the pointer
    // event is delivered.
    kobject_update_layout(&content);
    KitPointer(content).click({30, 30});
    EXPECT_EQ(clicks, 0);

    // Shows again without hiding first, so the same toast must also drop its modal state. The
    // click at (30, 30) lies within the button, which starts at (20, 20).
    wdg_toast_show("info", 0xFFFF, 1500, 0, false);
    KitPointer(content).click({30, 30});
    EXPECT_EQ(clicks, 1);
}

TEST_F(Toast, HideEndsTheTimer) {
    // The clock does not move in this test and the duration is long, so a hidden toast can only be
    // due to the hide call.
    KObject* toast = wdg_toast_show("x", 0xFFFF, 60000, 0, false);
    wdg_toast_hide();
    EXPECT_FALSE(toast->isVisible());
    EXPECT_EQ(toast_timers(toast), 0);
    // A new show after hiding starts a fresh timer.
    wdg_toast_show("y", 0xFFFF, 100, 0, false);
    EXPECT_EQ(toast_timers(toast), 1);
}

}  // namespace
