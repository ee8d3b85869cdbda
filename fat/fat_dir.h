#pragma once

#include "fat/dir_cursor.h"
#include "fat/fat_entry.h"
#include "fat/fat_volume.h"

// Directory listing. "." and ".." are left out; the listing ends with ok and
// an empty name.

struct FatDir {
    FatVolume* volume = nullptr;  // null while closed
    uint32_t mount_id = 0;
    DirCursor cursor;
};

// no_path when the path names a file or nothing.
FatResult fat_opendir(FatDir& dir, FatVolume& volume, const char* path);
FatResult fat_readdir(FatDir& dir, FatEntry& out);
void fat_closedir(FatDir& dir);
