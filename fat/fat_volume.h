#pragma once
#include <cstdint>

#include "fat/boot_sector.h"
#include "fat/fat_result.h"
#include "fat/ram_disk.h"

// A mounted FAT12/FAT16 volume on a RAM disk, read-only. The volume keeps one
// sector in a window; files and directories read through it, so a volume and
// everything opened on it belong to one thread.

struct FatVolume {
    RamDisk* disk = nullptr;
    uint8_t drive = 0;
    bool mounted = false;
    uint32_t mount_id = 0;      // changes with every mount; older handles become invalid
    uint32_t volume_start = 0;  // disk sector of the boot sector
    FatGeometry geometry;
    uint8_t window[RAM_DISK_SECTOR_SIZE] = {};
    uint32_t window_sector = 0;  // volume sector held in the window
    bool window_valid = false;
};

// Mounts the disk as drive "N:" (or "" for drive 0): initialises the drive,
// finds the volume at sector 0 or in the first FAT partition of a master boot
// record, and checks its layout and that it fits the disk.
FatResult fat_mount(FatVolume& volume, RamDisk& disk, const char* drive);

// True while a file or directory opened on volume at mount_id may still read:
// it was opened, and the volume is mounted and has not been mounted again since.
bool fat_handle_current(const FatVolume* volume, uint32_t mount_id);

// Loads a volume sector into the window (a no-op when it is there already).
FatResult fat_load_window(FatVolume& volume, uint32_t sector);
// Copies whole volume sectors straight into buffer, past the window.
FatResult fat_read_sectors(FatVolume& volume, uint32_t sector, uint32_t count, uint8_t* buffer);

// True for the number of a data cluster of this volume.
bool fat_cluster_valid(const FatVolume& volume, uint32_t cluster);
uint32_t fat_cluster_sector(const FatVolume& volume, uint32_t cluster);
uint32_t fat_cluster_bytes(const FatVolume& volume);
