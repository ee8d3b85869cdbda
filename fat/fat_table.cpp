/*
 * Reads cluster links from the first FAT through the volume's one-sector window. A link is put
 * together from two bytes, then sorted into end of chain, a valid next cluster or corruption.
 * Counting a chain repeats that step under a limit, so a loop cannot run forever.
 */
#include "fat/fat_table.h"

namespace {

FatResult fat_byte(FatVolume& volume, uint32_t offset, uint8_t& byte) {
    uint32_t sector = volume.geometry.fat_start + offset / RAM_DISK_SECTOR_SIZE;
    FatResult result = fat_load_window(volume, sector);
    if (result == FatResult::ok) byte = volume.window[offset % RAM_DISK_SECTOR_SIZE];
    return result;
}

// The raw entry; a FAT12 entry may straddle two sectors.
FatResult fat_entry(FatVolume& volume, uint32_t cluster, uint32_t& value) {
    bool fat12 = volume.geometry.type == FatType::fat12;
    // FAT12 packs two entries into three bytes. Cluster 341 is at 341 + 170 = 511, so its second
    // byte is in the next sector; fetching each byte separately covers this.
    uint32_t offset = fat12 ? cluster + cluster / 2 : cluster * 2;
    uint8_t low = 0;
    uint8_t high = 0;
    FatResult result = fat_byte(volume, offset, low);
    if (result == FatResult::ok) result = fat_byte(volume, offset + 1, high);
    if (result != FatResult::ok) return result;
    uint32_t word = uint32_t(low) | uint32_t(high) << 8;
    // An odd FAT12 cluster has the upper 12 bits of the word, an even one the lower 12: cluster 5
    // reads bytes 7 and 8 and shifts right by 4.
    value = !fat12 ? word : (cluster & 1) ? word >> 4 : word & 0x0FFF;
    return FatResult::ok;
}

}  // namespace

FatResult fat_next_cluster(FatVolume& volume, uint32_t cluster, uint32_t& next) {
    if (!fat_cluster_valid(volume, cluster)) return FatResult::corrupt;
    uint32_t value = 0;
    FatResult result = fat_entry(volume, cluster, value);
    if (result != FatResult::ok) return result;
    uint32_t end_marker = volume.geometry.type == FatType::fat12 ? 0x0FF8 : 0xFFF8;
    // A range of values marks the end, not one: 0xFF8 to 0xFFF in FAT12, 0xFFF8 to 0xFFFF in
    // FAT16.
    if (value >= end_marker) {
        next = 0;
        return FatResult::ok;
    }
    if (!fat_cluster_valid(volume, value)) return FatResult::corrupt;
    next = value;
    return FatResult::ok;
}

FatResult fat_chain_length(FatVolume& volume, uint32_t first, uint32_t& clusters) {
    clusters = 0;
    for (uint32_t cluster = first; cluster != 0;) {
        // A chain without repeats cannot exceed the number of clusters, so one more step means a
        // loop.
        if (clusters == volume.geometry.cluster_count) return FatResult::corrupt;
        ++clusters;
        // The same variable is input and output: the input is passed by value, and next is written
        // only on success.
        FatResult result = fat_next_cluster(volume, cluster, cluster);
        if (result != FatResult::ok) return result;
    }
    return FatResult::ok;
}
