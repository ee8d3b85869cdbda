#pragma once
#include <cstdint>

#include "fat/fat_volume.h"

// Reading a file. Opening checks the whole cluster chain: one that loops,
// leaves the volume or ends before the file's size is corrupt. Reads follow
// the chain as the position moves and check every step again, since the disk
// is writable underneath.

struct FatFile {
    FatVolume* volume = nullptr;  // null while closed
    uint32_t mount_id = 0;
    uint32_t first_cluster = 0;
    uint32_t size = 0;
    uint32_t position = 0;
    uint32_t cluster = 0;        // a cluster of the chain, 0 before the first is reached
    uint32_t cluster_index = 0;  // its place in the chain
};

// no_file when the path names a directory or nothing.
FatResult fat_open(FatFile& file, FatVolume& volume, const char* path);
// Reads up to count bytes from the position; *done = bytes read, fewer at the end of the file.
FatResult fat_read(FatFile& file, void* buffer, uint32_t count, uint32_t* done);
// Moves to offset from the start; past the end means the end.
FatResult fat_seek(FatFile& file, uint32_t offset);
uint32_t fat_tell(const FatFile& file);
uint32_t fat_size(const FatFile& file);
void fat_close(FatFile& file);
