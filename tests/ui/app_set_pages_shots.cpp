// Pictures of the settings pages in each language, for a look:
// shots/settings/<lang>/<page>.png.
#include <QString>

#include "app_set_pages_fixture.h"
#include "core/channel_links.h"
#include "core/slot_address.h"
#include "core/slots.h"

namespace {

// Starts the program once per language with a lively device state, then shows six settings pages
// in turn and saves a picture of each. Nothing is compared; a run fails only if a fixture step
// does.
constexpr int SETTLE_MS = 300;

class SetPagesShots : public AppSetPagesFixture, public ::testing::WithParamInterface<const char*> {
protected:
    void shot(int id, const char* name) {
        show_settings_page(id);
        run_for(SETTLE_MS);
        // The folder is spelled with an underscore, unlike the language code; any value but
        // "zh-cn" lands in "en".
        const std::string lang = std::string(GetParam()) == "zh-cn" ? "zh_cn" : "en";
        save_picture(QString::fromStdString("shots/settings/" + lang), name);
    }
};

TEST_P(SetPagesShots, EveryPage) {
    // Scene 3 current, mute group 1 on with CH5-8, input 2 monitored PRE, REC1 from "L".
    const std::vector<std::string> lively = {
        "--cmd", "set 2971 3", "--cmd", set_command(slot_of(KIND_MUTE_GROUP, 0, 226), 1),
        "--cmd", set_command(slot_of(KIND_MUTE_GROUP, 0, 227), 0xF0), "--cmd",
        set_command(slot_of(KIND_INPUT, 1, CODE_SOLO), 0x8000), "--cmd", "set 2783 25"};
    // In the options, 0xF0 sets bits 4 to 7, which are CH5-8 counted from 0.
    ASSERT_NO_FATAL_FAILURE(start_with(lively, GetParam()));
    shot(SCR_PAGE_SET_SCENE, "set_scene");
    shot(SCR_PAGE_SET_COPY, "set_copy");
    shot(SCR_PAGE_SET_MUTE_GROUP, "set_mute_group");
    shot(SCR_PAGE_SET_PHANTOM_GROUP, "set_phantom_group");
    shot(SCR_PAGE_SET_PHONES, "set_phones");
    shot(SCR_PAGE_SET_RECORD, "set_record");
}

INSTANTIATE_TEST_SUITE_P(Languages, SetPagesShots, ::testing::Values("en", "zh-cn"));

}  // namespace
