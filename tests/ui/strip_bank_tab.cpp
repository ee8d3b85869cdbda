/*
 * Checks the bank tab, a tile with a title and a row of small level bars. Each test owns a
 * parentless tab, changes it through the wdg_bank_tab functions and reads the result back from the
 * widget tree. The spacing rule is checked twice: as plain numbers, then on a tab that has been
 * laid out.
 */
#include <gtest/gtest.h>

#include <memory>

#include "strip_fixture.h"
#include "ui/widgets/wdg_bank_tab.h"
#include "ui/widgets/wdg_bar.h"

namespace {

TEST(BankTab, SetBarsReplacesTheBarsAndZeroRemovesThem) {
    std::unique_ptr<WdgBankTab> tab(wdg_bank_tab_create(nullptr));
    EXPECT_EQ(tab->title()->text(), "TITLE");
    wdg_bank_tab_set_bars(tab.get(), 8);
    // Counting the child widgets, and not just bar_count, shows that the first 8 bars are really
    // gone: bars left behind would make the row hold more than 3.
    wdg_bank_tab_set_bars(tab.get(), 3);
    EXPECT_EQ(tab->bar_count(), 3);
    EXPECT_EQ(tab->bar_row()->findChildren<WdgBar*>().size(), 3);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(tab->bar(i)->value(), 50);

    for (int n : {0, -2}) {
        wdg_bank_tab_set_bars(tab.get(), n);
        EXPECT_EQ(tab->bar_count(), 0);
        EXPECT_TRUE(tab->bar_row()->findChildren<WdgBar*>().isEmpty());
        wdg_bank_tab_set_bar(tab.get(), 0, 10);  // no bar: ignored
    }
}

TEST(BankTab, SetBarIgnoresIndicesOutsideTheBars) {
    std::unique_ptr<WdgBankTab> tab(wdg_bank_tab_create(nullptr));
    wdg_bank_tab_set_bars(tab.get(), 2);
    wdg_bank_tab_set_bar(tab.get(), 1, 80);
    wdg_bank_tab_set_bar(tab.get(), 2, 10);
    wdg_bank_tab_set_bar(tab.get(), -1, 10);
    // Indices run from 0 to 1 here, so 2 and -1 are dropped, while a value beyond the range is
    // held at its end: 400 becomes 100.
    wdg_bank_tab_set_bar(tab.get(), 0, 400);
    EXPECT_EQ(tab->bar(0)->value(), 100);
    EXPECT_EQ(tab->bar(1)->value(), 80);
}

TEST(BankTab, BarsSpreadWithHalfAGapAtBothEnds) {
    // 112 wide content, 8 bars of 4: gaps of 10, the first at 5.
    EXPECT_EQ(wdg_bank_bar_positions(112, 4, 8), (std::vector<int>{5, 19, 33, 47, 61, 75, 89, 103}));
    EXPECT_EQ(wdg_bank_bar_positions(106, 4, 2), (std::vector<int>{24, 77}));  // gap 49: 24.5 and 77.5 cut
    EXPECT_TRUE(wdg_bank_bar_positions(100, 4, 0).empty());

    std::unique_ptr<WdgBankTab> tab(wdg_bank_tab_create(nullptr));
    wdg_bank_tab_set_bars(tab.get(), 8);
    strip_test::lay_out(tab.get(), 120, 60);
    run_for(10);  // placed on the next pass
    kobject_update_layout(tab.get());
    const QRect row = tab->bar_row()->contentsRect();
    const int left = tab->bar(0)->x() - row.left();
    const int right = row.right() - tab->bar(7)->geometry().right();
    // Positions are cut to whole pixels, so the two end gaps may differ by one.
    EXPECT_NEAR(left, right, 1);
    EXPECT_EQ(tab->bar(0)->height(), row.height());
    EXPECT_EQ(tab->bar(0)->width(), 4);
}

TEST(BankTab, TitleAndActiveLook) {
    std::unique_ptr<WdgBankTab> tab(wdg_bank_tab_create(nullptr));
    wdg_bank_tab_set_title(tab.get(), "CH9-16");
    EXPECT_EQ(tab->title()->text(), "CH9-16");
    strip_test::press(tab.get());
    EXPECT_EQ(tab->resolved_style().bg_color, 0x0377);
    EXPECT_EQ(tab->resolved_style().bg_grad_color, 0x0377);
    strip_test::release(tab.get());
    EXPECT_EQ(tab->resolved_style().bg_color, 0x5AEB);
}

}  // namespace
