// The scene file's JSON text: what export writes, and which files import
// refuses before anything reaches the device.
#include <cjson/cJSON.h>
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <string>

#include "core/scene_file.h"
#include "link/frame.h"

namespace {

uint16_t crc_of(const std::string& s) { return link_crc16(reinterpret_cast<const uint8_t*>(s.data()), s.size()); }

std::unique_ptr<SceneTransfer> sample_scene() {
    auto s = std::make_unique<SceneTransfer>();
    // The values all differ, so a value that lands in the wrong slot shows up in a comparison.
    for (int i = 0; i < DC_SLOT_COUNT; ++i) s->values[i] = uint16_t(i * 7 + 3);
    std::strcpy(s->name, "Live Set");
    std::strcpy(s->lines[0], "first line");
    // Index 59 is the last of the 60 text lines, so both ends of the array are covered.
    std::strcpy(s->lines[59], "last line");
    return s;
}

using Edit = std::function<void(cJSON* root, cJSON* scene)>;

// The exported text of the sample scene with an edit made to its tree.
std::string edited(const Edit& edit) {
    const std::string text = scene_file_build(*sample_scene(), 3);
    cJSON* root = cJSON_Parse(text.c_str());
    // The edit gets the first scene as a pointer into the same tree, so changes made through it
    // appear in the printed text. Each call starts from a new sample scene, so edits never add up.
    edit(root, cJSON_GetArrayItem(cJSON_GetObjectItemCaseSensitive(root, "scenes"), 0));
    char* printed = cJSON_PrintUnformatted(root);
    // The text is copied before cJSON_free releases the buffer that cJSON allocated.
    std::string out = printed;
    cJSON_free(printed);
    cJSON_Delete(root);
    return out;
}

// The object takes over the new item and frees the old one, so callers must not use or delete
// either afterwards.
void replace(cJSON* object, const char* key, cJSON* item) { cJSON_ReplaceItemInObjectCaseSensitive(object, key, item); }

// The data string with its check made right again, as a careful editor would.
void set_data(cJSON* scene, const std::string& data) {
    replace(scene, "data", cJSON_CreateString(data.c_str()));
    // The scene's magic is the CRC of the hex text itself, not of the values it stands for.
    replace(scene, "magic", cJSON_CreateNumber(crc_of(data)));
}

void set_code(cJSON* root, const char* code, const char* type) {
    replace(root, "code", cJSON_CreateString(code));
    replace(root, "type", cJSON_CreateString(type));
    // The root magic covers the code and type texts joined without a separator, such as
    // "0xE0010x21". Making it right again means that a refusal comes from the code or type and not
    // from the check.
    replace(root, "magic", cJSON_CreateNumber(crc_of(std::string(code) + type)));
}

SceneFileResult parse(const std::string& text, SceneTransfer& into) {
    return scene_file_parse(text.data(), text.size(), into);
}

}  // namespace

TEST(SceneFile, ExportWritesTheMembersInOrderAndTheDataAsHexGroups) {
    auto scene = sample_scene();
    const std::string text = scene_file_build(*scene, 3);
    const std::string head = "{\"code\":\"0xE001\",\"type\":\"0x21\",\"magic\":" + std::to_string(crc_of("0xE0010x21")) +
                             ",\"scenes\":[{\"num\":3,\"name\":\"Live Set\",\"text\":[\"first line\",\"\",";
    EXPECT_EQ(text.substr(0, head.size()), head);

    cJSON* root = cJSON_Parse(text.c_str());
    const cJSON* s = cJSON_GetArrayItem(cJSON_GetObjectItemCaseSensitive(root, "scenes"), 0);
    const std::string data = cJSON_GetObjectItemCaseSensitive(s, "data")->valuestring;
    // Each group is four hex digits of index and four of value, so 27304 / 8 = 3413 groups, for
    // indexes 0 to 3412 (0x0D54). The first is 0000 with the sample's value 0003.
    ASSERT_EQ(data.size(), 27304u);
    EXPECT_EQ(data.substr(0, 8), "00000003");
    char last[9];
    // sample_scene never calls scene_set_check, so the build itself has to put the check value
    // into the last group.
    std::snprintf(last, sizeof last, "0D54%04X", scene_check_value(scene->values));
    EXPECT_EQ(data.substr(data.size() - 8), last);
    EXPECT_EQ(cJSON_GetObjectItemCaseSensitive(s, "magic")->valuedouble, crc_of(data));
    EXPECT_EQ(cJSON_GetArraySize(cJSON_GetObjectItemCaseSensitive(s, "text")), 60);
    cJSON_Delete(root);
}

TEST(SceneFile, AnExportedFileImportsUnchanged) {
    auto scene = sample_scene();
    // Import works out the check value anew, so the original needs it too or the comparison of all
    // values would differ at that index.
    scene_set_check(*scene);
    auto back = std::make_unique<SceneTransfer>();
    ASSERT_EQ(parse(scene_file_build(*scene, 3), *back), SceneFileResult::OK);
    EXPECT_EQ(std::memcmp(back->values, scene->values, sizeof scene->values), 0);
    EXPECT_EQ(std::memcmp(back->lines, scene->lines, sizeof scene->lines), 0);
    EXPECT_STREQ(back->name, "Live Set");
}

struct RefusedCase {
    const char* what;
    Edit edit;
    SceneFileResult result;
};

TEST(SceneFile, RefusedFilesLeaveTheBufferAsItWas) {
    // A changed code or type with a right magic gives WRONG_DEVICE, and so does a code that is no
    // string. A wrong magic or a missing member gives BROKEN, as does an overlong code even with a
    // right magic. Lower-case 0xe001 is refused here only because the magic still belongs to the
    // upper-case text.
    const RefusedCase cases[] = {
        {"no scenes", [](cJSON* r, cJSON*) { cJSON_DeleteItemFromObjectCaseSensitive(r, "scenes"); },
         SceneFileResult::BROKEN},
        {"key in other case",
         [](cJSON* r, cJSON*) {
             // The right value is kept and only the key's case changes, so a lookup that ignores
             // case would wrongly accept this file.
             const double magic = cJSON_GetObjectItemCaseSensitive(r, "magic")->valuedouble;
             cJSON_DeleteItemFromObjectCaseSensitive(r, "magic");
             cJSON_AddNumberToObject(r, "Magic", magic);
         },
         SceneFileResult::BROKEN},
        {"other device", [](cJSON* r, cJSON*) { set_code(r, "0xE002", "0x21"); }, SceneFileResult::WRONG_DEVICE},
        {"other model", [](cJSON* r, cJSON*) { set_code(r, "0xE001", "0x22"); }, SceneFileResult::WRONG_DEVICE},
        {"code a number", [](cJSON* r, cJSON*) { replace(r, "code", cJSON_CreateNumber(0xE001)); },
         SceneFileResult::WRONG_DEVICE},
        {"lower case, magic of upper case",
         [](cJSON* r, cJSON*) { replace(r, "code", cJSON_CreateString("0xe001")); }, SceneFileResult::BROKEN},
        {"code and type too long", [](cJSON* r, cJSON*) { set_code(r, "0x00000000E001", "0x21"); },
         SceneFileResult::BROKEN},
        {"root magic out of range", [](cJSON* r, cJSON*) { replace(r, "magic", cJSON_CreateNumber(1e300)); },
         SceneFileResult::BROKEN},
        {"scene magic a fraction away",
         [](cJSON*, cJSON* s) {
             // A reader that cut the number to an integer before comparing would miss the half.
             replace(s, "magic", cJSON_CreateNumber(cJSON_GetObjectItemCaseSensitive(s, "magic")->valuedouble + 0.5));
         },
         SceneFileResult::BROKEN},
        {"empty scenes", [](cJSON* r, cJSON*) { replace(r, "scenes", cJSON_CreateArray()); }, SceneFileResult::BROKEN},
        {"scene without text", [](cJSON*, cJSON* s) { cJSON_DeleteItemFromObjectCaseSensitive(s, "text"); },
         SceneFileResult::BROKEN},
        {"data edited, magic not",
         [](cJSON*, cJSON* s) { cJSON_GetObjectItemCaseSensitive(s, "data")->valuestring[7] ^= 1; },
         SceneFileResult::BROKEN},
    };
    for (const RefusedCase& c : cases) {
        auto into = std::make_unique<SceneTransfer>();
        // A slot value and a name are planted first; a parser that wrote into the buffer before
        // its last check would overwrite them.
        into->values[5] = 55;
        std::strcpy(into->name, "kept");
        EXPECT_EQ(parse(edited(c.edit), *into), c.result) << c.what;
        EXPECT_EQ(into->values[5], 55) << c.what;
        EXPECT_STREQ(into->name, "kept") << c.what;
    }
    auto into = std::make_unique<SceneTransfer>();
    // A cut-off object and an empty text both fail as JSON, before any member is looked at.
    EXPECT_EQ(parse("{\"code\":", *into), SceneFileResult::NOT_JSON);
    EXPECT_EQ(parse("", *into), SceneFileResult::NOT_JSON);
}

TEST(SceneFile, LowerCaseCodeWithItsOwnMagicImports) {
    auto into = std::make_unique<SceneTransfer>();
    // The counterpart of the refused lower-case file: here the magic is made from "0xe0010x21", so
    // the case of the hex digits alone is no reason to refuse.
    EXPECT_EQ(parse(edited([](cJSON* r, cJSON*) { set_code(r, "0xe001", "0x21"); }), *into), SceneFileResult::OK);
}

TEST(SceneFile, ImportCutsLinesAndNameAndSkipsGroupsPastTheLastSlot) {
    const std::string text = edited([](cJSON*, cJSON* s) {
        cJSON* lines = cJSON_CreateArray();
        // Ten lines more than the 60 that the buffer holds; the extra ones are dropped without an
        // error.
        for (int i = 0; i < 70; ++i) cJSON_AddItemToArray(lines, cJSON_CreateString(("line " + std::to_string(i)).c_str()));
        cJSON_ReplaceItemInArray(lines, 1, cJSON_CreateNumber(1));  // not a string: an empty line
        replace(s, "text", lines);
        replace(s, "name", cJSON_CreateString(std::string(40, 'n').c_str()));
        // Group by group: 0002ABCD sets slot 2, 0D551234 is past the end and skipped, and 0D54FFFF
        // gives way to the computed check value. 0003zzzz has no valid hex value and 0004 no value
        // at all, so slots 3 and 4 stay zero. None of this makes the import fail.
        set_data(s, "0002ABCD0D5512340D54FFFF0003zzzz0004");  // index 3413, a check value, a bad and a part group
    });
    auto into = std::make_unique<SceneTransfer>();
    std::strcpy(into->lines[1], "old");
    ASSERT_EQ(parse(text, *into), SceneFileResult::OK);
    EXPECT_STREQ(into->lines[0], "line 0");
    EXPECT_STREQ(into->lines[1], "");
    EXPECT_STREQ(into->lines[59], "line 59");
    // The 40 characters are cut to 31.
    EXPECT_EQ(std::strlen(into->name), 31u);
    EXPECT_EQ(into->values[2], 0xABCD);
    EXPECT_EQ(into->values[3], 0);
    EXPECT_EQ(into->values[4], 0);
    EXPECT_EQ(into->values[SCENE_CHECK_INDEX], scene_check_value(into->values));
    EXPECT_NE(into->values[SCENE_CHECK_INDEX], 0xFFFF);
}

TEST(SceneFile, ImportCutsALongNameAtACharacterStart) {
    // "xx" and three-byte characters: a cut at 31 bytes would split the tenth.
    const std::string name = std::string("xx") + [] {
        std::string s;
        // Eleven characters of three bytes make 33, or 35 with the "xx", which is over the limit
        // of 31.
        for (int i = 0; i < 11; ++i) s += "\xE5\x9C\xBA";
        return s;
    }();
    const std::string text = edited([&](cJSON*, cJSON* s) { replace(s, "name", cJSON_CreateString(name.c_str())); });
    auto into = std::make_unique<SceneTransfer>();
    ASSERT_EQ(parse(text, *into), SceneFileResult::OK);
    // Nine whole characters end at 2 + 9 * 3 = 29 and the tenth would end at 32, so the cut moves
    // back from 31 to 29 and keeps no part of it.
    EXPECT_EQ(std::string(into->name), name.substr(0, 29));
}

TEST(SceneFile, DataThatIsNoStringImportsAllZero) {
    auto into = std::make_unique<SceneTransfer>();
    // A value set beforehand shows that import clears slots for which the file brings nothing.
    into->values[7] = 7;
    // Only the data is replaced, so the scene's magic still belongs to the old text, yet the
    // import succeeds.
    ASSERT_EQ(parse(edited([](cJSON*, cJSON* s) { replace(s, "data", cJSON_CreateNumber(5)); }), *into),
              SceneFileResult::OK);
    EXPECT_EQ(into->values[7], 0);
    EXPECT_EQ(into->values[SCENE_CHECK_INDEX], scene_check_value(into->values));
}
