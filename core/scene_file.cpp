/*
 * Converts one scene to JSON text and back. Building writes the values as hex groups and adds two
 * checksums, one over the code and type strings, one over the hex text; parsing computes both over
 * the strings as they stand in the file, so the two directions must agree on the exact characters.
 * A parse goes through a scratch scene, which reaches the caller's only after every test has
 * passed. The check value inside the values is computed anew in both directions, so a stale one is
 * never passed on.
 */
#include "scene_file.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "json_text.h"
#include "link/frame.h"
#include "link/product.h"
#include "link/utf8_prefix.h"

namespace {

constexpr int GROUP_CHARS = 8;      // "%04X%04X" of index and value
constexpr size_t CODE_TYPE_MAX = 15;  // characters of "code" and "type" together

uint16_t crc_of(const char* text, size_t n) { return link_crc16(reinterpret_cast<const uint8_t*>(text), n); }

// Gives an empty string for a missing or non-string item, so callers need no null test.
const char* string_of(const cJSON* item) { return cJSON_IsString(item) && item->valuestring ? item->valuestring : ""; }

// A hex number as the device reads it: spaces, a sign and "0x" allowed, cut to
// the given width; no digits reads as 0.
unsigned hex_number(const cJSON* item, unsigned mask) {
    // The mask keeps the low digits: "0x1FFFF" under 0xFFFF reads as 0xFFFF.
    const char* text = string_of(item);
    return unsigned(std::strtoul(text, nullptr, 16)) & mask;
}

// A number member equal to the check: a JSON number is a double, compared
// before any conversion so that no range or fraction gets past.
bool number_is(const cJSON* item, uint16_t check) {
    // The check is a whole number up to 65535, so 70000 or 12.5 can never equal it.
    return cJSON_IsNumber(item) && item->valuedouble == double(check);
}

bool device_matches(const cJSON* code, const cJSON* type) {
    return hex_number(code, 0xFFFF) == PRODUCT_CODE && hex_number(type, 0xFF) == PRODUCT_MODEL;
}

// The check covers the characters as written, so "0x0A" and "0xa" give different sums although
// hex_number reads both as 10.
bool root_check_matches(const cJSON* code, const cJSON* type, const cJSON* magic) {
    const std::string joined = std::string(string_of(code)) + string_of(type);
    return joined.size() <= CODE_TYPE_MAX && number_is(magic, crc_of(joined.data(), joined.size()));
}

// Only the first scene is used, and it needs all four members; their types are looked at later.
const cJSON* first_scene(const cJSON* scenes) {
    if (!cJSON_IsArray(scenes) || cJSON_GetArraySize(scenes) < 1) return nullptr;
    const cJSON* scene = cJSON_GetArrayItem(scenes, 0);
    for (const char* key : {"name", "text", "data", "magic"})
        if (!json_member(scene, key)) return nullptr;
    return scene;
}

// A file's text into a name field, cut at a character start so a long name
// never ends in half a character.
void copy_text(char* into, const char* text) { dc_copy_name(into, text, utf8_prefix(text, DC_NAME_MAX)); }

void read_lines(const cJSON* text, SceneTransfer& out) {
    if (!cJSON_IsArray(text)) return;
    int line = 0;
    const cJSON* item = nullptr;
    cJSON_ArrayForEach(item, text) {
        if (line >= SCENE_LINE_COUNT) break;
        if (cJSON_IsString(item)) copy_text(out.lines[line], item->valuestring);
        // An entry that is no string still uses up its line, so the lines after it keep their
        // places.
        ++line;
    }
}

// Complete groups of (index, value); an index past the last slot, a group with
// a character that is no hex digit and a trailing part group are passed over.
bool read_values(const cJSON* data, const cJSON* magic, SceneTransfer& out) {
    if (!cJSON_IsString(data)) return true;
    const char* text = data->valuestring;
    const size_t len = std::strlen(text);
    // The sum is tested over the whole text, part group included, before any value is stored.
    if (!number_is(magic, crc_of(text, len))) return false;
    // With 20 characters, groups at 0 and 8 are read and the last four are left.
    for (size_t at = 0; at + GROUP_CHARS <= len; at += GROUP_CHARS) {
        const int index = hex_value(text + at, 4), value = hex_value(text + at + 4, 4);
        // "000A0123" sets entry 10 to 0x0123; if an index comes twice, the later group wins.
        if (index >= 0 && value >= 0 && index < DC_SLOT_COUNT) out.values[index] = uint16_t(value);
    }
    return true;
}

SceneFileResult read_root(const cJSON* root, SceneTransfer& out) {
    const cJSON* code = json_member(root, "code");
    const cJSON* type = json_member(root, "type");
    const cJSON* magic = json_member(root, "magic");
    const cJSON* scenes = json_member(root, "scenes");
    if (!code || !type || !magic || !scenes) return SceneFileResult::BROKEN;
    // Tested before the checksum, so a file of another device is reported as such even when its
    // check is wrong too.
    if (!device_matches(code, type)) return SceneFileResult::WRONG_DEVICE;
    const cJSON* scene = first_scene(scenes);
    if (!root_check_matches(code, type, magic) || !scene) return SceneFileResult::BROKEN;
    const cJSON* name = json_member(scene, "name");
    if (cJSON_IsString(name)) copy_text(out.name, name->valuestring);
    read_lines(json_member(scene, "text"), out);
    if (!read_values(json_member(scene, "data"), json_member(scene, "magic"), out)) return SceneFileResult::BROKEN;
    return SceneFileResult::OK;
}

std::string data_text(const uint16_t* values) {
    std::string data(size_t(DC_SLOT_COUNT) * GROUP_CHARS, '\0');
    // One character more for the terminator snprintf writes, which the copy into data leaves out.
    char group[GROUP_CHARS + 1];
    for (int i = 0; i < DC_SLOT_COUNT; ++i) {
        std::snprintf(group, sizeof group, "%04X%04X", unsigned(i), unsigned(values[i]));
        std::memcpy(&data[size_t(i) * GROUP_CHARS], group, GROUP_CHARS);
    }
    return data;
}

// The caller owns the returned object until it adds it to a parent; the items added here are freed
// along with it.
cJSON* scene_object(const SceneTransfer& scene, int n) {
    cJSON* object = cJSON_CreateObject();
    cJSON_AddNumberToObject(object, "num", n);
    cJSON_AddStringToObject(object, "name", scene.name);
    cJSON* lines = cJSON_AddArrayToObject(object, "text");
    for (const char* line : scene.lines) cJSON_AddItemToArray(lines, cJSON_CreateString(line));
    // The scene is const, so the new check value goes into a copy, and has to be there before the
    // hex text and its sum are made.
    uint16_t values[DC_SLOT_COUNT];
    std::memcpy(values, scene.values, sizeof values);
    values[SCENE_CHECK_INDEX] = scene_check_value(values);
    const std::string data = data_text(values);
    cJSON_AddStringToObject(object, "data", data.c_str());
    cJSON_AddNumberToObject(object, "magic", crc_of(data.data(), data.size()));
    return object;
}

}  // namespace

uint16_t scene_check_value(const uint16_t* values) {
    // Stops short of the check entry itself, so storing the result does not change what it was
    // computed from.
    uint8_t bytes[2 * SCENE_CHECK_INDEX];
    for (int i = 0; i < SCENE_CHECK_INDEX; ++i) {
        bytes[2 * i] = uint8_t(values[i]);
        bytes[2 * i + 1] = uint8_t(values[i] >> 8);
    }
    return link_crc16(bytes, sizeof bytes);
}

void scene_set_check(SceneTransfer& scene) { scene.values[SCENE_CHECK_INDEX] = scene_check_value(scene.values); }

std::string scene_file_build(const SceneTransfer& scene, int n) {
    const JsonDoc root(cJSON_CreateObject());
    char code[8], type[8];
    std::snprintf(code, sizeof code, "0x%04X", unsigned(PRODUCT_CODE));
    std::snprintf(type, sizeof type, "0x%02X", unsigned(PRODUCT_MODEL));
    // Same joining as in root_check_matches; "0x" with four digits and "0x" with two make 10
    // characters, within CODE_TYPE_MAX.
    const std::string joined = std::string(code) + type;
    cJSON_AddStringToObject(root.get(), "code", code);
    cJSON_AddStringToObject(root.get(), "type", type);
    cJSON_AddNumberToObject(root.get(), "magic", crc_of(joined.data(), joined.size()));
    cJSON* scenes = cJSON_AddArrayToObject(root.get(), "scenes");
    cJSON_AddItemToArray(scenes, scene_object(scene, n));
    return json_print(root.get());
}

SceneFileResult scene_file_parse(const char* text, size_t len, SceneTransfer& into) {
    const JsonDoc root = json_parse(std::string_view(text, len));
    if (!root) return SceneFileResult::NOT_JSON;
    // Scratch scene on the heap: a parse that fails halfway leaves the caller's scene as it was.
    auto read = std::make_unique<SceneTransfer>();
    const SceneFileResult result = read_root(root.get(), *read);
    if (result != SceneFileResult::OK) return result;
    // Replaces whatever the file held in the check entry, since its groups may have set it to any
    // value.
    scene_set_check(*read);
    // Copied member by member, because assigning the whole struct would overwrite the
    // acknowledgement state in into.
    std::memcpy(into.values, read->values, sizeof into.values);
    std::memcpy(into.lines, read->lines, sizeof into.lines);
    std::memcpy(into.name, read->name, sizeof into.name);
    return SceneFileResult::OK;
}
