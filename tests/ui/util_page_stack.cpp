// Page stack: which page shows as pages are added and chosen.
#include <gtest/gtest.h>

#include "ui/widgets/wdg_page_stack.h"

namespace {

class PageStack : public ::testing::Test {
protected:
    void SetUp() override {
        root.resize(300, 200);
        // The root is shown because isVisible() is false for any page under a hidden ancestor.
        root.show();
        stack = wdg_page_stack_create(&root);
    }
    // Pages start under another parent, so adding one has to move it into the stack.
    KObject* page() { return new KObject(&other); }

    KObject root;
    KObject other;
    WdgPageStack* stack = nullptr;
};

TEST_F(PageStack, FirstPageShowsAndLaterOnesKeepTheirHiddenState) {
    KObject* a = page();
    KObject* b = page();
    KObject* c = page();
    c->hide();
    EXPECT_EQ(wdg_page_stack_add(stack, a), 0);
    EXPECT_EQ(wdg_page_stack_add(stack, b), 1);
    EXPECT_EQ(wdg_page_stack_add(stack, c), 2);
    EXPECT_EQ(a->parentWidget(), stack);
    EXPECT_TRUE(a->isVisible());
    EXPECT_TRUE(b->isVisible());  // adding does not hide the first
    EXPECT_TRUE(c->isHidden());
    // With two pages visible at once the lowest index wins, here 0.
    EXPECT_EQ(wdg_page_stack_visible(stack), a);

    wdg_page_stack_show_index(stack, 1);
    EXPECT_TRUE(a->isHidden());
    EXPECT_TRUE(b->isVisible());
    EXPECT_EQ(wdg_page_stack_visible_index(stack), 1);
}

TEST_F(PageStack, AddedPageFillsTheStackWithoutItsOwnBox) {
    KObject* a = page();
    // Starts from values other than zero, so the zeros below prove that adding overwrote the
    // page's own style.
    a->style().set_bg_opa(255).set_border_width(3).set_radius(9);
    wdg_page_stack_add(stack, a);
    EXPECT_EQ(a->width_spec(), LV_PCT(100));
    EXPECT_EQ(a->height_spec(), LV_PCT(100));
    const KStyle& s = a->local_style();
    EXPECT_EQ(s.bg_opa, 0);
    EXPECT_EQ(s.border_width, 0);
    EXPECT_EQ(s.radius, 0);
}

TEST_F(PageStack, ShowByPageAndOutOfRangeIndex) {
    KObject* a = page();
    KObject* b = page();
    wdg_page_stack_add(stack, a);
    wdg_page_stack_add(stack, b);
    wdg_page_stack_show(stack, b);
    EXPECT_EQ(wdg_page_stack_visible(stack), b);
    // With two pages the valid indices are 0 and 1. 2 and -1 lie just outside on either side and
    // leave the shown page alone.
    wdg_page_stack_show_index(stack, 2);
    wdg_page_stack_show_index(stack, -1);
    EXPECT_EQ(wdg_page_stack_visible(stack), b);
}

TEST_F(PageStack, AllHiddenGivesNone) {
    // An empty stack answers -1, the same as one whose pages are all hidden.
    EXPECT_EQ(wdg_page_stack_visible_index(stack), -1);
    KObject* a = page();
    wdg_page_stack_add(stack, a);
    // Hidden directly and not through the stack, so the lookup has to follow the page's own state
    // instead of a remembered index.
    a->hide();
    EXPECT_EQ(wdg_page_stack_visible_index(stack), -1);
    EXPECT_EQ(wdg_page_stack_visible(stack), nullptr);
}

TEST_F(PageStack, PagesOfAStackNotYetShownCountAsVisible) {
    KObject hidden_root;
    WdgPageStack* s = wdg_page_stack_create(&hidden_root);
    wdg_page_stack_add(s, page());
    wdg_page_stack_add(s, page());
    // Under a hidden root isVisible() is false for both pages, so the stack must go by each page's
    // own hidden flag. Both are unhidden here and the first one counts.
    EXPECT_EQ(wdg_page_stack_visible_index(s), 0);
    wdg_page_stack_show_index(s, 1);
    EXPECT_EQ(wdg_page_stack_visible_index(s), 1);
    // Once the root shows, the choice made while it was hidden takes effect.
    hidden_root.show();
    EXPECT_TRUE(s->pages[1]->isVisible());
    EXPECT_FALSE(s->pages[0]->isVisible());
}

}  // namespace
