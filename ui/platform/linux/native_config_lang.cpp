/*
 * Replaces or adds the LANG entry in ini text and stores the result. native_config_with_lang
 * copies the lines in order, tracking whether it is inside [app] and whether the entry is already
 * written; native_config_store_lang wraps it in a full read and a full rewrite of the file.
 */
#include "native_config_lang.h"

#include <fstream>
#include <sstream>
#include <vector>

std::string native_config_path = "nativecfg.ini";

namespace {

std::string_view trimmed(std::string_view s) {
    const auto first = s.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    return s.substr(first, s.find_last_not_of(" \t\r") - first + 1);
}

// Setting bit 0x20 folds ASCII letters to lower case: 'L' (0x4C) becomes 'l' (0x6C).
bool same_word(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if ((a[i] | 0x20) != (b[i] | 0x20)) return false;
    return true;
}

// The section a line opens ("" for none), and whether it opens one.
bool section_of(std::string_view line, std::string_view& name) {
    line = trimmed(line);
    if (line.empty() || line.front() != '[') return false;
    const auto close = line.find(']');
    name = close == std::string_view::npos ? std::string_view{} : trimmed(line.substr(1, close - 1));
    return true;
}

// Finding '=' first proves that the trimmed line is not empty, which front() requires.
bool is_lang_line(std::string_view line) {
    line = trimmed(line);
    const auto eq = line.find('=');
    return eq != std::string_view::npos && line.front() != ';' && line.front() != '#' &&
           same_word(trimmed(line.substr(0, eq)), "LANG");
}

// The views point into text, which must outlive them. A final '\n' adds no empty line: "a\nb\n"
// gives two.
std::vector<std::string_view> lines_of(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const auto end = text.find('\n');
        lines.push_back(text.substr(0, end));
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    }
    return lines;
}

}  // namespace

std::string native_config_with_lang(std::string_view ini_text, std::string_view lang) {
    const std::string entry = "LANG=" + std::string(lang);
    std::vector<std::string> out;
    bool in_app = false, done = false;
    for (std::string_view line : lines_of(ini_text)) {
        std::string_view name;
        if (section_of(line, name)) {
            // [app] ends here without a LANG line, so the entry goes in before the new header is
            // copied and still belongs to [app].
            if (in_app && !done) {
                out.push_back(entry);
                done = true;
            }
            in_app = same_word(name, "app");
        } else if (in_app && !done && is_lang_line(line)) {
            out.push_back(entry);
            done = true;
            continue;
        }
        out.emplace_back(line);
    }
    // Reached with the entry unwritten, the text either ended inside [app], which needs just the
    // entry, or had no such section. Empty text with "de" becomes "[app]\nLANG=de\n".
    if (!done && !in_app) out.emplace_back("[app]");
    if (!done) out.push_back(entry);
    std::string text;
    for (const std::string& line : out) text += line + "\n";
    return text;
}

bool native_config_store_lang(const char* path, std::string_view lang) {
    std::ostringstream old;
    old << std::ifstream(path, std::ios::binary).rdbuf();
    const std::string text = native_config_with_lang(old.str(), lang);
    // Opening truncates the file, so the old text has to be read completely before this.
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << text;
    // Flushing here makes a failed write show in the result; a file that did not open gives false
    // too.
    return bool(file.flush());
}
