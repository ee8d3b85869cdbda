/*
 * Counts bytes up to the limit, then steps back off UTF-8 continuation bytes.
 */
#include "link/utf8_prefix.h"

int utf8_prefix(const char* text, int max) {
    int n = 0;
    while (n < max && text[n]) ++n;
    if (n == max) {
        while (n > 0 && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80) --n;
    }
    return n;
}
