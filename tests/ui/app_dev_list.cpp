// The device list against two simulators on loopback: search, rows, single
// choice, Connect with its full read, Demo, and pictures in both languages.
#include <algorithm>
#include <string>
#include <vector>

#include "app_fixture.h"
#include "core/dc_store.h"
#include "core/slots.h"
#include "core/sync.h"
#include "core/ui_hooks.h"
#include "event_loop.h"
#include "link/link_config.h"
#include "link/transport.h"
#include "program_core.h"
#include "sim_process.h"
#include "ui/screens/dev_list.h"
#include "ui/screens/dev_list_row.h"
#include "ui/widgets/wdg_button.h"

namespace {

QStringList label_texts(const QWidget* row) {
    QStringList texts;
    for (const KLabel* l : row->findChildren<KLabel*>(Qt::FindDirectChildrenOnly)) texts << l->text();
    return texts;
}

// Two simulators, the second named "unnamed", and the list of the start-up.
class DevList : public AppFixture {
protected:
    void start_two(std::vector<std::string> first_extra = {}, const char* lang = "en") {
        start({first_extra, {"--name", "unnamed"}}, lang);
        first_ = address(0);
        second_ = address(1);
    }

    std::string first_, second_;
};

TEST_F(DevList, ListsEachSimulatorOnceAndUnnamedAsKelvora) {
    ASSERT_NO_FATAL_FAILURE(start_two());
    DevListScreen* screen = wait_search();
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(dev_list_is_open());
    EXPECT_TRUE(core_ui_hooks.dev_list_is_open());
    ASSERT_EQ(rows(screen).size(), 2);
    // Rows come in the order the answers came.
    QList<QStringList> listed = {label_texts(rows(screen)[0]), label_texts(rows(screen)[1])};
    std::sort(listed.begin(), listed.end(),
              [](const QStringList& a, const QStringList& b) { return a.last() < b.last(); });
    EXPECT_EQ(listed[0], QStringList({"KELVORA-SIM", QString::fromStdString("(" + first_ + ")")}));
    EXPECT_EQ(listed[1], QStringList({"KELVORA", QString::fromStdString("(" + second_ + ")")}));
    save_picture(".", "app_dev_list_en");

    // Refresh rebuilds the list rather than adding to it.
    click(screen->refresh_button());
    EXPECT_TRUE(rows(screen).empty());
    run_until_signal(screen, &DevListScreen::searchFinished, SEARCH_WAIT_MS);
    EXPECT_EQ(rows(screen).size(), 2);

    // Opening again brings the same screen to the front.
    dev_list_open();
    EXPECT_EQ(dev_list_screen(), screen);
}

TEST_F(DevList, ConnectTakesTheOneCheckedRowAndReadsTheDevice) {
    ASSERT_NO_FATAL_FAILURE(start_two({"--cmd", "set 76 777", "--cmd", "set 2971 4"}));
    DevListScreen* screen = wait_search();
    ASSERT_NE(screen, nullptr);
    ASSERT_EQ(rows(screen).size(), 2);

    // Nothing checked: Connect changes nothing.
    click(screen->connect_button());
    EXPECT_TRUE(dev_list_is_open());
    EXPECT_EQ(link_config.peer_address.load(), 0u);

    // a: the first simulator's row, wherever its answer put it.
    const bool first_on_top = rows(screen)[0]->address() == app_address_of(first_);
    DevListRow* a = rows(screen)[first_on_top ? 0 : 1];
    DevListRow* b = rows(screen)[first_on_top ? 1 : 0];
    click(b);
    click(a);
    EXPECT_TRUE(a->is_checked());
    EXPECT_FALSE(b->is_checked());
    click(a);  // a checked row stays the choice
    EXPECT_TRUE(a->is_checked());

    click(screen->connect_button());
    EXPECT_FALSE(dev_list_is_open());
    EXPECT_EQ(link_config.peer_address.load(), app_address_of(first_));
    ASSERT_TRUE(run_until(program_read_done, FULL_READ_MS));
    std::vector<unsigned> device = sim(0).dump();
    ASSERT_EQ(device.size(), DC_SLOT_COUNT);
    int differences = 0;
    for (uint16_t s = 0; s < DC_SLOT_COUNT; ++s) differences += !is_meter_slot(s) && dc_get(s) != device[s];
    EXPECT_EQ(differences, 0);
    EXPECT_EQ(dc_get(76), 777);
    EXPECT_TRUE(run_until(sync_online, 3000));

    // Opening the list again forgets the device.
    dev_list_open();
    EXPECT_EQ(link_config.peer_address.load(), 0u);
    EXPECT_FALSE(sync_online());
}

TEST_F(DevList, DemoClosesWithoutADevice) {
    ASSERT_NO_FATAL_FAILURE(start_two({"--cmd", "set 76 777"}));
    DevListScreen* screen = wait_search();
    ASSERT_NE(screen, nullptr);
    ASSERT_EQ(rows(screen).size(), 2);
    click(rows(screen)[0]);  // a choice, but Demo does not take it
    click(screen->demo_button());
    EXPECT_FALSE(dev_list_is_open());
    EXPECT_EQ(link_config.peer_address.load(), 0u);
    run_for(300);
    EXPECT_EQ(dc_get(76), dc_default(76));
    EXPECT_FALSE(sync_online());
}

TEST_F(DevList, ChineseTexts) {
    ASSERT_NO_FATAL_FAILURE(start_two({}, "zh-cn"));
    DevListScreen* screen = wait_search();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(wdg_button_get_text(screen->connect_button()), QString::fromUtf8("连接"));
    EXPECT_EQ(wdg_button_get_text(screen->demo_button()), QString::fromUtf8("演示"));
    EXPECT_EQ(wdg_button_get_text(screen->refresh_button()), QString::fromUtf8("刷新"));
    EXPECT_EQ(rows(screen).size(), 2);
    save_picture(".", "app_dev_list_zh_cn");
}

}  // namespace
