// Scrolling objects after the finger lifts: elastic ends and momentum, on an
// injected clock stepped with the kit's animation period.
#include <gtest/gtest.h>

#include "kit_pointer.h"
#include "link/app_clock.h"
#include "ui/kit/flex_layout.h"
#include "ui/kit/kanim.h"
#include "ui/kit/kobject.h"

namespace {

uint32_t fake_now = 0;
uint32_t fake_tick() { return fake_now; }

// A 100 x 100 column at (150, 0) in a shown window, with `rows` rows of 40.
class KitScroll : public testing::Test {
protected:
    void SetUp() override {
        app_clock_install(&fake_tick);
        root.set_size(300, 200);
        root.set_scrollable(false);
        list = new KObject(&root);
        list->set_size(100, 100);
        list->set_pos(150, 0);
        list->set_flex(KFLEX_COLUMN, KFLEX_START, KFLEX_START, KFLEX_START, 0);
        for (int i = 0; i < 10; ++i) (new KObject(list))->set_size(100, 40);
        kobject_update_layout(&root);
        ASSERT_TRUE(kit_show(root));
    }
    void TearDown() override { app_clock_install(nullptr); }
    int offset() const { return list->scroll_offset().y(); }
    // Presses at y, then moves through the points, one every 10 ms.
    void stroke(int y, std::initializer_list<int> points) {
        finger.press({200, y});
        for (int p : points) {
            fake_now += 10;
            finger.move({200, p});
        }
    }
    // Steps the settle to its end; its duration in ms.
    uint32_t settle() {
        uint32_t took = 0;
        while (list->is_scroll_settling() && took < 5000) {
            fake_now += KANIM_PERIOD_MS;
            took += KANIM_PERIOD_MS;
            kanim_run();
        }
        return took;
    }

    KObject root;
    KObject* list = nullptr;
    KitPointer finger{root};
};

// Past either end the content follows a quarter of the finger's way, and
// springs back to that end after a still release, in 200 to 400 ms.
TEST_F(KitScroll, ElasticEndsPullAtAQuarterAndSpringBack) {
    struct Case {
        int start, to, pulled, end;
    };
    const Case cases[] = {
        {0, 190, -40, 0},      // past the top: 160 beyond the threshold point
        {300, -70, 325, 300},  // past the bottom: 100 beyond
    };
    for (const Case& c : cases) {
        list->scroll_to({0, c.start});
        stroke(50, {30, c.to});
        EXPECT_EQ(offset(), c.pulled);
        fake_now += 100;  // still before lifting: no throw
        finger.release({200, c.to});
        const uint32_t took = settle();
        EXPECT_EQ(offset(), c.end);
        EXPECT_GE(took, 200u);
        EXPECT_LE(took, 400u + KANIM_PERIOD_MS);
    }
}

// A release in motion throws on in the same direction, slowing down, and
// stays within the ends; the same stroke held still first does not throw.
TEST_F(KitScroll, MomentumThrowsOnOnlyAfterAMovingRelease) {
    stroke(90, {70, 50, 30, 10});
    ASSERT_EQ(offset(), 60);
    finger.release({200, 10});
    int last = offset(), last_step = 0;
    while (list->is_scroll_settling()) {
        fake_now += KANIM_PERIOD_MS;
        kanim_run();
        if (offset() > last) {
            EXPECT_TRUE(last_step == 0 || offset() - last <= last_step);  // never faster
            last_step = offset() - last;
        }
        last = offset();
    }
    EXPECT_GT(offset(), 200);
    EXPECT_LE(offset(), 300);

    list->scroll_to({0, 0});
    stroke(90, {70, 50, 30, 10});
    fake_now += 100;
    finger.release({200, 10});
    settle();
    EXPECT_EQ(offset(), 60);
}

TEST_F(KitScroll, AFingerCatchesAThrow) {
    stroke(90, {70, 50, 30, 10});
    finger.release({200, 10});
    fake_now += KANIM_PERIOD_MS;
    kanim_run();
    ASSERT_TRUE(list->is_scroll_settling());
    finger.press({200, 50});
    EXPECT_FALSE(list->is_scroll_settling());
    const int caught = offset();
    fake_now += 10 * KANIM_PERIOD_MS;
    kanim_run();
    EXPECT_EQ(offset(), caught);
    finger.release({200, 50});
}

}  // namespace
