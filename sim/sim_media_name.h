#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// The name field of a listing frame. An ASCII name travels as its bytes; any
// other name as UTF-16 units, low byte first, ended by a zero unit. Names on
// the disk are taken as UTF-8; a byte that does not decode becomes U+FFFD.
// Long names are cut at a character boundary to at most max_bytes (at least 2).
struct SimMediaName {
    std::vector<uint8_t> bytes;
    bool utf16 = false;
};

SimMediaName sim_media_name_field(const std::string& name, size_t max_bytes);
