/*
 * Turns the 11 raw name bytes of a directory entry into text and computes their checksum. The
 * checksum uses the stored bytes, so padding counts and the case flags do not.
 */
#include "fat/short_name.h"

namespace {

constexpr uint8_t LOWER_BASE = 0x08;
constexpr uint8_t LOWER_EXTENSION = 0x10;

// Appends bytes [from, to) of the entry without the trailing blanks.
int append_part(const uint8_t* entry, int from, int to, bool lower, char* out, int at) {
    while (to > from && entry[to - 1] == ' ') --to;
    for (int i = from; i < to; ++i) {
        uint8_t c = (i == 0 && entry[0] == 0x05) ? 0xE5 : entry[i];
        if (c < 0x20 || c > 0x7E) c = '?';
        if (lower && c >= 'A' && c <= 'Z') c = uint8_t(c + ('a' - 'A'));
        out[at++] = char(c);
    }
    return at;
}

}  // namespace

bool short_name_format(const uint8_t entry[32], char out[FAT_SHORT_NAME_SIZE]) {
    if (entry[0] == ' ') return false;
    uint8_t flags = entry[12];
    int at = append_part(entry, 0, 8, (flags & LOWER_BASE) != 0, out, 0);
    int base_end = at;
    // Written before it is known whether an extension follows.
    out[at++] = '.';
    at = append_part(entry, 8, 11, (flags & LOWER_EXTENSION) != 0, out, at);
    // Nothing came after the dot, so it is dropped: for README, at goes from 7 back to 6.
    if (at == base_end + 1) at = base_end;
    out[at] = '\0';
    return true;
}

uint8_t short_name_checksum(const uint8_t entry[32]) {
    uint8_t sum = 0;
    // Rotates the sum right by one bit, then adds the byte modulo 256: 0x01 becomes 0x80, and
    // adding 0x41 gives 0xC1.
    for (int i = 0; i < 11; ++i) sum = uint8_t(((sum & 1) << 7) + (sum >> 1) + entry[i]);
    return sum;
}
