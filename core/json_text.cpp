/*
 * Wraps cJSON so that trees and printed texts are freed without the caller's help, and reads
 * fixed-length hex numbers.
 */
#include "json_text.h"

JsonDoc json_parse(std::string_view text) {
    const std::string terminated(text);
    return JsonDoc(cJSON_ParseWithLength(terminated.c_str(), terminated.size()));
}

const cJSON* json_member(const cJSON* object, const char* key) {
    return cJSON_GetObjectItemCaseSensitive(object, key);
}

std::string json_print(const cJSON* root) {
    char* printed = cJSON_PrintUnformatted(root);
    std::string text = printed ? printed : "";
    cJSON_free(printed);
    return text;
}

int hex_digit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

int hex_value(const char* p, int digits) {
    int v = 0;
    for (int i = 0; i < digits; ++i) {
        const int d = hex_digit(p[i]);
        if (d < 0) return -1;
        // Shifts in four bits per digit: "1F" gives 1, then 16 + 15 = 31. Seven digits are the
        // most that surely fit a positive int.
        v = v << 4 | d;
    }
    return v;
}
