// Feeds arbitrary text to the key=value reader and to both text handlers, as the
// payloads of type-57 and type-58 frames reach them, and checks what the reader
// promises.
//
// Input: byte 0 picks the value field size; the rest is the text, handed over
// in a buffer of its own length without a terminating zero.

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "core/text_handlers.h"
#include "core/ui_hooks.h"
#include "fuzz_check.h"
#include "link/text_message.h"

namespace {

constexpr size_t FIELD_MAX = 63;  // longest key or value the reader hands out

// A field as the reader promises it: fits its buffer and the limit, trimmed,
// without line ends. A zero byte inside a line cuts the field short, so the
// trimming shows only in texts without zeros.
void check_field(const char* field, size_t size, bool is_key, bool zeros) {
    const size_t len = strnlen(field, size);
    fuzz_require(len < size && len <= FIELD_MAX, "field not terminated inside its buffer");
    fuzz_require(zeros || len == 0 || (field[0] != ' ' && field[len - 1] != ' '), "field not trimmed");
    fuzz_require(!std::strchr(field, '\n'), "field holds a line feed");
    fuzz_require(is_key ? !std::strchr(field, '=') : !std::strchr(field, '\r'), "field holds its end mark");
}

// Every pair next() gives; find() of a key gives the value of its first pair.
void check_reader(const std::vector<char>& text, size_t value_size) {
    KvReader reader(text.data(), text.size());
    const bool zeros = std::find(text.begin(), text.end(), '\0') != text.end();
    std::vector<std::pair<std::string, std::string>> pairs;
    char key[FIELD_MAX + 1], value[FIELD_MAX + 1];
    while (reader.next(key, sizeof key, value, value_size)) {
        check_field(key, sizeof key, true, zeros);
        check_field(value, value_size, false, zeros);
        // Each pair takes an '=' and all but the last a line feed.
        fuzz_require(pairs.size() + 1 <= (text.size() + 1) / 2, "more pairs than the text can hold");
        pairs.emplace_back(key, value);

        char found[FIELD_MAX + 1];
        fuzz_require(reader.find(key, found, value_size), "find misses a key next returned");
        for (const auto& pair : pairs) {
            if (pair.first != key) continue;
            fuzz_require(pair.second == found, "find gives another value than the key's first pair");
            break;
        }
    }
    char absent[FIELD_MAX + 1] = "x";
    if (!reader.find("", absent, value_size)) fuzz_require(absent[0] == '\0', "find without a match leaves a value");
}

void check_text(const char* text) {
    fuzz_require(text && strnlen(text, FIELD_MAX + 1) <= FIELD_MAX, "a handler passed on an unchecked text");
}

// Hooks that check what the handlers pass on.
void install_hooks() {
    core_ui_hooks = CoreUiHooks{};
    core_ui_hooks.show_device_name = check_text;
    core_ui_hooks.show_firmware = check_text;
    core_ui_hooks.network_value = [](const char* key, const char* value) {
        check_text(key);
        check_text(value);
    };
    core_ui_hooks.toast = [](const char* text, uint16_t colour, int ms) {
        fuzz_require(text && (colour == TOAST_GREEN || colour == TOAST_RED) && ms > 0, "toast without a message");
    };
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    static const bool installed = (install_hooks(), true);
    (void)installed;
    const size_t value_size = data[0] & 0x40 ? size_t(data[0] & 0x3F) + 1 : FIELD_MAX + 1;
    const std::vector<char> text(data + 1, data + size);
    check_reader(text, value_size);
    text_values_handler(text.data(), text.size());
    text_results_handler(text.data(), text.size());
    return 0;
}
