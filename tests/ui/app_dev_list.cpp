// The device list against two simulators on loopback: search, rows, single
// choice, Connect with its full read, Demo, and pictures in both languages.
#include <arpa/inet.h>
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>

#include "app_loopback.h"
#include "core/dc_hooks.h"
#include "core/dc_store.h"
#include "core/slots.h"
#include "core/surface.h"
#include "core/sync.h"
#include "core/ui_hooks.h"
#include "kit_pointer.h"
#include "link/link_config.h"
#include "link/transport.h"
#include "program_core.h"
#include "sim_process.h"
#include "ui/platform/linux/app_init.h"
#include "ui/platform/linux/host_resources.h"
#include "ui/platform/linux/host_window.h"
#include "ui/screens/dev_list.h"
#include "ui/screens/dev_list_row.h"
#include "ui/screens/scr_hooks.h"
#include "ui/widgets/wdg_button.h"
#include "values/i18n.h"

namespace {

constexpr int SEARCH_WAIT_MS = 5000;
constexpr int FULL_READ_MS = 20000;

uint32_t address_of(const std::string& dotted) { return ntohl(inet_addr(dotted.c_str())); }

bool run_until(const std::function<bool()>& done, int ms) {
    QElapsedTimer t;
    t.start();
    while (!done() && t.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return done();
}

QStringList label_texts(const QWidget* row) {
    QStringList texts;
    for (const KLabel* l : row->findChildren<KLabel*>(Qt::FindDirectChildrenOnly)) texts << l->text();
    return texts;
}

// Two simulators on loopback addresses of this process, the second named
// "unnamed"; the program's core, link and loop as the start-up makes them, and
// the window the list opens on.
class DevList : public ::testing::Test {
protected:
    void start(std::vector<std::string> first_extra = {}) {
        first_ = app_loopback(0);
        second_ = app_loopback(1);
        std::vector<std::string> a = {"--address", first_, "--no-tcp", "--stdin-eof-quit"};
        a.insert(a.end(), first_extra.begin(), first_extra.end());
        sims_[0] = std::make_unique<SimProcess>(a);
        sims_[1] = std::make_unique<SimProcess>(
            std::vector<std::string>{"--address", second_, "--name", "unnamed", "--no-tcp", "--stdin-eof-quit"});
        ASSERT_TRUE(sims_[0]->ready() && sims_[1]->ready());
        setenv("KELVORA_DISCOVER", (first_ + "," + second_).c_str(), 1);
        i18n_init(i18n_languages);
        static const bool resources = host_resources_init();
        (void)resources;
        window_ = std::make_unique<HostWindow>();
        ASSERT_TRUE(kit_show(*window_));
        app_ui_init(NativeConfig{}, *window_);
    }

    void TearDown() override {
        dev_list_close();
        program_disconnect();
        scr_hooks = ScrHooks{};
        window_.reset();
        i18n_set_locale("en");
        QCoreApplication::processEvents();
    }

    DevListScreen* open_and_search() {
        dev_list_open();
        DevListScreen* screen = dev_list_screen();
        if (screen) kit_wait_for(screen, &DevListScreen::searchFinished, SEARCH_WAIT_MS);
        kobject_update_layout(window_->display());
        return screen;
    }

    QList<DevListRow*> rows(DevListScreen* screen) const {
        return screen->list()->findChildren<DevListRow*>(Qt::FindDirectChildrenOnly);
    }

    void click(QWidget* w) { KitPointer(*window_).click(w->mapTo(window_.get(), w->rect().center())); }

    void save_picture(const char* name) {
        kobject_update_layout(window_->display());
        const QString path = QCoreApplication::applicationDirPath() + "/" + name;
        EXPECT_TRUE(window_->display()->grab().save(path));
    }

    std::string first_, second_;
    std::unique_ptr<SimProcess> sims_[2];
    std::unique_ptr<HostWindow> window_;
};

TEST_F(DevList, ListsEachSimulatorOnceAndUnnamedAsKelvora) {
    ASSERT_NO_FATAL_FAILURE(start());
    DevListScreen* screen = open_and_search();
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
    save_picture("app_dev_list_en.png");

    // Refresh rebuilds the list rather than adding to it.
    click(screen->refresh_button());
    EXPECT_TRUE(rows(screen).empty());
    kit_wait_for(screen, &DevListScreen::searchFinished, SEARCH_WAIT_MS);
    EXPECT_EQ(rows(screen).size(), 2);

    // Opening again brings the same screen to the front.
    dev_list_open();
    EXPECT_EQ(dev_list_screen(), screen);
}

TEST_F(DevList, ConnectTakesTheOneCheckedRowAndReadsTheDevice) {
    ASSERT_NO_FATAL_FAILURE(start({"--cmd", "set 76 777", "--cmd", "set 2971 4"}));
    DevListScreen* screen = open_and_search();
    ASSERT_NE(screen, nullptr);
    ASSERT_EQ(rows(screen).size(), 2);

    // Nothing checked: Connect changes nothing.
    click(screen->connect_button());
    EXPECT_TRUE(dev_list_is_open());
    EXPECT_EQ(link_config.peer_address.load(), 0u);

    // a: the first simulator's row, wherever its answer put it.
    const bool first_on_top = rows(screen)[0]->address() == address_of(first_);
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
    EXPECT_EQ(link_config.peer_address.load(), address_of(first_));
    ASSERT_TRUE(run_until(program_read_done, FULL_READ_MS));
    std::vector<unsigned> device = sims_[0]->dump();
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
    ASSERT_NO_FATAL_FAILURE(start({"--cmd", "set 76 777"}));
    DevListScreen* screen = open_and_search();
    ASSERT_NE(screen, nullptr);
    ASSERT_EQ(rows(screen).size(), 2);
    click(rows(screen)[0]);  // a choice, but Demo does not take it
    click(screen->demo_button());
    EXPECT_FALSE(dev_list_is_open());
    EXPECT_EQ(link_config.peer_address.load(), 0u);
    run_until([] { return false; }, 300);
    EXPECT_EQ(dc_get(76), dc_default(76));
    EXPECT_FALSE(sync_online());
}

TEST_F(DevList, ChineseTexts) {
    ASSERT_NO_FATAL_FAILURE(start());
    i18n_set_locale("zh-cn");
    DevListScreen* screen = open_and_search();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(wdg_button_get_text(screen->connect_button()), QString::fromUtf8("连接"));
    EXPECT_EQ(wdg_button_get_text(screen->demo_button()), QString::fromUtf8("演示"));
    EXPECT_EQ(wdg_button_get_text(screen->refresh_button()), QString::fromUtf8("刷新"));
    EXPECT_EQ(rows(screen).size(), 2);
    save_picture("app_dev_list_zh_cn.png");
}

}  // namespace
