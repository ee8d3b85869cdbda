// Page switching on one pager: creation once, leave/show order, parameters.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/screens/scr_pager.h"

namespace {

// Runs one pager over pages whose callbacks append an entry such as "show:3" to a shared list.
// Tests compare the complete list, so a wrong order, a repeat or an extra call fails. A page is
// created on its first showing and kept; later showings return the same object and only leave,
// show and pass a parameter.
std::vector<std::string> calls;

void log(const char* what, KObject* page) {
    calls.push_back(std::string(what) + ":" + page->objectName().toStdString());
}
void create_page(KObject* page, int id) {
    // The name must be set before log, which reads it for the entry.
    page->setObjectName(QString::number(id));
    log("create", page);
}
void leave_page(KObject* page) { log("leave", page); }
void show_page(KObject* page) { log("show", page); }
void param_page(KObject* page, int p) { log(("param" + std::to_string(p)).c_str(), page); }

// Two recording pages at ids 3 and 4, a missing descriptor at 5; the real
// entries come back after each test.
class ScrPager : public ::testing::Test {
protected:
    void SetUp() override {
        calls.clear();
        // Ids 3 to 5 map to places 0 to 2. The table is global and would otherwise keep pointers
        // to this fixture's descriptors after it is gone.
        for (int id : {3, 4, 5}) saved[id - 3] = scr_page_table[id];
        scr_page_table[3] = &a;
        scr_page_table[4] = &b;
        scr_page_table[5] = nullptr;
        scr_pager_create(&host, &host, {3, 4, 5});
    }
    void TearDown() override {
        for (int id : {3, 4, 5}) scr_page_table[id] = saved[id - 3];
    }

    scr_page_desc a{3,       "a",     create_page, leave_page, show_page, param_page,
                    nullptr, nullptr, nullptr,     nullptr,    nullptr};
    scr_page_desc b{4,       "b",     create_page, leave_page, show_page, param_page,
                    nullptr, nullptr, nullptr,     nullptr,    nullptr};
    const scr_page_desc* saved[3] = {};
    // Declared last and so destroyed first, while the descriptors still exist.
    ScrPageHost host{nullptr};
};

TEST_F(ScrPager, SwitchCreatesOnceAndLeavesBeforeShowing) {
    KObject* first = scr_show_page(&host, 0, 3, 7);
    KObject* second = scr_show_page(&host, 0, 4, SCR_NO_PARAM);
    EXPECT_EQ(scr_show_page(&host, 0, 3, 1), first);
    // The new page is created before the old one is left, and its parameter comes after show.
    // SCR_NO_PARAM adds no entry.
    EXPECT_EQ(calls, (std::vector<std::string>{"create:3", "show:3", "param7:3", "create:4", "leave:3", "show:4",
                                               "leave:4", "show:3", "param1:3"}));
    EXPECT_TRUE(first->isVisibleTo(&host));
    EXPECT_FALSE(second->isVisibleTo(&host));
    ScrCurrentPage current = scr_current_page(&host, 0);
    EXPECT_EQ(current.desc, &a);
    EXPECT_EQ(current.page, first);
}

TEST_F(ScrPager, CurrentPageTakesOnlyItsParameter) {
    KObject* page = scr_show_page(&host, 0, 3, SCR_NO_PARAM);
    calls.clear();
    EXPECT_EQ(scr_show_page(&host, 0, 3, SCR_NO_PARAM), page);
    EXPECT_TRUE(calls.empty());
    // 0 is a real parameter, unlike SCR_NO_PARAM, and reaches the page without a new show.
    scr_show_page(&host, 0, 3, 0);
    EXPECT_EQ(calls, std::vector<std::string>{"param0:3"});
}

TEST_F(ScrPager, UnlistedOrUnregisteredIdsChangeNothing) {
    EXPECT_EQ(scr_current_page(&host, 0).page, nullptr);
    KObject* page = scr_show_page(&host, 0, 3, SCR_NO_PARAM);
    calls.clear();
    // A refused id returns the page still shown; a missing pager or host returns null.
    EXPECT_EQ(scr_show_page(&host, 0, 5, 0), page);  // listed, no descriptor
    EXPECT_EQ(scr_show_page(&host, 0, 6, 0), page);  // registered, not listed
    EXPECT_EQ(scr_show_page(&host, 1, 3, 0), nullptr);
    EXPECT_EQ(scr_show_page(nullptr, 0, 3, 0), nullptr);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(scr_current_page(&host, 0).page, page);
}

TEST_F(ScrPager, LeftPagerShowsItsPageAfresh) {
    KObject* page = scr_show_page(&host, 0, 3, SCR_NO_PARAM);
    calls.clear();
    scr_pager_leave(&host, 0);
    EXPECT_EQ(scr_current_page(&host, 0).page, nullptr);
    EXPECT_FALSE(page->isVisibleTo(&host));
    scr_pager_leave(&host, 0);  // nothing shown: nothing to leave
    scr_pager_leave(&host, 1);  // no such pager
    // After leaving, the pager has no current page, so the same id is shown again but not created
    // again.
    EXPECT_EQ(scr_show_page(&host, 0, 3, SCR_NO_PARAM), page);
    EXPECT_EQ(calls, (std::vector<std::string>{"leave:3", "show:3"}));
}

}  // namespace
