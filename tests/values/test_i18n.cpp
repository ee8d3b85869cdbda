/*
 * Checks the translation table and the lookup that works on it. The table tests read the Chinese
 * rows directly and compare keys, order, placeholders and line breaks; the lookup tests set a
 * language list with i18n_init, choose a locale and then ask i18n_text for texts. List and locale
 * are global state, so the lookup tests run in a fixture that sets both back. A key without a
 * translation comes back as the same pointer, which is why some checks compare addresses and
 * others compare characters.
 */
#include <gtest/gtest.h>

#include "values/i18n.h"

#include <cstring>
#include <set>
#include <string>
#include <vector>

namespace {

// The Chinese table's keys, in the order the screens rely on.
const char* const expected_keys[] = {
    "Local Scene",
    "Edit",
    "Solo",
    "Mute",
    "SOLO",
    "MUTE",
    "Are you sure to turn on the phantom power?",
    "NO",
    "YES",
    "EDIT",
    "OFF",
    "LINK L&R",
    "ON",
    "Device List:",
    "Refresh",
    "Connect",
    "Demo",
    "INPUT",
    "IN1",
    "BYPASS",
    "RESET",
    "PARAM",
    "FADER",
    "GAIN",
    "DELAY",
    "PAN",
    "Input channel selection",
    "COMPRESSOR",
    "THRESHOLD",
    "RATIO",
    "ATTACK",
    "RELEASE",
    "PHASE",
    "HP",
    "LP",
    "LOW",
    "L MID",
    "H MID",
    "HIGH",
    "FREQ",
    "FILTER",
    "SLOPE",
    "MUTE GROUP",
    "COPY",
    "PASTE",
    "SELECT",
    "VOL",
    "Phone: %s",
    "Back",
    "Pg Up",
    "Pg Dn",
    "Player",
    "Recorder",
    "Bluetooth",
    "USB Audio",
    "Optical",
    "Coax",
    "Ready",
    "start",
    "Disconnected",
    "The multimedia player is currently being used by another client.",
    "stop",
    "Connected",
    "Password length must not exceed 8 characters.",
    "Password cannot contain spaces.",
    "Passwords do not match. Please try again.",
    "Change Password",
    "Current Password:",
    "New Password:",
    "Confirm Password:",
    "Cancel",
    "Password:",
    "Lock",
    "Unlock",
    "Factory reset in progress...\nPlease wait for a few seconds.(%u)",
    "Restore Factory Settings?",
    "Factory reset in progress...\nPlease wait a moment.",
    "OK",
    "CANCEL",
    "COPY FINISHED!",
    "COPYING...",
    "INPUT CHANNELS",
    "SOURCE",
    "TARGET",
    "OUTPUT CHANNELS",
    "VOL:",
    "ALL MUTED",
    "UNMUTE",
    "Password must be at least 8 characters!",
    "Configuration saved!\nTake effect after reboot!",
    "LAN",
    "Obtain an IP address automatically",
    "IP address:",
    "Subnet mask:",
    "Gateway:",
    "DNS:",
    "Wireless LAN",
    "SSID:",
    "Warning:\n"
    "    If you set incorrect network parameters, you will not be able to connect to this device.\n"
    "    However, you can reset the network parameters to default by holding down the reset button "
    "on the device until the LED flashes rapidly.",
    "I got it!",
    "ALL ON",
    "ALL OFF",
    "ERROR! Channel multiplexing not supported.",
    "ERROR!",
    "Recording settings are active!",
    "APPLY",
    "RECOVER",
    "CALL SUCCESS!",
    "CALL FAIL!",
    "SAVE SUCCESS!",
    "SAVE FAIL!",
    "CALLING SCENE %d...",
    "SAVING TO SCENE %d...",
    "Please select a scene!",
    "EXPORT SCENE SUCCESS!",
    "EXPORT SCENE FAIL!",
    "IMPORT SCENE SUCCESS!",
    "IMPORT SCENE FAIL!",
    "IMPORT TO SCENE %d...",
    "IMPORT FAIL!",
    "WRONG SCENE FILE!",
    "WRONG DEVICE CODE!",
    "EXPORT FROM SCENE %d...",
    "RENAME",
    "CALL",
    "SAVE",
    "IMPORT",
    "EXPORT",
    "NETWORK",
    "LOCK",
    "PASSWROD...",
    "HEADPHONE MONITORING SETTINGS",
    "LANGUAGE",
    "DEVICE NAME:",
    "FIRMWARE:",
    "UNDEF",
    "SYSTEM",
    "SCENE",
    "PHANTOM GROUP",
    "SIGNAL",
    "Setting",
    "COPY DONE!",
    "Stereo copying is unsupported!",
    "BUTTER\nWORTH",
    "BESSEL",
    "LINKWITZ\n-RILEY",
    "REVERB HALL",
    "REVERB ROOM",
    "REVERB PLATE",
    "REVERB VOCAL1",
    "REVERB VOCAL2",
    "VOCAL ECHO1",
    "VOCAL ECHO2",
    "DELAY1",
    "DELAY2",
    "MOD.DELAY",
    "REVERB GATE",
    "PITCH CHANGE",
    "CHORUS",
    "PHASER",
    "FLANGE",
    "TREMOLO",
    "EARLY REF.",
    "GATE REVERB",
    "VOCAL DOUBLER",
    "SYMPHONIC",
    "DISTORTION",
    "TAP DELAY",
    "Rvb PreDly",
    "Echo Dly",
    "Slope",
    "Freq",
    "Rvb Dly",
    "Rvb Durat.",
    "Echo Repeat",
    "Depth",
    "Rvb Ratio",
    "CHANGE PASSWORD SUCCESS!",
    "changes were not confirmed by the mixer",
    "CHANGE PASSWORD FAIL!",
    "Factory settings restored successfully!\nThe device will restart automatically.",
    "CLEAR",
    "DCA GROUP",
    "DIGI",
    "EFFECT\nTYPES",
    "PARAM1",
    "PARAM2",
    "Q",
    "Name:%s",
    "GATE",
    "COMP",
    "DECAY",
    "HOLD",
    "LINK",
    "MEDIA",
    "RECORD",
    "PHONES",
    "VERSION",
    "WHITE NOISE",
    "PINK NOISE",
    "SINE WAVE",
    "Frequency\n%s",
    "Volume\n%s",
    "HI-Z",
    "LOCK MIX1-6",
    "MAIN",
    "Your device is experiencing connection issues.\n"
    "This may be due to outdated browser cache.\n"
    "You can clear your browser cache and try reconnecting to resolve this problem.",
    "fail!",
    "Station",
    "SSID List:",
    "SAVE SHOW",
    "LOAD SHOW",
    "SHOW FILE DAMAGED!",
    "NOT A SHOW FILE!",
    "SHOW FILE FROM A NEWER VERSION!",
    "SHOW SAVED!",
    "SAVE SHOW FAIL!",
    "SHOW LOADED!",
    "LOAD SHOW FAIL!",
    "SHOW LOADED, NOT SENT YET",
    "READING SCENE %d/%d...",
    "WRITING SCENE %d/%d...",
    "%d local settings were not sent to the mixer.",
    "Take the mixer's state",
    "Send this mix to the mixer",
    "SENDING MIX...",
    "VERIFYING MIX...",
    "WAITING FOR THE MIXER...",
    "MIX SENT!",
    "%d changes did not arrive:",
    "Slots (%d):",
    "Scene names (%d):",
    "Channel names (%d):",
    "Offline, unsent changes: %d",
};

// The index is fixed, so a language added before Chinese would make the table tests read the wrong
// table. ListsEnglishWithoutTableThenChinese guards this order.
const I18nPair* zh_cn_table() { return i18n_languages[1].table; }

// Collects the rows up to the one with a null key. The table itself must not be null, as the first
// row is read at once; the pointers returned refer to the table's own rows.
std::vector<const I18nPair*> pairs_of(const I18nPair* table) {
    std::vector<const I18nPair*> pairs;
    for (const I18nPair* pair = table; pair->key != nullptr; ++pair) pairs.push_back(pair);
    return pairs;
}

// The printf conversions and line breaks of a text, in order.
std::vector<std::string> layout_of(const char* text) {
    // "READING SCENE %d/%d..." gives two "%d" tokens, and a key with a line break before "(%u)"
    // gives "\n" and then "%u".
    std::vector<std::string> tokens;
    for (const char* c = text; *c != '\0'; ++c) {
        if (*c == '\n') {
            tokens.emplace_back("\n");
        } else if (*c == '%') {
            // Flags, width, precision and length are skipped, so end stops at the conversion
            // letter: for "%-5.2f" it passes "-5.2" and stands on the f. In "%%" it stops at the
            // second sign, which makes the pair one token.
            const char* end = c + 1 + std::strspn(c + 1, "-+ #0123456789.hlLzjt");
            // A text that ends in the middle of a conversion leaves end on the terminator, which
            // must not be stepped over.
            if (*end != '\0') ++end;
            tokens.emplace_back(c, end);
            // The loop's own ++c then continues right after the token, so the second sign of "%%"
            // does not start another one.
            c = end - 1;
        }
    }
    return tokens;
}

// Every test starts and ends on the program's own list in English.
class I18nLookup : public ::testing::Test {
protected:
    // i18n_init also selects the first language, so a locale chosen by an earlier test cannot leak
    // into this one.
    void SetUp() override { ASSERT_EQ(i18n_init(i18n_languages), 0); }
    // Some tests install lists that are local to their body and gone by now, so the program's
    // static list has to be put back.
    void TearDown() override { i18n_init(i18n_languages); }
};

}  // namespace

TEST(I18nTable, ListsEnglishWithoutTableThenChinese) {
    EXPECT_STREQ(i18n_languages[0].locale, "en");
    // Without a table the lookup has nothing to translate with, so the English texts are the keys
    // themselves.
    EXPECT_EQ(i18n_languages[0].table, nullptr);
    EXPECT_STREQ(i18n_languages[1].locale, "zh-cn");
    ASSERT_NE(i18n_languages[1].table, nullptr);
    // The row with a null locale ends the list.
    EXPECT_EQ(i18n_languages[2].locale, nullptr);
}

TEST(I18nTable, HoldsExactlyTheExpectedKeysInOrder) {
    const std::vector<const I18nPair*> pairs = pairs_of(zh_cn_table());
    // Both sizes are asserted before the loop because it indexes expected_keys by the table's
    // length. A new key has to be added to the table and to expected_keys at the same place, and
    // both counts raised.
    ASSERT_EQ(pairs.size(), 234u);
    ASSERT_EQ(std::size(expected_keys), 234u);
    for (size_t i = 0; i < pairs.size(); ++i) EXPECT_STREQ(pairs[i]->key, expected_keys[i]) << "row " << i;
}

TEST(I18nTable, HasNoKeyTwiceAndNoEmptyText) {
    std::set<std::string> seen;
    for (const I18nPair* pair : pairs_of(zh_cn_table())) {
        // insert reports false in second when the key was already in the set.
        EXPECT_TRUE(seen.insert(pair->key).second) << "twice: " << pair->key;
        // A null text needs its own check: EXPECT_STRNE counts null and "" as different and would
        // let it pass.
        ASSERT_NE(pair->text, nullptr) << pair->key;
        EXPECT_STRNE(pair->text, "") << pair->key;
    }
}

// Key and translation are filled with the same printf arguments, so a conversion that is missing,
// changed or moved would read the wrong one. The order counts as well, and a translation therefore
// cannot swap its placeholders.
TEST(I18nTable, TextsKeepTheKeysPlaceholdersAndLineBreaks) {
    for (const I18nPair* pair : pairs_of(zh_cn_table()))
        EXPECT_EQ(layout_of(pair->text), layout_of(pair->key)) << pair->key;
}

TEST_F(I18nLookup, ChineseShowsTheTellingRows) {
    struct Row {
        const char* key;
        const char* text;
    };
    // Several keys may share a text, as RELEASE and DECAY do, and some texts say more than their
    // key: "start" is shown as "start recording".
    const Row rows[] = {
        {"Local Scene", "本地场景模式"},
        {"Player", "U盘播放"},
        {"start", "开始录音"},
        {"stop", "停止录音"},
        {"ATTACK", "启动时间"},
        {"RELEASE", "释放时间"},
        {"DECAY", "释放时间"},
        {"REVERB GATE", "门限混响"},
        {"GATE REVERB", "门限混响"},
        {"APPLY", "确认"},
        {"OK", "确认"},
        {"DEVICE NAME:", "设备名称:"},
        {"New Password:", "新密码:"},
        {"Confirm Password:", "确认密码:"},
        {"LAN", "有线网络"},
        {"Solo", "独听"},
        {"SOLO", "独听"},
        {"LINKWITZ\n-RILEY", "林克维茨\n型"},
        {"MAIN", "主输出"},
        {"Rvb Ratio", "混合比例"},
        {"Setting", "设置"},
    };
    ASSERT_EQ(i18n_set_locale("zh-cn"), 0);
    for (const Row& row : rows) EXPECT_STREQ(i18n_text(row.key), row.text) << row.key;
}

// Keys match exactly, so a different case, a trailing space or line break, or just the first part
// of "EFFECT\nTYPES" finds nothing. EXPECT_EQ on two char pointers compares addresses and so
// proves that the key is handed back, not a copy.
TEST_F(I18nLookup, ChineseShowsKeysOutsideTheTable) {
    ASSERT_EQ(i18n_set_locale("zh-cn"), 0);
    for (const char* key : {"EFFECT", "mute", "Solo ", "", "Setting\n"})
        EXPECT_EQ(i18n_text(key), key) << '"' << key << '"';
    EXPECT_STREQ(i18n_text("Mute"), "静音");
    EXPECT_STREQ(i18n_text("MUTE"), "静音");
}

TEST_F(I18nLookup, EnglishShowsEveryKeyItself) {
    ASSERT_EQ(i18n_set_locale("en"), 0);
    // Addresses are compared here too: English has no table of its own, and as the first language
    // it has no default table to borrow from.
    for (const char* key : expected_keys) EXPECT_EQ(i18n_text(key), key) << key;
}

TEST_F(I18nLookup, OtherSpellingsMatchNoLanguage) {
    // The cast gives the null entry the same type as the strings, without which the list's element
    // type could not be deduced.
    for (const char* name : {"ZH-CN", "zh", "zh-CN", "zh-cn ", "EN", "", static_cast<const char*>(nullptr)})
        EXPECT_EQ(i18n_set_locale(name), -1) << (name ? name : "(null)");
    EXPECT_STREQ(i18n_text("Setting"), "Setting");

    // Repeated from Chinese, because a failed change that fell back to the first language would go
    // unnoticed while English is in use.
    ASSERT_EQ(i18n_set_locale("zh-cn"), 0);
    EXPECT_EQ(i18n_set_locale("zh"), -1);
    EXPECT_STREQ(i18n_text("Setting"), "设置");
}

TEST_F(I18nLookup, InitRejectsMissingOrEmptyListAndKeepsTheLanguage) {
    ASSERT_EQ(i18n_set_locale("zh-cn"), 0);
    // Holds just the end marker, so there is no first language to start on.
    const I18nLanguage empty[] = {{nullptr, nullptr}};
    EXPECT_EQ(i18n_init(nullptr), -1);
    EXPECT_EQ(i18n_init(empty), -1);
    EXPECT_STREQ(i18n_text("Setting"), "设置");
}

TEST_F(I18nLookup, InitStartsOnTheFirstLanguage) {
    ASSERT_EQ(i18n_set_locale("zh-cn"), 0);
    // Passing the same list again still resets the locale.
    ASSERT_EQ(i18n_init(i18n_languages), 0);
    EXPECT_STREQ(i18n_text("Setting"), "Setting");
}

// The default table is that of the first language in the list. "borrow" has no table and finds
// "Hallo" there, whereas "own" has one and gets the key "Hello" back, although the default table
// could translate it.
TEST_F(I18nLookup, OnlyALanguageWithoutTableBorrowsTheDefaultTable) {
    // The first "Hello" has no text and the search must go on to the second; only a null key ends
    // a table.
    const I18nPair base[] = {{"Hello", nullptr}, {"Hello", "Hallo"}, {"Yes", "Ja"}, {nullptr, nullptr}};
    const I18nPair own[] = {{"Yes", "Oui"}, {nullptr, nullptr}};
    const I18nLanguage with_default_table[] = {{"base", base}, {"borrow", nullptr}, {"own", own}, {nullptr, nullptr}};
    const I18nLanguage without_default_table[] = {{"plain", nullptr}, {"bare", nullptr}, {nullptr, nullptr}};
    struct Case {
        const I18nLanguage* list;
        const char* locale;
        const char* key;
        const char* text;  // null: the key itself
    };
    const Case cases[] = {
        {with_default_table, "base", "Hello", "Hallo"},    {with_default_table, "borrow", "Hello", "Hallo"},
        {with_default_table, "borrow", "Yes", "Ja"},       {with_default_table, "borrow", "No", nullptr},
        {with_default_table, "own", "Yes", "Oui"},         {with_default_table, "own", "Hello", nullptr},
        {without_default_table, "bare", "Hello", nullptr},
    };
    for (const Case& c : cases) {
        // Init comes first because i18n_set_locale searches the list that was installed last.
        ASSERT_EQ(i18n_init(c.list), 0);
        ASSERT_EQ(i18n_set_locale(c.locale), 0);
        const char* text = i18n_text(c.key);
        if (c.text == nullptr)
            EXPECT_EQ(text, c.key) << c.locale << " " << c.key;
        else
            EXPECT_STREQ(text, c.text) << c.locale << " " << c.key;
    }
}
