/*
 * Rebuilds a long name from directory entries and writes it as UTF-8. Entries go to long_name_take
 * in directory order, then long_name_finish gets the short entry that follows. Between calls,
 * active tells whether the sequence is still intact and expected which part must come next.
 */
#include "fat/long_name.h"

#include <cstring>

#include "fat/le_bytes.h"
#include "fat/short_name.h"

namespace {

constexpr uint8_t LAST_PART = 0x40;
// Byte offsets of the 13 UTF-16 units; the gaps hold other fields, among them the checksum at 13.
constexpr int UNIT_OFFSETS[LONG_NAME_UNITS_PER_PART] = {1, 3, 5, 7, 9, 14, 16, 18, 20, 22, 24, 28, 30};

// The limit of 0x80 matters: strchr converts to char, so 0x12A would otherwise match the asterisk,
// 0x2A.
bool forbidden(uint32_t c) { return c < 0x20 || (c < 0x80 && std::strchr("\"*/:<>?\\|", int(c)) != nullptr); }

// Appends a code point as UTF-8; false when it does not fit (with the terminator).
bool put_utf8(uint32_t c, char* out, size_t size, size_t& at) {
    char bytes[4];
    size_t n = 0;
    if (c < 0x80) {
        bytes[n++] = char(c);
    } else if (c < 0x800) {
        // For example, 0xE9 becomes 0xC3 0xA9.
        bytes[n++] = char(0xC0 | c >> 6);
        bytes[n++] = char(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        bytes[n++] = char(0xE0 | c >> 12);
        bytes[n++] = char(0x80 | (c >> 6 & 0x3F));
        bytes[n++] = char(0x80 | (c & 0x3F));
    } else {
        bytes[n++] = char(0xF0 | c >> 18);
        bytes[n++] = char(0x80 | (c >> 12 & 0x3F));
        bytes[n++] = char(0x80 | (c >> 6 & 0x3F));
        bytes[n++] = char(0x80 | (c & 0x3F));
    }
    // Equality fails too, which keeps one byte free for the terminator.
    if (at + n >= size) return false;
    std::memcpy(out + at, bytes, n);
    at += n;
    return true;
}

// The next code point of the UTF-16 units from i; 0 at the end, 0xFFFD for a
// lone surrogate.
uint32_t next_code_point(const uint16_t* units, int count, int& i) {
    if (i >= count || units[i] == 0) return 0;
    uint32_t c = units[i++];
    if (c >= 0xDC00 && c <= 0xDFFF) return 0xFFFD;
    if (c < 0xD800 || c > 0xDBFF) return c;
    // The unit after a lone high surrogate is not consumed, so it is decoded by itself next.
    if (i >= count || units[i] < 0xDC00 || units[i] > 0xDFFF) return 0xFFFD;
    // For example, 0xD83D 0xDE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600.
    return 0x10000 + ((c - 0xD800) << 10) + (units[i++] - 0xDC00);
}

}  // namespace

void long_name_reset(LongName& name) { name.active = false; }

void long_name_take(LongName& name, const uint8_t entry[32]) {
    uint8_t part = entry[0] & 0x1F;
    // The mask lets through up to 31, so the range check is what keeps the writes inside units:
    // part 20 fills 247 to 259.
    bool well_formed = entry[12] == 0 && le16(entry + 26) == 0 && part >= 1 && part <= LONG_NAME_MAX_PARTS;
    if (!well_formed) {
        name.active = false;
        return;
    }
    // A last part starts a new sequence and replaces whatever was gathered before.
    if (entry[0] & LAST_PART) {
        name.active = true;
        name.parts = part;
        name.checksum = entry[13];
    } else if (!name.active || part != name.expected || entry[13] != name.checksum) {
        name.active = false;
        return;
    }
    uint16_t* units = name.units + (part - 1) * LONG_NAME_UNITS_PER_PART;
    for (int k = 0; k < LONG_NAME_UNITS_PER_PART; ++k) units[k] = le16(entry + UNIT_OFFSETS[k]);
    name.expected = uint8_t(part - 1);
}

bool long_name_finish(const LongName& name, const uint8_t short_entry[32], char* out, size_t size) {
    if (!name.active || name.expected != 0 || name.checksum != short_name_checksum(short_entry)) return false;
    int count = name.parts * LONG_NAME_UNITS_PER_PART;
    size_t at = 0;
    int i = 0;
    // A name that fills its parts has no zero unit, so count ends it. On failure out may hold an
    // unterminated beginning.
    for (uint32_t c = next_code_point(name.units, count, i); c != 0; c = next_code_point(name.units, count, i))
        if (forbidden(c) || !put_utf8(c, out, size, at)) return false;
    if (at == 0) return false;
    out[at] = '\0';
    return true;
}
