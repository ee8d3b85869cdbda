/*
 * Serves sectors out of a byte buffer that the caller provides and must keep alive while the disk
 * is used. ram_disk_initialize has to succeed first, since transfers and control commands are
 * refused until ready is set. Reads and writes pass the same check before a single copy, so a
 * refused transfer moves nothing.
 */
#include "fat/ram_disk.h"

#include <algorithm>
#include <cstring>

namespace {

uint32_t sector_count(const RamDisk& disk) {
    // A partial sector at the end is left out: 1300 bytes give 2 sectors. The limit is applied
    // before narrowing to 32 bits.
    return uint32_t(std::min<size_t>(disk.size / RAM_DISK_SECTOR_SIZE, RAM_DISK_SECTORS));
}

// The drive and the sector range checks that every transfer shares.
DiskResult check_transfer(const RamDisk& disk, uint8_t drive, uint32_t sector, uint32_t count) {
    if (drive != 0) return DiskResult::parameter_error;
    if (!disk.ready) return DiskResult::not_ready;
    // The 64-bit sum cannot wrap. A range may end exactly at the last sector, and an empty one may
    // start there.
    if (uint64_t(sector) + count > sector_count(disk)) return DiskResult::parameter_error;
    return DiskResult::ok;
}

}  // namespace

DiskStatus ram_disk_initialize(RamDisk& disk, uint8_t drive) {
    if (drive != 0) return DISK_NOT_READY;
    // Worked out anew on each call, so a disk whose buffer has become null stops being ready.
    disk.ready = disk.bytes != nullptr;
    return disk.ready ? DISK_READY : DISK_NOT_READY;
}

DiskResult ram_disk_read(const RamDisk& disk, uint8_t drive, uint8_t* buffer, uint32_t sector, uint32_t count) {
    DiskResult result = check_transfer(disk, drive, sector, count);
    if (result == DiskResult::ok && count > 0)
        std::memcpy(buffer, disk.bytes + size_t(sector) * RAM_DISK_SECTOR_SIZE, size_t(count) * RAM_DISK_SECTOR_SIZE);
    return result;
}

DiskResult ram_disk_write(RamDisk& disk, uint8_t drive, const uint8_t* buffer, uint32_t sector, uint32_t count) {
    DiskResult result = check_transfer(disk, drive, sector, count);
    if (result == DiskResult::ok && count > 0)
        std::memcpy(disk.bytes + size_t(sector) * RAM_DISK_SECTOR_SIZE, buffer, size_t(count) * RAM_DISK_SECTOR_SIZE);
    return result;
}

DiskResult ram_disk_control(const RamDisk& disk, uint8_t drive, uint8_t command, uint32_t* value) {
    if (drive != 0) return DiskResult::parameter_error;
    if (!disk.ready) return DiskResult::not_ready;
    // Sync returns no value, so it is answered before the null check.
    if (command == DISK_SYNC) return DiskResult::ok;
    if (value == nullptr) return DiskResult::parameter_error;
    switch (command) {
        case DISK_SECTOR_COUNT:
            *value = sector_count(disk);
            return DiskResult::ok;
        case DISK_SECTOR_SIZE:
            *value = RAM_DISK_SECTOR_SIZE;
            return DiskResult::ok;
        case DISK_ERASE_BLOCK_SIZE:
            *value = 1;
            return DiskResult::ok;
        default:
            return DiskResult::parameter_error;
    }
}
