#pragma once
#include <cstddef>
#include <cstdint>

// Hides password values in a copy of link traffic before it is printed: the
// value after "PWD" (spaces allowed before '=') up to '\n', '\r' or the end of
// the text becomes '*' bytes. This also covers NEWPWD. Where the bytes are
// whole frames, a text ends before the frame's CRC.
void secret_mask(uint8_t* bytes, size_t n);
