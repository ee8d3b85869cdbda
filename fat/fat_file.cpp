/*
 * Opens files by path and reads them through their cluster chain. The position alone says where
 * the next read starts; the cluster and its index are a remembered place in the chain that lets
 * sequential reads go on without walking from the start. A read is cut into pieces that each stay
 * within one cluster, and each access first checks that the volume is still the mount the file was
 * opened on.
 */
#include "fat/fat_file.h"

#include <algorithm>
#include <cstring>

#include "fat/fat_entry.h"
#include "fat/fat_path.h"
#include "fat/fat_table.h"

namespace {

// Makes file.cluster the cluster with the given place in the chain, walking
// on from the current one or from the start.
FatResult reach_cluster(FatFile& file, uint32_t index) {
    FatVolume& volume = *file.volume;
    // No valid chain is that long, so the walk below is bounded even if the chain now loops.
    if (index >= volume.geometry.cluster_count) return FatResult::corrupt;
    // The chain links only forward, so going back means starting again from the first cluster.
    if (file.cluster == 0 || index < file.cluster_index) {
        if (!fat_cluster_valid(volume, file.first_cluster)) return FatResult::corrupt;
        file.cluster = file.first_cluster;
        file.cluster_index = 0;
    }
    while (file.cluster_index < index) {
        uint32_t next = 0;
        FatResult result = fat_next_cluster(volume, file.cluster, next);
        // The caller asks only for clusters that hold file bytes, so an end before index means the
        // chain became too short.
        if (result == FatResult::ok && next == 0) result = FatResult::corrupt;
        if (result != FatResult::ok) {
            // Forgets the place, so the next read starts from the first cluster again.
            file.cluster = 0;
            return result;
        }
        file.cluster = next;
        ++file.cluster_index;
    }
    return FatResult::ok;
}

// Reads from the position up to the end of its cluster, at most count bytes:
// whole sectors straight into the buffer, pieces through the window.
FatResult read_in_cluster(FatFile& file, uint8_t* buffer, uint32_t count, uint32_t& got) {
    FatVolume& volume = *file.volume;
    uint32_t cluster_bytes = fat_cluster_bytes(volume);
    FatResult result = reach_cluster(file, file.position / cluster_bytes);
    if (result != FatResult::ok) return result;
    uint32_t offset = file.position % cluster_bytes;
    uint32_t sector = fat_cluster_sector(volume, file.cluster) + offset / RAM_DISK_SECTOR_SIZE;
    uint32_t in_sector = offset % RAM_DISK_SECTOR_SIZE;
    // With 2048-byte clusters, 3000 bytes from position 5000 start at offset 904 of cluster index
    // 2, which is byte 392 of a sector, so 120 bytes come through the window. From 5120 two whole
    // sectors finish the cluster, then three come from the next, and the last 320 bytes use the
    // window again.
    uint32_t whole = std::min(count, cluster_bytes - offset) / RAM_DISK_SECTOR_SIZE;
    if (in_sector == 0 && whole > 0) {
        got = whole * RAM_DISK_SECTOR_SIZE;
        return fat_read_sectors(volume, sector, whole, buffer);
    }
    result = fat_load_window(volume, sector);
    if (result != FatResult::ok) return result;
    got = std::min(count, RAM_DISK_SECTOR_SIZE - in_sector);
    std::memcpy(buffer, volume.window + in_sector, got);
    return FatResult::ok;
}

// A file's chain must end within the volume and hold all of its bytes.
FatResult check_chain(FatVolume& volume, const FatEntry& entry) {
    // An empty file has no chain to check.
    if (entry.size == 0) return FatResult::ok;
    uint32_t clusters = 0;
    FatResult result = fat_chain_length(volume, entry.first_cluster, clusters);
    // A first cluster of 0 gives a length of 0, so a file with a size but no chain is corrupt too.
    // The product is 64-bit so that it cannot wrap.
    if (result == FatResult::ok && uint64_t(clusters) * fat_cluster_bytes(volume) < entry.size)
        result = FatResult::corrupt;
    return result;
}

}  // namespace

FatResult fat_open(FatFile& file, FatVolume& volume, const char* path) {
    file.volume = nullptr;
    FatEntry found;
    FatResult result = fat_path_find(volume, path, found);
    if (result != FatResult::ok) return result;
    if (fat_entry_is_directory(found)) return FatResult::no_file;
    result = check_chain(volume, found);
    if (result != FatResult::ok) return result;
    // Cluster 0 makes the first read start from first_cluster.
    file = FatFile{&volume, volume.mount_id, found.first_cluster, found.size, 0, 0, 0};
    return FatResult::ok;
}

FatResult fat_read(FatFile& file, void* buffer, uint32_t count, uint32_t* done) {
    *done = 0;
    if (!fat_handle_current(file.volume, file.mount_id)) return FatResult::invalid_object;
    // The position never passes the size, since reads stop at it and seeks are clamped, so this
    // cannot wrap.
    uint32_t left = std::min(count, file.size - file.position);
    auto* out = static_cast<uint8_t*>(buffer);
    while (left > 0) {
        uint32_t got = 0;
        FatResult result = read_in_cluster(file, out + *done, left, got);
        // Bytes from earlier pieces stay counted in *done, and the position stands just after
        // them.
        if (result != FatResult::ok) return result;
        file.position += got;
        *done += got;
        left -= got;
    }
    return FatResult::ok;
}

FatResult fat_seek(FatFile& file, uint32_t offset) {
    if (!fat_handle_current(file.volume, file.mount_id)) return FatResult::invalid_object;
    // Only the position moves; the next read finds the cluster, so seeking reads nothing from the
    // disk.
    file.position = std::min(offset, file.size);
    return FatResult::ok;
}

uint32_t fat_tell(const FatFile& file) { return file.position; }

uint32_t fat_size(const FatFile& file) { return file.size; }

void fat_close(FatFile& file) { file.volume = nullptr; }
