#pragma once

// Bytes of the NUL-terminated text that fit in max without splitting a UTF-8
// sequence: all of it when shorter, else cut back to a character start.
int utf8_prefix(const char* text, int max);
