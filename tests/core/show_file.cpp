// Show files: what is written comes back whole, and a file that is damaged,
// truncated, of another product or of a later version is refused untouched.
#include "core/show_file.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

// Clears the whole field first because same() compares raw bytes: anything left behind the
// terminator would count as a difference. Longer text is cut to DC_NAME_MAX bytes.
void set_name(char* name, const char* text) {
    std::memset(name, 0, DC_NAME_SIZE);
    std::strncpy(name, text, DC_NAME_MAX);
}

// A show where every slot, name and scene line differs from its neighbours.
std::unique_ptr<Show> sample_show(bool with_scenes) {
    auto show = show_new();
    // The values wrap at 16 bits, so they reach both ends of the range: slot 1293 holds 65527 and
    // slot 1294 holds 10.
    for (int s = 0; s < DC_SLOT_COUNT; ++s) show->values[s] = uint16_t(s * 19 + 0xA000);
    for (int q = 0; q < DC_NAME_COUNT; ++q) set_name(show->channel_names[q], ("Ch " + std::to_string(q)).c_str());
    set_name(show->channel_names[3], "Kick \"in\" \\ 鼓");  // quotes, backslash, UTF-8
    // A name of the greatest length allowed; one byte more is refused in the cases further down.
    set_name(show->channel_names[4], std::string(DC_NAME_MAX, 'x').c_str());
    for (int n = 0; n < DC_SCENE_COUNT; ++n) set_name(show->scene_names[n], ("Song " + std::to_string(n)).c_str());
    show->has_scenes = with_scenes;
    for (int n = 0; with_scenes && n < DC_SCENE_COUNT; ++n) {
        ShowScene& scene = show->scenes[n];
        // 257 is 0x0101, so going from one scene to the next changes both bytes of a value, and
        // swapped scenes would be noticed.
        for (int s = 0; s < DC_SLOT_COUNT; ++s) scene.values[s] = uint16_t(s + 257 * n);
        for (int l = 0; l < SCENE_LINE_COUNT; ++l) set_name(scene.lines[l], l % 7 ? "" : "line");
        set_name(scene.name, ("Scene " + std::to_string(n + 1)).c_str());
    }
    return show;
}

bool same(const Show& a, const Show& b) {
    if (std::memcmp(a.values, b.values, sizeof a.values) || std::memcmp(a.channel_names, b.channel_names, sizeof a.channel_names) ||
        std::memcmp(a.scene_names, b.scene_names, sizeof a.scene_names) || a.has_scenes != b.has_scenes)
        return false;
    // The flags are known to be equal here. Without scenes, whatever the scene array holds is left
    // out of the comparison.
    for (int n = 0; a.has_scenes && n < DC_SCENE_COUNT; ++n)
        if (std::memcmp(&a.scenes[n], &b.scenes[n], sizeof a.scenes[n])) return false;
    return true;
}

// Changes the first match only. Text that is not found fails the test instead of letting a case
// run on an unedited file; the quotes in "Ch 5" keep it from matching "Ch 50".
std::string replaced(std::string text, const std::string& from, const std::string& to) {
    const size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

// The character n places into the first string value of key changed to c, or
// with c = 0 to another hex digit.
std::string poked(std::string text, const std::string& key, size_t n, char c = 0) {
    const size_t at = text.find("\"" + key + "\":\"");
    EXPECT_NE(at, std::string::npos) << key;
    // The 4 stands for the two quotes around the key, the colon and the opening quote: for slots,
    // 5 + 4 = 9 characters come before the first digit.
    char& digit = text[at + key.size() + 4 + n];
    // A 0 becomes 1 and any other digit becomes 0, so the result differs but is still valid hex,
    // and the damage cannot be found by a check of the digits alone.
    digit = c ? c : digit == '0' ? '1' : '0';
    return text;
}

}  // namespace

TEST(ShowFile, WhatIsBuiltParsesBackWithAndWithoutScenes) {
    for (bool with_scenes : {false, true}) {
        auto show = sample_show(with_scenes);
        const std::string text = show_file_build(*show);
        // The quotes on both sides keep longer keys that merely contain the word from matching.
        EXPECT_EQ(text.find("\"scenes\"") != std::string::npos, with_scenes);
        auto back = show_new();
        ASSERT_EQ(show_file_parse(text, *back), ShowError::none) << with_scenes;
        EXPECT_TRUE(same(*show, *back)) << with_scenes;
    }
}

TEST(ShowFile, WhiteSpaceAndKeyOrderDoNotMatter) {
    auto show = sample_show(false);
    std::string text = show_file_build(*show);
    text = replaced(text, "{\"format\"", "{\n  \"version\" : 1,\n  \"format\"");
    // Removes the original entry only: the one just inserted has spaces around its colon and does
    // not match. The checksum stays as built, so it must not depend on white space or on the place
    // of this key.
    text = replaced(text, ",\"version\":1", "");
    auto back = show_new();
    EXPECT_EQ(show_file_parse(text, *back), ShowError::none);
}

struct Refused {
    const char* what;
    std::string text;
    ShowError error;
};

TEST(ShowFile, RefusedFilesLeaveTheTargetUntouched) {
    auto show = sample_show(true);
    const std::string good = show_file_build(*show);
    const std::string no_scenes = show_file_build(*sample_show(false));
    // Several cases insert a new value and push the old one under the key x, so the file stays
    // well-formed JSON and only the intended field is wrong. Slots take four hex digits each, so 4
    // * 76 + 3 is the last digit of slot 76. 4294967296 is 2^32, one more than 32 bits hold. The
    // checksum is not updated for an edited version, code or type, yet these must report their own
    // error and not plain damage.
    const Refused cases[] = {
        {"empty", "", ShowError::damaged},
        {"truncated in the middle", good.substr(0, good.size() / 2), ShowError::damaged},
        {"last brace missing", good.substr(0, good.size() - 1), ShowError::damaged},
        {"a slot digit changed", poked(good, "slots", 4 * 76 + 3), ShowError::damaged},
        {"a scene value changed", poked(good, "data", 8), ShowError::damaged},
        {"a name changed", replaced(good, "\"Song 3\"", "\"Song 9\""), ShowError::damaged},
        {"not hex", poked(good, "slots", 0, 'G'), ShowError::damaged},
        {"slots too short", replaced(good, "\"slots\":\"", "\"slots\":\"0000\",\"x\":\""), ShowError::damaged},
        {"scenes dropped", replaced(good, "\"scenes\":", "\"scenez\":"), ShowError::damaged},
        {"a scene without its name", replaced(good, "{\"name\":\"Scene 16\"", "{\"x\":\"Scene 16\""), ShowError::damaged},
        {"checksum missing", replaced(no_scenes, "\"checksum\":", "\"checksun\":"), ShowError::damaged},
        {"checksum negative", replaced(no_scenes, "\"checksum\":", "\"checksum\":-1,\"x\":"), ShowError::damaged},
        {"checksum too large", replaced(no_scenes, "\"checksum\":", "\"checksum\":4294967296,\"x\":"), ShowError::damaged},
        {"name of 32 bytes", replaced(no_scenes, "\"Ch 5\"", "\"" + std::string(32, 'y') + "\""), ShowError::damaged},
        {"name not a string", replaced(no_scenes, "\"Ch 5\"", "5"), ShowError::damaged},
        {"59 channel names", replaced(no_scenes, "\"Ch 5\",", ""), ShowError::damaged},
        {"version not a number", replaced(no_scenes, "\"version\":1", "\"version\":\"1\""), ShowError::damaged},
        {"version 1.5", replaced(no_scenes, "\"version\":1", "\"version\":1.5"), ShowError::damaged},
        {"later version", replaced(no_scenes, "\"version\":1", "\"version\":2"), ShowError::newer_version},
        {"other product", replaced(no_scenes, "\"0xE001\"", "\"0xE002\""), ShowError::wrong_device},
        {"other model", replaced(no_scenes, "\"0x21\"", "\"0x22\""), ShowError::wrong_device},
        {"keys are case-sensitive", replaced(no_scenes, "\"format\"", "\"Format\""), ShowError::not_a_show},
        {"a scene file", "{\"code\":\"0xE001\",\"type\":\"0x21\",\"magic\":1,\"scenes\":[]}", ShowError::not_a_show},
        {"an array", "[1,2,3]", ShowError::not_a_show},
    };
    for (const Refused& c : cases) {
        auto target = sample_show(false);
        // The files hold 0xA000 in slot 0, and those built from good have scenes, so a parser that
        // stored values before it had checked the whole file would be caught by the two checks
        // below.
        target->values[0] = 0x1234;
        EXPECT_EQ(show_file_parse(c.text, *target), c.error) << c.what;
        EXPECT_EQ(target->values[0], 0x1234) << c.what;
        EXPECT_FALSE(target->has_scenes) << c.what;
    }
}
