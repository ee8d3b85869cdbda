/*
 * Reads settings in two stages: app_section gathers the [app] keys into a map, then
 * native_config_parse looks each one up by its lower-case name and converts it. The file reader
 * only passes its bytes on, so a file that cannot be opened parses as empty text and yields the
 * defaults.
 */
#include "native_config.h"

#include <charconv>
#include <fstream>
#include <map>
#include <sstream>

namespace {

// Lines are split at '\n' alone, so '\r' is in the set to make CRLF files read the same.
std::string_view trimmed(std::string_view s) {
    const auto first = s.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    const auto last = s.find_last_not_of(" \t\r");
    return s.substr(first, last - first + 1);
}

std::string lower(std::string_view s) {
    std::string out(s);
    for (char& c : out) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return out;
}

// Strips one matching pair only; the size test keeps a lone quote from counting as both ends.
std::string_view unquoted(std::string_view s) {
    if (s.size() >= 2 && (s.front() == '"' || s.front() == '\'') && s.back() == s.front()) {
        return s.substr(1, s.size() - 2);
    }
    return s;
}

// Keys of [app] in lower case with their values.
std::map<std::string, std::string> app_section(std::string_view text) {
    // A UTF-8 byte order mark would otherwise stick to the first line and hide an [app] header
    // there.
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    std::map<std::string, std::string> values;
    bool in_app = false;
    while (!text.empty()) {
        const auto end = text.find('\n');
        const std::string_view line = trimmed(text.substr(0, end));
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        if (line.empty() || line.front() == ';' || line.front() == '#') continue;
        if (line.front() == '[') {
            const auto close = line.find(']');
            // A header without ']' still ends the current section.
            in_app = close != std::string_view::npos && lower(trimmed(line.substr(1, close - 1))) == "app";
            continue;
        }
        const auto eq = line.find('=');
        if (!in_app || eq == std::string_view::npos) continue;
        // try_emplace leaves an existing key alone, so the first occurrence wins even when its
        // value is empty.
        values.try_emplace(lower(trimmed(line.substr(0, eq))), unquoted(trimmed(line.substr(eq + 1))));
    }
    return values;
}

int link_type_of(const std::string& name) {
    const std::string n = lower(name);
    if (n == "tcp") return LINK_TCP;
    if (n == "serial") return LINK_SERIAL;
    return LINK_UDP;
}

int speed_of(const std::string& text) {
    int speed = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), speed);
    // The whole text must be a number: "9600x" stops at 'x' and gives 0, as do empty, negative and
    // overflowing values.
    return error == std::errc{} && end == text.data() + text.size() && speed > 0 ? speed : 0;
}

}  // namespace

NativeConfig native_config_parse(std::string_view ini_text) {
    // Not const because operator[] adds an empty string for a missing key, which the conversions
    // below turn into the defaults.
    auto values = app_section(ini_text);
    NativeConfig config;
    config.debug = values["debug"] == "yes";
    if (!values["lang"].empty()) config.lang = values["lang"];
    config.link_type = link_type_of(values["link"]);
    config.serial_port = values["serial_port"];
    config.serial_speed = speed_of(values["serial_speed"]);
    config.discover = values["discover"];
    config.connect = values["connect"];
    return config;
}

NativeConfig native_config_read(const char* path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return native_config_parse(text.str());
}
