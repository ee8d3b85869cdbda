/*
 * Checks the text label and the progress bar that the two button widgets create on demand. The
 * text tests set a string and read it back through the common calls, and look at the label pointer
 * and the child list to see whether a label was made, hidden or reused. The last test calls each
 * button type's own progress setter twice, then compares the single bar's value, colours and
 * place.
 */
#include <gtest/gtest.h>

#include <memory>

#include "strip_fixture.h"
#include "ui/widgets/wdg_bar.h"
#include "ui/widgets/wdg_button.h"
#include "ui/widgets/wdg_flat_button.h"

namespace {

TEST(ButtonText, EmptyTextOnNewButtonCreatesNoLabelUntilATextComes) {
    std::unique_ptr<WdgButton> b(wdg_button_create(nullptr));
    wdg_button_set_text(b.get(), "");
    EXPECT_EQ(b->label(), nullptr);
    EXPECT_TRUE(b->findChildren<KLabel*>().isEmpty());
    EXPECT_EQ(wdg_button_get_text(b.get()), QString());

    wdg_button_set_text(b.get(), "MUTE");
    ASSERT_NE(b->label(), nullptr);
    EXPECT_EQ(wdg_button_get_text(b.get()), "MUTE");
    EXPECT_FALSE(b->label()->isHidden());
    const KStyle s = b->label()->resolved_style();
    EXPECT_EQ(s.text_color, 0xFFFF);
    EXPECT_EQ(s.text_align, KTextAlign::Center);
    EXPECT_EQ(b->label()->align(), KAlign::Center);
}

TEST(ButtonText, EmptyTextHidesTheLabelAndKeepsItsTextUntilReplaced) {
    std::unique_ptr<WdgFlatButton> b(wdg_flat_button_create(nullptr));
    wdg_button_set_text(b.get(), "48v");
    // The pointer is kept so that the check after OFF can tell the reused label from a new one.
    KLabel* label = b->label();
    wdg_button_set_text(b.get(), "");
    EXPECT_TRUE(label->isHidden());
    EXPECT_EQ(wdg_button_get_text(b.get()), "48v");

    wdg_button_set_text(b.get(), "OFF");
    EXPECT_EQ(b->label(), label);
    EXPECT_FALSE(label->isHidden());
    EXPECT_EQ(wdg_button_get_text(b.get()), "OFF");
    EXPECT_EQ(b->findChildren<KLabel*>().size(), 1);
}

TEST(ButtonText, FormattedTextOfAnyLengthAndNothingForAnEmptyResult) {
    std::unique_ptr<WdgButton> b(wdg_button_create(nullptr));
    wdg_button_set_text_fmt(b.get(), "%s", "");
    EXPECT_EQ(b->label(), nullptr);

    wdg_button_set_text_fmt(b.get(), "DCA%d", 3);
    EXPECT_EQ(wdg_button_get_text(b.get()), "DCA3");

    // 300 characters plus "-7" make 302, so a result cut off at a short fixed buffer would fail
    // the comparison.
    const std::string long_text(300, 'x');
    wdg_button_set_text_fmt(b.get(), "%s-%d", long_text.c_str(), 7);
    EXPECT_EQ(wdg_button_get_text(b.get()), QString::fromStdString(long_text + "-7"));
}

TEST(ButtonText, UnicodeTextKeepsItsCharacters) {
    std::unique_ptr<WdgButton> b(wdg_button_create(nullptr));
    wdg_button_set_text(b.get(), "静音 -\xE2\x88\x9E");
    EXPECT_EQ(wdg_button_get_text(b.get()), QString::fromUtf8("静音 -∞"));
}

TEST(ButtonProgress, OneBarAlongTheBottomWhateverTheNumberOfCalls) {
    struct Case {
        bool flat;
        int height;
        uint16_t track, indicator;
        uint8_t track_opa;
    };
    for (const Case& c : {Case{false, 4, 0x156C, 0x156C, 51}, Case{true, 8, 0x39E8, 0x07E0, 255}}) {
        SCOPED_TRACE(c.flat ? "flat" : "raised");
        std::unique_ptr<WdgLabelButton> b;
        if (c.flat) {
            // The typed pointer is needed for this button type's own setter; b owns the widget and
            // offers the common base for the checks below.
            auto* f = wdg_flat_button_create(nullptr);
            b.reset(f);
            wdg_flat_button_set_progress(f, 30);
            wdg_flat_button_set_progress(f, 140);
        } else {
            auto* r = wdg_button_create(nullptr);
            b.reset(r);
            wdg_button_set_progress(r, 30);
            wdg_button_set_progress(r, -5);
        }
        ASSERT_EQ(b->findChildren<WdgBar*>().size(), 1);
        WdgBar* bar = b->progress();
        EXPECT_EQ(bar->value(), c.flat ? 100 : 0);  // clamped into 0..100
        EXPECT_TRUE(bar->ignores_layout());
        EXPECT_EQ(bar->style().bg_color, c.track);
        EXPECT_EQ(bar->style().bg_opa, c.track_opa);
        EXPECT_EQ(bar->indicator().bg_color, c.indicator);

        strip_test::lay_out(b.get(), 80, 40);
        const QRect box = b->contentsRect();
        // QRect::bottom() is the last row inside the box, hence the + 1. With a box of rows 0 to
        // 39 and a height of 4, the bar starts at 39 + 1 - 4 = 36 and ends on row 39.
        EXPECT_EQ(bar->geometry(), QRect(box.left(), box.bottom() + 1 - c.height, box.width(), c.height));
    }
}

}  // namespace
