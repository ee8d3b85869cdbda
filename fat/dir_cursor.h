#pragma once
#include <cstdint>

#include "fat/fat_volume.h"

// A position among the raw 32-byte entries of a directory: the fixed root
// region, or a cluster chain. A chain directory ends at its last cluster or
// after 65536 entries; a chain that loops or leaves the volume is corrupt.

constexpr uint32_t DIR_ENTRY_SIZE = 32;

struct DirCursor {
    uint32_t start_cluster = 0;  // 0: the root directory
    uint32_t cluster = 0;        // the cluster holding entry `index`
    uint32_t index = 0;          // the next entry
    bool finished = false;
};

// Starts at the first entry of the directory at start_cluster (0: the root),
// after checking its whole chain.
FatResult dir_cursor_open(FatVolume& volume, DirCursor& cursor, uint32_t start_cluster);
// Copies the next raw entry; ok with end set when there is none.
FatResult dir_cursor_next(FatVolume& volume, DirCursor& cursor, uint8_t entry[DIR_ENTRY_SIZE], bool& end);
