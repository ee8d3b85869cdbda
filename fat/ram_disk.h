#pragma once
#include <cstddef>
#include <cstdint>

// The resource disk's driver: a RAM disk over a caller's byte buffer, drive 0
// only. Writes change the buffer and nothing else. The disk has the buffer's
// whole sectors, at most RAM_DISK_SECTORS of them.

constexpr uint32_t RAM_DISK_SECTOR_SIZE = 512;
constexpr uint32_t RAM_DISK_SECTORS = 5120;

enum DiskStatus : uint8_t { DISK_READY = 0x00, DISK_NOT_READY = 0x01 };

enum class DiskResult { ok, not_ready, parameter_error };

enum DiskCommand : uint8_t { DISK_SYNC = 0, DISK_SECTOR_COUNT = 1, DISK_SECTOR_SIZE = 2, DISK_ERASE_BLOCK_SIZE = 3 };

struct RamDisk {
    uint8_t* bytes = nullptr;
    size_t size = 0;
    bool ready = false;
};

// Ready for drive 0 (the disk then serves its buffer), not ready for any other.
DiskStatus ram_disk_initialize(RamDisk& disk, uint8_t drive);
// Parameter error for another drive or sectors outside the disk.
DiskResult ram_disk_read(const RamDisk& disk, uint8_t drive, uint8_t* buffer, uint32_t sector, uint32_t count);
DiskResult ram_disk_write(RamDisk& disk, uint8_t drive, const uint8_t* buffer, uint32_t sector, uint32_t count);
// Sync is done at once; the counts go to *value. Other commands: parameter error.
DiskResult ram_disk_control(const RamDisk& disk, uint8_t drive, uint8_t command, uint32_t* value);
