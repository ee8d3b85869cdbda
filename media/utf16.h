#pragma once
#include <cstddef>
#include <cstdint>

// Converts UTF-16 units, low byte first, up to a zero unit or the end of the
// bytes, to UTF-8. A surrogate pair becomes one 4-byte character, an unpaired
// surrogate U+FFFD. Writes at most max bytes and a terminating zero (out holds
// max + 1), stopping before a character that would not fit. Returns the length.
size_t utf16le_to_utf8(const uint8_t* in, size_t in_len, char* out, size_t max);
