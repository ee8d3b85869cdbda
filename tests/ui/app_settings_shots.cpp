// Pictures of the settings pages in each language, for a look:
// shots/settings/<lang>/<page>.png.
#include <QString>

#include "app_settings_fixture.h"
#include "core/channel_links.h"
#include "core/slot_address.h"
#include "core/slots.h"

namespace {

// Time for a page to finish drawing and take in late answers before its picture is saved.
constexpr int SETTLE_MS = 300;

class SettingsShots : public AppSettingsFixture, public ::testing::WithParamInterface<const char*> {
protected:
    // The folder name comes from the test's language: "zh-cn" becomes zh_cn, and any other value
    // goes to en.
    void shot(int id, const char* name) {
        show_settings_page(id);
        run_for(SETTLE_MS);
        const std::string lang = std::string(GetParam()) == "zh-cn" ? "zh_cn" : "en";
        save_picture(QString::fromStdString("shots/settings/" + lang), name);
    }
};

TEST_P(SettingsShots, EveryPage) {
    // The language is passed at the start, since it can't change while the program runs. All pages
    // are then pictured in one run.
    ASSERT_NO_FATAL_FAILURE(start_with({"--cmd", "set 2971 3"}, GetParam()));
    shot(SCR_PAGE_SET_SCENE, "set_scene");
    shot(SCR_PAGE_SET_COPY, "set_copy");
    shot(SCR_PAGE_SET_MUTE_GROUP, "set_mute_group");
    shot(SCR_PAGE_SET_PHANTOM_GROUP, "set_phantom_group");
    shot(SCR_PAGE_SET_PHONES, "set_phones");
    shot(SCR_PAGE_SET_RECORD, "set_record");
}

// Runs the whole set once for each language, each with its own start of the program.
INSTANTIATE_TEST_SUITE_P(Languages, SettingsShots, ::testing::Values("en", "zh-cn"));

}  // namespace
