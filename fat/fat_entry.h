#pragma once
#include <cstddef>
#include <cstdint>

// One directory entry as a listing or a path lookup reports it.

constexpr uint8_t FAT_ATTR_VOLUME = 0x08;
constexpr uint8_t FAT_ATTR_DIRECTORY = 0x10;

constexpr size_t FAT_NAME_SIZE = 256 * 3;   // a long name of 255 UTF-16 units in UTF-8, and its terminator
constexpr size_t FAT_SHORT_NAME_SIZE = 13;  // "NAME.EXT" and its terminator

struct FatEntry {
    char name[FAT_NAME_SIZE] = {};  // the long name in UTF-8, else the 8.3 name; "" past the end of a listing
    char short_name[FAT_SHORT_NAME_SIZE] = {};
    uint8_t attributes = 0;
    uint32_t size = 0;
    uint32_t first_cluster = 0;  // 0 for an empty file and for the root directory
};

inline bool fat_entry_is_directory(const FatEntry& entry) { return (entry.attributes & FAT_ATTR_DIRECTORY) != 0; }
