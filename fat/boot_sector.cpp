/*
 * Recognises a FAT12 or FAT16 boot sector and works out where its regions lie. The raw fields are
 * checked first, then the region starts are added up in order (reserved sectors, FATs, root
 * directory, data), and the cluster count that results decides the FAT type.
 */
#include "fat/boot_sector.h"

#include "fat/le_bytes.h"

namespace {

constexpr uint32_t SECTOR_SIZE = 512;
constexpr uint32_t ENTRY_SIZE = 32;
constexpr uint64_t FAT12_MAX_CLUSTERS = 4084;
constexpr uint64_t FAT16_MAX_CLUSTERS = 65524;

bool is_power_of_two(uint32_t n) { return n != 0 && (n & (n - 1)) == 0; }

// Bytes the FAT needs for clusters 0 .. cluster_count + 1.
uint64_t fat_bytes_needed(FatType type, uint64_t cluster_count) {
    uint64_t entries = cluster_count + 2;
    // A FAT12 entry takes 12 bits, rounded up to a whole byte: 101 clusters need 103 entries, (309
    // + 1) / 2 = 155 bytes. A FAT16 entry takes two bytes.
    return type == FatType::fat12 ? (entries * 3 + 1) / 2 : entries * 2;
}

}  // namespace

bool boot_sector_looks_like_fat(const uint8_t sector[512]) {
    bool jump = sector[0] == 0xE9 || (sector[0] == 0xEB && sector[2] == 0x90);
    return jump && sector[510] == 0x55 && sector[511] == 0xAA;
}

bool boot_sector_parse(const uint8_t sector[512], uint32_t max_sectors, FatGeometry& out) {
    if (!boot_sector_looks_like_fat(sector)) return false;
    uint32_t bytes_per_sector = le16(sector + 11);
    uint32_t per_cluster = sector[13];
    uint32_t reserved = le16(sector + 14);
    uint32_t fats = sector[16];
    uint32_t root_entries = le16(sector + 17);
    // A zero 16-bit total means the count is in the 32-bit field.
    uint32_t total = le16(sector + 19) != 0 ? le16(sector + 19) : le32(sector + 32);
    uint32_t fat_sectors = le16(sector + 22);
    if (bytes_per_sector != SECTOR_SIZE || !is_power_of_two(per_cluster) || reserved == 0) return false;
    // FAT32 leaves the 16-bit FAT size zero, so it is refused here.
    if (fats < 1 || fats > 2 || fat_sectors == 0) return false;
    if (root_entries == 0 || root_entries % (SECTOR_SIZE / ENTRY_SIZE) != 0) return false;
    if (total == 0 || total > max_sectors) return false;

    uint64_t root_start = uint64_t(reserved) + uint64_t(fats) * fat_sectors;
    // The root directory takes whole sectors of 16 entries: 512 entries are 32 sectors.
    uint64_t data_start = root_start + root_entries * ENTRY_SIZE / SECTOR_SIZE;
    // Also keeps the subtraction below from wrapping.
    if (data_start >= total) return false;
    // Sectors at the end that do not fill a cluster are left out.
    uint64_t clusters = (total - data_start) / per_cluster;
    if (clusters == 0 || clusters > FAT16_MAX_CLUSTERS) return false;
    FatType type = clusters <= FAT12_MAX_CLUSTERS ? FatType::fat12 : FatType::fat16;
    if (fat_bytes_needed(type, clusters) > uint64_t(fat_sectors) * SECTOR_SIZE) return false;

    // Written only after the last check, so a refused sector leaves out untouched.
    out.type = type;
    out.total_sectors = total;
    out.sectors_per_cluster = per_cluster;
    out.fat_start = reserved;
    out.fat_sectors = fat_sectors;
    out.root_start = uint32_t(root_start);
    out.root_entries = root_entries;
    out.data_start = uint32_t(data_start);
    out.cluster_count = uint32_t(clusters);
    return true;
}
