/*
 * Turns one drive of a RAM disk into a volume that is read by volume sector. fat_mount brings up
 * the drive and has locate_volume fill volume_start and the geometry, which the later reads rely
 * on. Callers count sectors from the boot sector; volume_start is added just before the disk is
 * read. The window holds the boot records during a mount and is a one-sector cache afterwards.
 */
#include "fat/fat_volume.h"

#include "fat/mbr.h"

namespace {

// "" is drive 0; otherwise one digit and a colon.
bool parse_drive(const char* text, uint8_t& drive) {
    if (text[0] == '\0') {
        drive = 0;
        return true;
    }
    // The tests stop at the first mismatch, so a short string is not read past its terminator.
    // Digits 1 to 9 parse here, but ram_disk_initialize refuses them.
    if (text[0] < '0' || text[0] > '9' || text[1] != ':' || text[2] != '\0') return false;
    drive = uint8_t(text[0] - '0');
    return true;
}

FatResult read_disk(const FatVolume& volume, uint32_t disk_sector, uint32_t count, uint8_t* buffer) {
    DiskResult result = ram_disk_read(*volume.disk, volume.drive, buffer, disk_sector, count);
    return result == DiskResult::ok ? FatResult::ok : FatResult::disk_error;
}

// Finds the boot sector (at sector 0, or where the partition table says) and
// reads the layout of the volume from it.
FatResult locate_volume(FatVolume& volume, uint32_t disk_sectors) {
    // The window is borrowed as scratch space; window_valid is false during a mount, so these
    // bytes are not taken for a cached sector.
    uint8_t* sector = volume.window;
    if (read_disk(volume, 0, 1, sector) != FatResult::ok) return FatResult::disk_error;
    if (boot_sector_looks_like_fat(sector)) {
        volume.volume_start = 0;
        return boot_sector_parse(sector, disk_sectors, volume.geometry) ? FatResult::ok : FatResult::no_filesystem;
    }
    MbrPartition partition;
    if (!mbr_fat_partition(sector, partition) || partition.start >= disk_sectors) return FatResult::no_filesystem;
    if (read_disk(volume, partition.start, 1, sector) != FatResult::ok) return FatResult::disk_error;
    volume.volume_start = partition.start;
    // The start was checked to lie on the disk, so this cannot wrap. On 5120 sectors, a partition
    // at 63 claiming 6000 is cut to 5057.
    uint32_t room = disk_sectors - partition.start;
    uint32_t length = partition.count < room ? partition.count : room;
    return boot_sector_parse(sector, length, volume.geometry) ? FatResult::ok : FatResult::no_filesystem;
}

}  // namespace

FatResult fat_mount(FatVolume& volume, RamDisk& disk, const char* drive) {
    // Done before anything can fail: an early return leaves the volume unmounted, and handles with
    // the old id stay refused after a later mount.
    volume.mounted = false;
    volume.window_valid = false;
    ++volume.mount_id;
    if (!parse_drive(drive, volume.drive)) return FatResult::invalid_drive;
    volume.disk = &disk;
    // Must come before the control calls, which answer not_ready until the drive is up.
    if (ram_disk_initialize(disk, volume.drive) != DISK_READY) return FatResult::not_ready;
    uint32_t disk_sectors = 0;
    uint32_t sector_size = 0;
    if (ram_disk_control(disk, volume.drive, DISK_SECTOR_COUNT, &disk_sectors) != DiskResult::ok ||
        ram_disk_control(disk, volume.drive, DISK_SECTOR_SIZE, &sector_size) != DiskResult::ok)
        return FatResult::disk_error;
    if (sector_size != RAM_DISK_SECTOR_SIZE) return FatResult::no_filesystem;
    FatResult result = locate_volume(volume, disk_sectors);
    volume.mounted = result == FatResult::ok;
    return result;
}

bool fat_handle_current(const FatVolume* volume, uint32_t mount_id) {
    return volume != nullptr && volume->mounted && volume->mount_id == mount_id;
}

FatResult fat_load_window(FatVolume& volume, uint32_t sector) {
    if (volume.window_valid && volume.window_sector == sector) return FatResult::ok;
    // Given up before the range check and the read, so that after a failure the next call reads
    // again.
    volume.window_valid = false;
    if (sector >= volume.geometry.total_sectors) return FatResult::corrupt;
    FatResult result = read_disk(volume, volume.volume_start + sector, 1, volume.window);
    if (result != FatResult::ok) return result;
    volume.window_sector = sector;
    volume.window_valid = true;
    return FatResult::ok;
}

FatResult fat_read_sectors(FatVolume& volume, uint32_t sector, uint32_t count, uint8_t* buffer) {
    // Added in 64 bits, because a sector near the top of the 32-bit range would wrap and pass.
    if (uint64_t(sector) + count > volume.geometry.total_sectors) return FatResult::corrupt;
    return read_disk(volume, volume.volume_start + sector, count, buffer);
}

bool fat_cluster_valid(const FatVolume& volume, uint32_t cluster) {
    // Numbering starts at 2, so 100 clusters are 2 to 101; testing that first keeps the
    // subtraction from wrapping.
    return cluster >= 2 && cluster - 2 < volume.geometry.cluster_count;
}

uint32_t fat_cluster_sector(const FatVolume& volume, uint32_t cluster) {
    // Needs a cluster that fat_cluster_valid accepts. With data_start 100 and 4 sectors per
    // cluster, cluster 5 begins at 112.
    return volume.geometry.data_start + (cluster - 2) * volume.geometry.sectors_per_cluster;
}

uint32_t fat_cluster_bytes(const FatVolume& volume) {
    return volume.geometry.sectors_per_cluster * RAM_DISK_SECTOR_SIZE;
}
