// Busy overlay: message, front position, hiding.
#include <gtest/gtest.h>

#include "tests/ui/util_pointer.h"
#include "ui/kit/kobject.h"
#include "ui/widgets/wdg_busy.h"

namespace {

TEST(BusyOverlay, ShowsAFormattedMessageInFrontAndHidesWithAnEmptyOne) {
    KObject screen;
    screen.resize(640, 400);
    screen.show();
    // Showing before creation must be harmless, since there is no label to write to.
    wdg_busy_overlay_show(0xFFFF, "before %d", 1);  // not built yet: nothing
    KObject* overlay = wdg_busy_overlay_create(&screen);
    EXPECT_EQ(wdg_busy_overlay_create(&screen), overlay);
    EXPECT_TRUE(overlay->isHidden());
    EXPECT_TRUE(overlay->ignores_layout());
    auto* label = overlay->findChild<KLabel*>();
    ASSERT_NE(label, nullptr);

    // A new child goes on top of its older siblings, so the overlay has to be raised again when it
    // shows.
    new KObject(&screen);  // a later sibling
    // The text passes through printf-style formatting, where %% yields one percent sign.
    wdg_busy_overlay_show(0x07E0, "Copying %d%%", 40);
    EXPECT_TRUE(overlay->isVisible());
    EXPECT_EQ(label->text(), "Copying 40%");
    EXPECT_EQ(label->resolved_style().text_color, 0x07E0);
    EXPECT_EQ(screen.children().last(), overlay);

    wdg_busy_overlay_hide();
    // Hiding also clears the text, so an old message cannot reappear.
    EXPECT_FALSE(overlay->isVisible());
    EXPECT_EQ(label->text(), "");
}

}  // namespace
