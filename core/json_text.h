#pragma once
#include <cjson/cJSON.h>

#include <memory>
#include <string>
#include <string_view>

// What the file formats share over cJSON: an owned tree, parsing a text of
// a given length, exact-key members, the printed text, and hex digits.

struct JsonFree {
    void operator()(cJSON* json) const { cJSON_Delete(json); }
};
using JsonDoc = std::unique_ptr<cJSON, JsonFree>;

// Null when the text is no JSON (cJSON reads a terminated copy).
JsonDoc json_parse(std::string_view text);
// The member of exactly this key (case counts), or null.
const cJSON* json_member(const cJSON* object, const char* key);
// The tree as unformatted text; empty when cJSON cannot print it.
std::string json_print(const cJSON* root);

// The value of one hex digit of either case, or -1.
int hex_digit(char c);
// `digits` hex digits from p as one number, or -1 when one is no hex digit.
int hex_value(const char* p, int digits);
