/*
 * Encodes a name for a listing frame. Pure ASCII is copied and cut; anything else is decoded one
 * code point at a time and written as UTF-16 until the next character would not fit.
 */
#include "sim/sim_media_name.h"

#include <algorithm>

namespace {

constexpr uint32_t REPLACEMENT = 0xFFFD;

bool is_ascii(const std::string& name) {
    for (const char c : name)
        if (static_cast<unsigned char>(c) >= 0x80) return false;
    return true;
}

bool continuation(const std::string& s, size_t at) {
    return at < s.size() && (static_cast<unsigned char>(s[at]) & 0xC0) == 0x80;
}

// Continuation bytes after a lead byte, or -1 when the byte cannot lead.
int extra_bytes(unsigned char lead) {
    if (lead < 0x80) return 0;
    if (lead >= 0xC2 && lead <= 0xDF) return 1;
    if (lead >= 0xE0 && lead <= 0xEF) return 2;
    // 0xC0, 0xC1 and bytes above 0xF4 never begin valid UTF-8, so they fall through to -1.
    if (lead >= 0xF0 && lead <= 0xF4) return 3;
    return -1;
}

// One code point from pos on; pos moves past it, or by one byte past a bad sequence.
uint32_t next_code_point(const std::string& s, size_t& pos) {
    static constexpr uint32_t lead_bits[] = {0x7F, 0x1F, 0x0F, 0x07};
    static constexpr uint32_t smallest[] = {0, 0x80, 0x800, 0x10000};
    // pos moves one byte at once, so after each early return decoding resumes at the byte behind
    // the bad lead.
    const size_t start = pos++;
    const unsigned char lead = static_cast<unsigned char>(s[start]);
    const int extra = extra_bytes(lead);
    if (extra < 0) return REPLACEMENT;
    uint32_t cp = lead & lead_bits[extra];
    for (int i = 1; i <= extra; ++i) {
        if (!continuation(s, start + i)) return REPLACEMENT;
        cp = cp << 6 | (static_cast<unsigned char>(s[start + i]) & 0x3F);
    }
    // Refuses overlong forms, values past Unicode and surrogates: E0 80 AF would decode to 0x2F,
    // below the 0x800 needed for three bytes.
    if (cp < smallest[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return REPLACEMENT;
    pos = start + 1 + extra;
    return cp;
}

void put_unit(std::vector<uint8_t>& out, uint32_t unit) {
    out.push_back(static_cast<uint8_t>(unit));
    out.push_back(static_cast<uint8_t>(unit >> 8));
}

std::vector<uint8_t> utf16_units(const std::string& name, size_t max_bytes) {
    std::vector<uint8_t> out;
    // Would wrap for max_bytes below 2.
    const size_t room = max_bytes - 2;  // keeps the terminator's place
    size_t pos = 0;
    while (pos < name.size()) {
        const uint32_t cp = next_code_point(name, pos);
        // Checks the whole character, so a surrogate pair is never split.
        if (out.size() + (cp > 0xFFFF ? 4 : 2) > room) break;
        if (cp > 0xFFFF) {
            // U+1F600 leaves 0xF600 after the subtraction, giving the units D83D and DE00.
            put_unit(out, 0xD800 + ((cp - 0x10000) >> 10));
            put_unit(out, 0xDC00 + ((cp - 0x10000) & 0x3FF));
        } else {
            put_unit(out, cp);
        }
    }
    put_unit(out, 0);
    return out;
}

}  // namespace

SimMediaName sim_media_name_field(const std::string& name, size_t max_bytes) {
    SimMediaName field;
    if (is_ascii(name)) {
        field.bytes.assign(name.data(), name.data() + std::min(name.size(), max_bytes));
    } else {
        field.utf16 = true;
        field.bytes = utf16_units(name, max_bytes);
    }
    return field;
}
