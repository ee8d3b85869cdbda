#pragma once
// The program against a simulator with the settings open on the SYSTEM tab:
// the settings pages' records, what the device was sent and holds, and the
// messages shown.
#include <QFile>
#include <QString>
#include <fstream>
#include <sstream>
#include <string>

#include "app_editor_fixture.h"
#include "link/text_message.h"
#include "ui/kit/layers.h"
#include "ui/platform/linux/native_config_lang.h"
#include "ui/screens/scr_brief_cont_state.h"
#include "ui/screens/set_menu_state.h"
#include "ui/screens/set_parts.h"
#include "ui/screens/set_sys_state.h"
#include "ui/widgets/wdg_toast.h"

class AppSettingsFixture : public AppEditorFixture {
protected:
    static constexpr int TYPE_QUERY = 57;
    static constexpr int TYPE_COMMAND = 58;

    void TearDown() override {
        if (!ini_.empty()) QFile::remove(QString::fromStdString(ini_));
        native_config_path = "nativecfg.ini";
        AppEditorFixture::TearDown();
    }
    // The nativecfg.ini of this test, in its working folder under the build
    // folder, where the language choice goes.
    void use_ini(const std::string& text) {
        const ::testing::TestInfo* t = ::testing::UnitTest::GetInstance()->current_test_info();
        ini_ = std::string("lang_") + t->test_suite_name() + "_" + t->name() + ".ini";
        for (char& c : ini_)
            if (c == '/') c = '_';
        std::ofstream(ini_) << text;
        native_config_path = ini_;
    }
    std::string ini_text() const {
        std::ostringstream s;
        s << std::ifstream(ini_).rdbuf();
        return s.str();
    }

    // The SYSTEM tab chosen as the user chooses it.
    SetMenuState* open_settings() {
        click(tabs()->tabs[SCR_TAB_SYSTEM]);
        layout();
        return menu();
    }
    static SetMenuState* menu() { return scr_page_state<SetMenuState>(app_page_in(brief_cont(), SCR_PAGE_SETTING)); }
    // A grid button of the SYSTEM page by its text.
    void click_grid(SetSysState* st, const char* text) {
        for (WdgButton* b : st->buttons)
            if (wdg_button_get_text(b) == QString::fromUtf8(i18n_text(text))) return click(b);
        ADD_FAILURE() << "no grid button " << text;
    }

    // Every query sent so far is answered: the device answers in order, so once
    // a firmware query sent now is answered, so are they. The SYSTEM page's own
    // firmware query, sent when it was shown, is waited for first.
    void queries_answered() {
        SetSysState* sys = set_sys_state();
        ASSERT_NE(sys, nullptr);
        EXPECT_TRUE(run_until([&] { return sys->firmware->text() == "1.0.0"; }, DEVICE_MS));
        sys->firmware->set_text({});
        text_query("FW_VER=");
        EXPECT_TRUE(run_until([&] { return sys->firmware->text() == "1.0.0"; }, DEVICE_MS));
        layout();
    }

    unsigned frames_sent(int type) { return sim().traffic().frames_of(type); }
    // Waits until the device has received n frames of the type in all.
    bool device_got(int type, unsigned n) {
        return run_until([&] { return frames_sent(type) >= n; }, DEVICE_MS);
    }
    // A text setting as the device holds it.
    std::string setting(const std::string& key) {
        const std::string line = sim().command("setting " + key);
        const std::string prefix = "setting " + key + " ";
        return line.rfind(prefix, 0) == 0 ? line.substr(prefix.size()) : "?" + line;
    }
    bool device_setting(const std::string& key, const std::string& value) {
        return run_until([&] { return setting(key) == value; }, DEVICE_MS);
    }

    // A text shown now anywhere on the display, translated.
    bool showing(const char* key) {
        layout();
        const QString text = QString::fromUtf8(i18n_text(key));
        for (KLabel* l : display()->findChildren<KLabel*>())
            if (l->text() == text && l->isVisibleTo(display())) return true;
        return false;
    }
    bool shows_soon(const char* key) {
        return run_until([&] { return showing(key); }, DEVICE_MS);
    }
    // Checks the modal toast's text and takes it away, so the next click gets through.
    void expect_toast(const char* key) {
        EXPECT_TRUE(shows_soon(key)) << key;
        wdg_toast_hide();
    }
    // Typed into the open text entry's field and committed.
    void type_into(KObject* box, const QString& text) {
        click(box);
        enter_text(text);
        scr_param_frame_flush();
    }

    std::string ini_;
};
