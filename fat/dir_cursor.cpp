/*
 * Steps through the raw entries of a directory, one per call. Opening checks the cluster chain and
 * sets the cursor to entry 0; each step then turns the index into a sector, loads it into the
 * volume's window and copies the entry out. The cursor remembers its current cluster, so the FAT
 * is read again only when the index crosses into a new one.
 */
#include "fat/dir_cursor.h"

#include <cstring>

#include "fat/fat_table.h"

namespace {

constexpr uint32_t ENTRIES_PER_SECTOR = RAM_DISK_SECTOR_SIZE / DIR_ENTRY_SIZE;
constexpr uint32_t MAX_DIR_ENTRIES = 65536;

// The volume sector of the cursor's entry, moving along the chain when the
// entry starts a new cluster; end when the directory has no more.
FatResult entry_sector(FatVolume& volume, DirCursor& cursor, uint32_t& sector, bool& end) {
    end = false;
    // The root region is contiguous and has a fixed number of entries, so it needs no chain.
    if (cursor.start_cluster == 0) {
        end = cursor.index >= volume.geometry.root_entries;
        sector = volume.geometry.root_start + cursor.index / ENTRIES_PER_SECTOR;
        return FatResult::ok;
    }
    if (cursor.index >= MAX_DIR_ENTRIES) {
        end = true;
        return FatResult::ok;
    }
    uint32_t per_cluster = volume.geometry.sectors_per_cluster * ENTRIES_PER_SECTOR;
    if (cursor.index == 0) {
        if (!fat_cluster_valid(volume, cursor.start_cluster)) return FatResult::corrupt;
        cursor.cluster = cursor.start_cluster;
    } else if (cursor.index % per_cluster == 0) {
        // The quotient is the place of the next cluster in the chain. A chain without repeats has
        // at most cluster_count places, so this stops a loop that appeared after the directory was
        // opened.
        if (cursor.index / per_cluster >= volume.geometry.cluster_count) return FatResult::corrupt;
        uint32_t next = 0;
        FatResult result = fat_next_cluster(volume, cursor.cluster, next);
        if (result != FatResult::ok) return result;
        // At the end of the chain the cluster becomes 0 and the sector computed below means
        // nothing; the caller tests end before loading it.
        end = next == 0;
        cursor.cluster = next;
    }
    // With 2 sectors per cluster there are 32 entries in each, so entry 50 is 50 % 32 / 16 = 1,
    // the second sector of its cluster.
    sector = fat_cluster_sector(volume, cursor.cluster) + cursor.index % per_cluster / ENTRIES_PER_SECTOR;
    return FatResult::ok;
}

}  // namespace

FatResult dir_cursor_open(FatVolume& volume, DirCursor& cursor, uint32_t start_cluster) {
    cursor = DirCursor{start_cluster, 0, 0, false};
    uint32_t clusters = 0;
    FatResult result = start_cluster == 0 ? FatResult::ok : fat_chain_length(volume, start_cluster, clusters);
    cursor.finished = result != FatResult::ok;
    return result;
}

FatResult dir_cursor_next(FatVolume& volume, DirCursor& cursor, uint8_t entry[DIR_ENTRY_SIZE], bool& end) {
    end = cursor.finished;
    if (end) return FatResult::ok;
    uint32_t sector = 0;
    FatResult result = entry_sector(volume, cursor, sector, end);
    if (result == FatResult::ok && !end) result = fat_load_window(volume, sector);
    if (result != FatResult::ok || end) {
        // The end and errors are both final: later calls report end with ok until the cursor is
        // opened again.
        cursor.finished = true;
        return result;
    }
    // The entry is copied because the next load replaces the window.
    std::memcpy(entry, volume.window + cursor.index % ENTRIES_PER_SECTOR * DIR_ENTRY_SIZE, DIR_ENTRY_SIZE);
    ++cursor.index;
    return FatResult::ok;
}
