/*
 * Turns a Show into JSON text and back. show_file_build writes identification, contents and a
 * checksum; show_file_parse reads them into a scratch Show, where parse_root checks identification
 * first and parse_contents then checks each field. Both sides call show_checksum on the decoded
 * Show, not on the text, so the spacing or member order of the JSON does not matter to it. The
 * caller's Show is written only after every check has passed.
 */
#include "show_file.h"

#include <zlib.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "json_text.h"
#include "link/product.h"

namespace {

constexpr const char* FORMAT = "KELVORA show";
constexpr int HEX_DIGITS = 4;  // one slot value
// For 3413 slots this is 13652 characters, the one length parse_values accepts.
constexpr size_t VALUES_HEX_LEN = size_t(DC_SLOT_COUNT) * HEX_DIGITS;

std::string hex_text(unsigned value, int digits) {
    static const char HEX[] = "0123456789ABCDEF";
    std::string text(digits, '0');
    // Filled from the right with the lowest four bits each time: 0x2B in four digits gives "002B".
    // Bits beyond the requested digits are dropped.
    for (int i = digits - 1; i >= 0; --i, value >>= 4) text[i] = HEX[value & 15];
    return text;
}

std::string code_text() { return "0x" + hex_text(PRODUCT_CODE, 4); }
std::string model_text() { return "0x" + hex_text(PRODUCT_MODEL, 2); }

// ---- checksum over the decoded contents ----

void crc_bytes(uLong& crc, const void* bytes, size_t n) {
    crc = crc32(crc, static_cast<const Bytef*>(bytes), static_cast<uInt>(n));
}

void crc_values(uLong& crc, const uint16_t* values) {
    uint8_t bytes[DC_SLOT_COUNT * 2];
    for (int i = 0; i < DC_SLOT_COUNT; ++i) {
        // The low byte goes first whatever the host's byte order, so 0x1234 counts as 34 12.
        // Another order would make the checksums of existing files fail.
        bytes[2 * i] = uint8_t(values[i]);
        bytes[2 * i + 1] = uint8_t(values[i] >> 8);
    }
    crc_bytes(crc, bytes, sizeof bytes);
}

// A name counts as its length and its bytes, whatever follows its terminator.
void crc_name(uLong& crc, const char* name) {
    // The length in front keeps neighbouring names apart: "ab", "c" counts as 2 a b 1 c, while
    // "a", "bc" counts as 1 a 2 b c.
    const uint8_t len = uint8_t(dc_name_len(name));
    crc_bytes(crc, &len, 1);
    crc_bytes(crc, name, len);
}

// ---- building ----

cJSON* hex_values(const uint16_t* values) {
    std::string text;
    text.reserve(VALUES_HEX_LEN);
    for (int i = 0; i < DC_SLOT_COUNT; ++i) text += hex_text(values[i], HEX_DIGITS);
    return cJSON_CreateString(text.c_str());
}

template <size_t N>
cJSON* name_array(const char (*names)[DC_NAME_SIZE]) {
    // The array belongs to the caller until it is added to a parent. cJSON copies each string, so
    // the local name buffer can be reused.
    cJSON* array = cJSON_CreateArray();
    for (size_t i = 0; i < N; ++i) {
        char name[DC_NAME_SIZE];
        dc_copy_name(name, names[i], DC_NAME_SIZE);
        cJSON_AddItemToArray(array, cJSON_CreateString(name));
    }
    return array;
}

cJSON* scene_object(const ShowScene& scene) {
    cJSON* object = cJSON_CreateObject();
    char name[DC_NAME_SIZE];
    dc_copy_name(name, scene.name, DC_NAME_SIZE);
    cJSON_AddStringToObject(object, "name", name);
    cJSON_AddItemToObject(object, "text", name_array<SCENE_LINE_COUNT>(scene.lines));
    cJSON_AddItemToObject(object, "data", hex_values(scene.values));
    return object;
}

// ---- parsing: every field is checked into a scratch copy first ----


bool string_is(const cJSON* item, const std::string& text) {
    return cJSON_IsString(item) && item->valuestring && text == item->valuestring;
}

// An integer number in first..last.
bool integer_in(const cJSON* item, double first, double last, double* out) {
    if (!cJSON_IsNumber(item)) return false;
    const double v = item->valuedouble;
    // Fractions fail the floor test, as 1.5 becomes 1. The range is checked here because
    // converting a double that is out of range to an integer is undefined.
    if (!std::isfinite(v) || v < first || v > last || std::floor(v) != v) return false;
    *out = v;
    return true;
}

bool parse_values(const cJSON* item, uint16_t* values) {
    // The exact length is checked before the loop, so each group of four digits lies inside the
    // string.
    if (!cJSON_IsString(item) || !item->valuestring || std::strlen(item->valuestring) != VALUES_HEX_LEN) return false;
    const char* text = item->valuestring;
    for (int i = 0; i < DC_SLOT_COUNT; ++i) {
        const int v = hex_value(text + i * HEX_DIGITS, HEX_DIGITS);
        if (v < 0) return false;
        values[i] = uint16_t(v);
    }
    return true;
}

bool parse_name(const cJSON* item, char* name) {
    if (!cJSON_IsString(item) || !item->valuestring) return false;
    const size_t len = std::strlen(item->valuestring);
    // A name that is too long is refused, not cut. The bytes behind a shorter one become zero,
    // whatever the buffer held before.
    if (len > size_t(DC_NAME_MAX)) return false;
    std::memset(name, 0, DC_NAME_SIZE);
    std::memcpy(name, item->valuestring, len);
    return true;
}

template <size_t N>
bool parse_names(const cJSON* array, char (*names)[DC_NAME_SIZE]) {
    if (!cJSON_IsArray(array) || cJSON_GetArraySize(array) != int(N)) return false;
    for (size_t i = 0; i < N; ++i)
        if (!parse_name(cJSON_GetArrayItem(array, int(i)), names[i])) return false;
    return true;
}

bool parse_scene(const cJSON* object, ShowScene& scene) {
    return cJSON_IsObject(object) && parse_name(json_member(object, "name"), scene.name) &&
           parse_names<SCENE_LINE_COUNT>(json_member(object, "text"), scene.lines) &&
           parse_values(json_member(object, "data"), scene.values);
}

// "scenes" is left out of a show saved without a device; otherwise it holds all 16.
bool parse_scenes(const cJSON* array, Show& show) {
    // Set before the checksum is compared, because show_checksum reads it to decide whether the
    // scenes count.
    show.has_scenes = array != nullptr;
    if (!array) return true;
    if (!cJSON_IsArray(array) || cJSON_GetArraySize(array) != DC_SCENE_COUNT) return false;
    for (int n = 0; n < DC_SCENE_COUNT; ++n)
        if (!parse_scene(cJSON_GetArrayItem(array, n), show.scenes[n])) return false;
    return true;
}

bool parse_contents(const cJSON* root, Show& show) {
    double checksum = 0;
    // The order matters: the checksum comes last since it is computed over the fields the earlier
    // terms have just filled in.
    return parse_values(json_member(root, "slots"), show.values) &&
           parse_names<DC_NAME_COUNT>(json_member(root, "channel_names"), show.channel_names) &&
           parse_names<DC_SCENE_COUNT>(json_member(root, "scene_names"), show.scene_names) &&
           parse_scenes(json_member(root, "scenes"), show) && integer_in(json_member(root, "checksum"), 0, 0xFFFFFFFF, &checksum) &&
           uint32_t(checksum) == show_checksum(show);
}

ShowError parse_root(const cJSON* root, Show& show) {
    // The first failing check decides the message, so format and version come before the contents.
    // A file of version 2 with an unfamiliar layout is reported as newer, not as damaged.
    if (!cJSON_IsObject(root) || !string_is(json_member(root, "format"), FORMAT)) return ShowError::not_a_show;
    double version = 0;
    if (!integer_in(json_member(root, "version"), 1, 1e9, &version)) return ShowError::damaged;
    if (version > SHOW_FILE_VERSION) return ShowError::newer_version;
    if (!string_is(json_member(root, "code"), code_text()) || !string_is(json_member(root, "type"), model_text()))
        return ShowError::wrong_device;
    return parse_contents(root, show) ? ShowError::none : ShowError::damaged;
}

}  // namespace

// The empty parentheses of make_unique value-initialize the Show, which zeroes its arrays; plain
// default initialization would leave them indeterminate.
std::unique_ptr<Show> show_new() { return std::make_unique<Show>(); }

const char* show_error_text(ShowError error) {
    switch (error) {
        case ShowError::none: return "";
        case ShowError::damaged: return "SHOW FILE DAMAGED!";
        case ShowError::not_a_show: return "NOT A SHOW FILE!";
        case ShowError::newer_version: return "SHOW FILE FROM A NEWER VERSION!";
        case ShowError::wrong_device: return "WRONG DEVICE CODE!";
    }
    return "";
}

uint32_t show_checksum(const Show& show) {
    uLong crc = crc32(0L, Z_NULL, 0);
    // The order of the contents is part of the format. Within a scene it is values, lines, name,
    // unlike the name, text, data order of the JSON.
    crc_values(crc, show.values);
    for (const auto& name : show.channel_names) crc_name(crc, name);
    for (const auto& name : show.scene_names) crc_name(crc, name);
    // The flag itself is counted, so deleting "scenes" from a file changes the checksum.
    const uint8_t scenes = show.has_scenes;
    crc_bytes(crc, &scenes, 1);
    for (int n = 0; show.has_scenes && n < DC_SCENE_COUNT; ++n) {
        crc_values(crc, show.scenes[n].values);
        for (const auto& line : show.scenes[n].lines) crc_name(crc, line);
        crc_name(crc, show.scenes[n].name);
    }
    return uint32_t(crc);
}

std::string show_file_build(const Show& show) {
    JsonDoc root(cJSON_CreateObject());
    cJSON_AddStringToObject(root.get(), "format", FORMAT);
    cJSON_AddNumberToObject(root.get(), "version", SHOW_FILE_VERSION);
    cJSON_AddStringToObject(root.get(), "code", code_text().c_str());
    cJSON_AddStringToObject(root.get(), "type", model_text().c_str());
    // Adding an item hands it to root, and JsonDoc releases the whole tree on return.
    cJSON_AddItemToObject(root.get(), "slots", hex_values(show.values));
    cJSON_AddItemToObject(root.get(), "channel_names", name_array<DC_NAME_COUNT>(show.channel_names));
    cJSON_AddItemToObject(root.get(), "scene_names", name_array<DC_SCENE_COUNT>(show.scene_names));
    if (show.has_scenes) {
        cJSON* scenes = cJSON_AddArrayToObject(root.get(), "scenes");
        for (const ShowScene& scene : show.scenes) cJSON_AddItemToArray(scenes, scene_object(scene));
    }
    cJSON_AddNumberToObject(root.get(), "checksum", show_checksum(show));
    return json_print(root.get());
}

ShowError show_file_parse(std::string_view text, Show& out) {
    const JsonDoc root = json_parse(text);
    if (!root) return ShowError::damaged;
    // Parsing may fail halfway with some fields already filled, so it works on a heap copy and out
    // keeps its old contents on an error.
    auto scratch = show_new();
    const ShowError error = parse_root(root.get(), *scratch);
    if (error == ShowError::none) out = *scratch;
    return error;
}
