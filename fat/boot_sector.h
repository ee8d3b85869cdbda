#pragma once
#include <cstdint>

// The layout of a FAT12 or FAT16 volume, in sectors from its boot sector.

enum class FatType : uint8_t { fat12, fat16 };

struct FatGeometry {
    FatType type = FatType::fat12;
    uint32_t total_sectors = 0;
    uint32_t sectors_per_cluster = 0;
    uint32_t fat_start = 0;  // the first FAT
    uint32_t fat_sectors = 0;
    uint32_t root_start = 0;
    uint32_t root_entries = 0;
    uint32_t data_start = 0;     // cluster 2
    uint32_t cluster_count = 0;  // clusters 2 .. cluster_count + 1
};

// True when the sector starts like a FAT boot sector (a jump and the 0x55AA
// signature); a master boot record does not.
bool boot_sector_looks_like_fat(const uint8_t sector[512]);

// Reads and checks the BIOS parameter block: 512-byte sectors, a power-of-two
// cluster size, one or two FATs large enough for every cluster, a root
// directory of whole sectors, every region inside max_sectors. False for
// anything else, FAT32 included.
bool boot_sector_parse(const uint8_t sector[512], uint32_t max_sectors, FatGeometry& out);
