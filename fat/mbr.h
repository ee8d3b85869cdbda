#pragma once
#include <cstdint>

// A partition entry of a master boot record, in sectors.
struct MbrPartition {
    uint32_t start = 0;
    uint32_t count = 0;
};

// The first FAT12 or FAT16 partition (types 0x01, 0x04, 0x06, 0x0E) of a
// master boot record; false without the 0x55AA signature or such an entry.
bool mbr_fat_partition(const uint8_t sector[512], MbrPartition& out);
