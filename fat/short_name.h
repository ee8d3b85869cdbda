#pragma once
#include <cstdint>

#include "fat/fat_entry.h"

// The 8.3 name of a raw 32-byte directory entry.

// "NAME.EXT" without padding, lower case where the entry's case flags ask for
// it; bytes outside printable ASCII become '?'. False for a blank name.
bool short_name_format(const uint8_t entry[32], char out[FAT_SHORT_NAME_SIZE]);

// The checksum that the long-name entries of this short entry carry.
uint8_t short_name_checksum(const uint8_t entry[32]);
