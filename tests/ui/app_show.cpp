// Show files and the mix prepared without a device, in the running program:
// a show loaded in Demo edits the local copy and marks the title, a damaged
// file is refused with its message, connecting asks once, and "send" brings
// the mix to the mixer; SAVE SHOW connected takes the scenes along. Pictures
// of the boxes in both languages.
#include <cstring>

#include "app_fixture.h"
#include "core/dc_store.h"
#include "core/local_mix.h"
#include "core/mix_send.h"
#include "core/show_file.h"
#include "core/show_store.h"
#include "core/slot_address.h"
#include "core/slots.h"
#include "ui/screens/scr_show.h"
#include "ui/screens/scr_show_dialog.h"
#include "ui/widgets/wdg_label_button.h"

namespace {

std::string file_text;  // what the stand-in open dialog hands over
std::string saved_text;

uint16_t fader(int input) { return slot_of(KIND_INPUT, input, CODE_FADER); }

// A visible text of the display, as the user reads it.
bool shows_text(QWidget* display, const char* key) {
    const QString want = QString::fromUtf8(i18n_text(key));
    for (KLabel* label : display->findChildren<KLabel*>())
        if (label->isVisible() && label->text().contains(want)) return true;
    return false;
}

QList<WdgLabelButton*> answers() { return scr_show_dialog()->findChildren<WdgLabelButton*>(); }

}  // namespace

class AppShow : public AppFixture, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        file_text.clear();
        saved_text.clear();
    }
    // The host's dialogs stand in: the open hands over file_text, the save keeps the text.
    static void install_dialogs() {
        scr_hooks.show_file_open = [] { scr_show_file_opened(file_text); };
        scr_hooks.show_file_save = [](const std::string& text) { saved_text = text; };
    }
    // The program in the test's language, past the device list's Demo.
    void start_in_demo() {
        ASSERT_NO_FATAL_FAILURE(start({{}}, GetParam()));
        install_dialogs();
        DevListScreen* screen = wait_search();
        ASSERT_NE(screen, nullptr);
        click(screen->demo_button());
    }
    QString picture(const char* what) const { return QString("app_show_%1_%2").arg(what, GetParam()); }
};

TEST_P(AppShow, AShowLoadedInDemoIsSentOnConnectingWhenChosen) {
    ASSERT_NO_FATAL_FAILURE(start_in_demo());
    const uint16_t device_before = uint16_t(sim().value(fader(2)));
    const uint16_t wanted = uint16_t(device_before ^ 0x0123);

    auto show = show_new();
    show_from_store(*show);
    show->values[fader(2)] = wanted;
    std::strcpy(show->channel_names[2], "Bass");
    const std::string good = show_file_build(*show);

    // A damaged file is refused with its message and changes nothing.
    file_text = good.substr(0, good.size() - 7);
    scr_show_load();
    EXPECT_TRUE(shows_text(display(), "SHOW FILE DAMAGED!"));
    save_picture(".", picture("damaged"));
    EXPECT_EQ(dc_get(fader(2)), dc_default(fader(2)));
    EXPECT_TRUE(local_mix().empty());

    file_text = good;
    scr_show_load();
    EXPECT_EQ(dc_get(fader(2)), wanted);
    EXPECT_STREQ(dc_channel_name(2), "Bass");
    EXPECT_TRUE(run_until([this] { return window_->windowTitle().startsWith("KELVORA - "); }, 2000))
        << window_->windowTitle().toStdString();

    dev_list_open();
    ASSERT_NO_FATAL_FAILURE(connect_to(0));
    ASSERT_TRUE(run_until([] { return scr_show_dialog() != nullptr; }, 3000)) << "no question on connecting";
    EXPECT_EQ(sim().value(fader(2)), device_before) << "sent before the choice";
    EXPECT_EQ(window_->windowTitle(), "KELVORA");
    save_picture(".", picture("question"));
    ASSERT_EQ(answers().size(), 2);
    EXPECT_EQ(answers()[0]->label()->text(), QString::fromUtf8(i18n_text("Take the mixer's state")));
    click(answers()[1]);
    EXPECT_TRUE(run_until([] { return scr_show_progress_box() != nullptr; }, 2000));
    save_picture(".", picture("sending"));
    ASSERT_TRUE(run_until([] { return mix_send_progress().phase == MixPhase::done; }, 20000));
    EXPECT_TRUE(mix_send_report().complete);
    EXPECT_EQ(sim().value(fader(2)), wanted);
    EXPECT_TRUE(shows_text(display(), "MIX SENT!"));

    // Saved while connected, the show carries the scenes.
    scr_show_save();
    EXPECT_TRUE(run_until([] { return scr_show_progress_box() != nullptr; }, 2000));
    save_picture(".", picture("reading_scenes"));
    ASSERT_TRUE(run_until([] { return !saved_text.empty(); }, 30000));
    auto back = show_new();
    ASSERT_EQ(show_file_parse(saved_text, *back), ShowError::none);
    EXPECT_TRUE(back->has_scenes);
    EXPECT_EQ(back->values[fader(2)], wanted);
    EXPECT_STREQ(back->channel_names[2], "Bass");
}

TEST_P(AppShow, AMixerLostDuringTheSendIsReportedWithWhatDidNotArrive) {
    ASSERT_NO_FATAL_FAILURE(start_in_demo());
    for (int c = 0; c < 8; ++c) dc_set_notify(fader(c), uint16_t(0x0200 + c));
    dev_list_open();
    ASSERT_NO_FATAL_FAILURE(connect_to(0));
    ASSERT_TRUE(run_until([] { return scr_show_dialog() != nullptr; }, 3000));
    ASSERT_TRUE(scr_show_dialog_choose(1));
    // Gone before the first write lands: eight writes are over within a tick,
    // too soon to be caught in the writing phase on a slow machine.
    ASSERT_EQ(sim().command("silence 120000"), "ok");
    ASSERT_TRUE(run_until([] { return mix_send_progress().phase == MixPhase::done; }, 40000));
    ASSERT_FALSE(mix_send_report().complete);
    ASSERT_NE(scr_show_dialog(), nullptr) << "no result box";
    EXPECT_TRUE(shows_text(display(), std::to_string(fader(0)).c_str()));
    save_picture(".", picture("not_arrived"));
    ASSERT_EQ(answers().size(), 1);
    click(answers()[0]);
    EXPECT_TRUE(run_until([] { return scr_show_dialog() == nullptr; }, 1000));
}

INSTANTIATE_TEST_SUITE_P(, AppShow, ::testing::Values("en", "zh-cn"), [](const auto& info) {
    return std::string(info.param) == "en" ? "English" : "Chinese";
});
