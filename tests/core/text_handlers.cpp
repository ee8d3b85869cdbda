/*
 * Delivers frames of KEY=value text to the program and checks which screen hooks fire, in what
 * order and with which text. The fixture swaps the hooks for recorders that append to one shared
 * list, and comparing that whole list catches an extra call as well as a missing one. Frames of
 * type 57 carry values and those of type 58 the results of commands; the last test calls the
 * handler directly, without a frame.
 */
#include "core/text_handlers.h"

#include <string>

#include "sync_fixture.h"

namespace {

// What the screens were told, as one line per hook call.
std::vector<std::string> told;

void record(const std::string& line) { told.push_back(line); }

}  // namespace

class TextHandlerTest : public SyncTest {
protected:
    void SetUp() override {
        SyncTest::SetUp();
        // The list outlives each test, so leftover lines would otherwise spoil the next
        // comparison.
        told.clear();
        core_ui_hooks.show_device_name = [](const char* v) { record(std::string("name ") + v); };
        core_ui_hooks.show_firmware = [](const char* v) { record(std::string("fw ") + v); };
        core_ui_hooks.network_value = [](const char* k, const char* v) { record(std::string("net ") + k + "=" + v); };
        core_ui_hooks.network_config_stored = [] { record("stored"); };
        core_ui_hooks.toast = [](const char* text, uint16_t colour, int ms) {
            record("toast " + std::string(text) + " " + std::to_string(colour) + " " + std::to_string(ms));
        };
        core_ui_hooks.password_dialog_close = [] { record("password closed"); };
        core_ui_hooks.factory_reset_done = [] { record("reset done"); };
        core_ui_hooks.scene_key_lock_shown = [](bool on) { record(on ? "lock on" : "lock off"); };
    }
    void values(const std::string& text) { deliver(57, text_payload(text)); }
    void results(const std::string& text) { deliver(58, text_payload(text)); }
};

TEST_F(TextHandlerTest, UnnamedDeviceIsNamedAndShownAsKelvora) {
    values("DEVNAME=unnamed");
    EXPECT_EQ(told, std::vector<std::string>{"name KELVORA"});
    // The replacement name also goes back to the device, in a single type 58 frame.
    std::vector<Bytes> commands = sent(58);
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_EQ(text_of(commands[0]), "DEVNAME=KELVORA");

    told.clear();
    values("DEVNAME=Stage left");
    EXPECT_EQ(told, std::vector<std::string>{"name Stage left"});
    EXPECT_TRUE(sent(58).empty());
}

TEST_F(TextHandlerTest, ValuesGoToTheirScreensAndEndAtTheCrc) {
    scene_key_lock = false;
    // Spaces around key and value are dropped, so the first line gives "fw 1.2". FW_BUILD, LAYER
    // and the line without an equals sign reach no hook. The last line has no newline, so its
    // value must stop where the frame's CRC begins.
    values("  FW_VER =  1.2  \nFW_BUILD=77\nLAYER=2\nSCENEKEYLOCK=ON\nETH_IP=10.0.0.2\nno equals\nWIFI_STATE=up");
    EXPECT_EQ(told, (std::vector<std::string>{"fw 1.2", "lock on", "net ETH_IP=10.0.0.2", "net WIFI_STATE=up"}));
    EXPECT_TRUE(scene_key_lock);
    values("SCENEKEYLOCK=on");
    EXPECT_FALSE(scene_key_lock);  // exactly "ON"
}

TEST_F(TextHandlerTest, CommandResults) {
    const std::string green = std::to_string(TOAST_GREEN), red = std::to_string(TOAST_RED);
    struct Case {
        std::string text;
        std::vector<std::string> told;
    };
    // A password change without a RESULT line counts as failed, and a failure leaves the dialog
    // open. CHGLOCK shows a toast only on failure, RESET only on success.
    const Case cases[] = {
        {"CMD=CHGPWD\nRESULT=OK", {"toast CHANGE PASSWORD SUCCESS! " + green + " 1500", "password closed"}},
        {"CMD=CHGPWD\nRESULT=ERR", {"toast CHANGE PASSWORD FAIL! " + red + " 1500"}},
        {"CMD=CHGPWD", {"toast CHANGE PASSWORD FAIL! " + red + " 1500"}},
        {"CMD=CHGLOCK\nRESULT=OK", {}},
        {"CMD=CHGLOCK\nRESULT=BADPWD", {"toast fail! " + red + " 1500"}},
        {"CMD=RESET\nRESULT=OK",
         {"toast Factory settings restored successfully!\nThe device will restart automatically. " + green + " 5000",
          "reset done"}},
        {"CMD=RESET\nRESULT=ERR", {}},
        {"CMD=OTHER\nRESULT=OK", {}},
        {"DEVNAME=x", {}},
        {"ETH_IP=1.2.3.4", {"stored"}},
    };
    for (const Case& c : cases) {
        told.clear();
        results(c.text);
        EXPECT_EQ(told, c.told) << c.text;
    }
}

TEST_F(TextHandlerTest, SceneKeyLockResult) {
    results("CMD=SCENEKEYLOCK\nSCENEKEYLOCK=ON");
    EXPECT_TRUE(scene_key_lock);
    results("CMD=SCENEKEYLOCK");  // no value: the lock stays
    EXPECT_TRUE(scene_key_lock);
    results("CMD=SCENEKEYLOCK\nSCENEKEYLOCK=OFF");
    EXPECT_FALSE(scene_key_lock);
    // Three results but two lines: the one without a value does not call the hook either.
    EXPECT_EQ(told, (std::vector<std::string>{"lock on", "lock off"}));
}

TEST(TextHandlers, TextsAreReadOnlyUpToTheirLength) {
    static std::string firmware;
    core_ui_hooks = CoreUiHooks{};
    core_ui_hooks.show_firmware = [](const char* v) { firmware = v; };
    const char text[] = "FW_VER=1.25";
    // The text has 11 characters and the length given is 10, so the final 5 must stay unread.
    text_values_handler(text, 10);
    EXPECT_EQ(firmware, "1.2");
    core_ui_hooks = CoreUiHooks{};
}
