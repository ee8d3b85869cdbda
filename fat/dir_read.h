#pragma once

#include "fat/dir_cursor.h"
#include "fat/fat_entry.h"

// The next file or directory of a directory, with its long name when it has a
// valid one: deleted entries, volume labels and blank names are passed over.
// "." and ".." are reported like any other entry. Ok with end set past the last.
FatResult dir_read_entry(FatVolume& volume, DirCursor& cursor, FatEntry& out, bool& end);
