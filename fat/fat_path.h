#pragma once

#include "fat/fat_entry.h"
#include "fat/fat_volume.h"

// Finds the entry a path names. The path may start with the volume's drive
// ("0:"); elements are separated by '/' or '\' and matched against the long
// and the short names without regard to ASCII case, so "res/common/x.png"
// finds RES/COMMON/X.PNG. An empty path, or only separators, is the root
// directory (a directory entry with first cluster 0). not_ready on a volume
// that is not mounted.
FatResult fat_path_find(FatVolume& volume, const char* path, FatEntry& out);
