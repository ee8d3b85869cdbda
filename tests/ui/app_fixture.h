#pragma once
// The program started in this process as its binary starts it (app_init on a
// shown window, offscreen), with simulators on loopback addresses of this
// process that the device list asks; widgets are driven with pointer events
// delivered to the window.
#include <arpa/inet.h>
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QKeyEvent>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "app_loopback.h"
#include "core/app_flags.h"
#include "core/sync.h"
#include "core/sync_state.h"
#include "event_loop.h"
#include "kit_pointer.h"
#include "long_press.h"
#include "program_core.h"
#include "save_picture.h"
#include "sim_process.h"
#include "ui/kit/kobject.h"
#include "ui/platform/linux/app_init.h"
#include "ui/platform/linux/host_resources.h"
#include "ui/platform/linux/host_window.h"
#include "ui/platform/linux/native_edit.h"
#include "ui/screens/dev_list.h"
#include "ui/screens/dev_list_row.h"
#include "ui/screens/scr_brief_channel_state.h"
#include "ui/screens/scr_brief_cont_state.h"
#include "ui/screens/scr_hooks.h"
#include "ui/screens/scr_nav.h"
#include "ui/screens/scr_page.h"
#include "ui/screens/scr_pager.h"
#include "ui/screens/scr_param_frame.h"
#include "ui/widgets/wdg_button.h"
#include "values/i18n.h"

inline uint32_t app_address_of(const std::string& dotted) { return ntohl(inet_addr(dotted.c_str())); }

// The page that pager 0 of host holds for id, shown or not (null before its first show).
inline KObject* app_page_in(KObject* host, int id) {
    auto* h = dynamic_cast<ScrPageHost*>(host);
    if (!h || h->pagers.empty() || !h->pagers[0]) return nullptr;
    for (const ScrPager::Entry& e : h->pagers[0]->entries)
        if (e.id == id) return e.page;
    return nullptr;
}
// The id of the page pager 0 of host shows, 0 for none.
inline int app_shown_id(KObject* host) {
    const ScrCurrentPage c = scr_current_page(host, 0);
    return c.desc ? c.desc->id : 0;
}

class AppFixture : public ::testing::Test {
protected:
    static constexpr int SEARCH_WAIT_MS = 5000;
    static constexpr int FULL_READ_MS = 20000;

    // One simulator per entry of extra options (the i-th on app_loopback(i),
    // UDP only), then the program's start-up in language lang. The device
    // list of the start-up is open and about to search.
    void start(const std::vector<std::vector<std::string>>& sim_options, const char* lang = "en") {
        std::string discover;
        for (size_t i = 0; i < sim_options.size(); ++i) {
            std::vector<std::string> a = {"--address", address(int(i)), "--no-tcp", "--stdin-eof-quit"};
            a.insert(a.end(), sim_options[i].begin(), sim_options[i].end());
            sims_.push_back(std::make_unique<SimProcess>(a));
            ASSERT_TRUE(sims_.back()->ready());
            discover += (i ? "," : "") + address(int(i));
        }
        setenv("KELVORA_DISCOVER", discover.c_str(), 1);
        static const bool resources = host_resources_init();
        ASSERT_TRUE(resources);
        app_flags = AppFlags{};
        window_ = std::make_unique<HostWindow>();
        ASSERT_TRUE(kit_show(*window_));
        NativeConfig config;
        config.lang = lang;
        const char* argv[] = {"kelvora", nullptr};
        ASSERT_FALSE(app_init(1, argv, config, *window_).exit);
    }

    void TearDown() override {
        dev_list_close();
        program_disconnect();
        scr_hooks = ScrHooks{};
        window_.reset();
        app_flags = AppFlags{};
        i18n_set_locale("en");
        QCoreApplication::processEvents();
    }

    static std::string address(int i) { return app_loopback(i); }
    // The overview frame and its channel page, once built.
    static KObject* brief_cont() { return app_page_in(scr_home(), SCR_PAGE_BRIEF_CONT); }
    static ScrBriefContState* tabs() { return scr_page_state<ScrBriefContState>(brief_cont()); }
    static ScrBriefChannelState* channel() {
        return scr_page_state<ScrBriefChannelState>(app_page_in(brief_cont(), SCR_PAGE_BRIEF_CHANNEL));
    }
    SimProcess& sim(int i = 0) { return *sims_[size_t(i)]; }
    QWidget* display() const { return window_->display(); }

    // The open device list once its search has answered.
    DevListScreen* wait_search() {
        DevListScreen* screen = dev_list_screen();
        if (screen && rows(screen).empty()) run_until_signal(screen, &DevListScreen::searchFinished, SEARCH_WAIT_MS);
        layout();
        return screen;
    }
    static QList<DevListRow*> rows(DevListScreen* screen) {
        return screen->list()->findChildren<DevListRow*>(Qt::FindDirectChildrenOnly);
    }

    // Chooses simulator i in the list and connects through the buttons, then
    // waits until the link is online and the read after coming online is done
    // (it would drop writes still pending).
    void connect_to(int i) {
        DevListScreen* screen = wait_search();
        ASSERT_NE(screen, nullptr);
        DevListRow* chosen = nullptr;
        for (DevListRow* row : rows(screen))
            if (row->address() == app_address_of(address(i))) chosen = row;
        ASSERT_NE(chosen, nullptr);
        click(chosen);
        click(screen->connect_button());
        ASSERT_FALSE(dev_list_is_open());
        ASSERT_TRUE(run_until([] { return !program_connect_pending(); }, FULL_READ_MS)) << program_connect_pending();
        layout();
    }

    void layout() { kobject_update_layout(display()); }
    // Where a point of w lies in the window, through the display's scale.
    QPoint in_window(QWidget* w, QPoint p) const { return window_->from_display(w->mapTo(display(), p)); }
    QPoint centre_of(QWidget* w) const { return in_window(w, w->rect().center()); }
    // Each gesture ends with the display's next frame: the values it wrote are
    // shown, as the user sees them a frame later.
    void click(QWidget* w) {
        layout();
        KitPointer(*window_).click(centre_of(w));
        scr_param_frame_flush();
    }
    // Held past the long-press time, then let go.
    void long_press(QWidget* w) {
        layout();
        KitPointer pointer(*window_);
        pointer.press(centre_of(w));
        EXPECT_TRUE(wait_long_press(qobject_cast<KObject*>(w)));
        pointer.release(centre_of(w));
        scr_param_frame_flush();
    }
    // Pressed at from, moved by dy in steps, let go there.
    void drag(QWidget* w, QPoint from, int dy) {
        layout();
        KitPointer pointer(*window_);
        const QPoint start = in_window(w, from);
        pointer.press(start);
        for (int step = 1; step <= 4; ++step) pointer.move(start + QPoint(0, dy * step / 4));
        pointer.release(start + QPoint(0, dy));
        scr_param_frame_flush();
    }
    // Types text into the host's field of the open text entry and presses Enter.
    void enter_text(const QString& text) {
        NativeEdit* edit = window_->native_edit();
        edit->setText(text);
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QCoreApplication::sendEvent(edit, &enter);
    }

    // The whole display as the user sees it, into folder (under the test
    // binary's folder) as name.png.
    void save_picture(const QString& folder, const QString& name) {
        layout();
        EXPECT_TRUE(::save_picture(display(), folder, name)) << name.toStdString();
    }

    std::vector<std::unique_ptr<SimProcess>> sims_;
    std::unique_ptr<HostWindow> window_;
};
