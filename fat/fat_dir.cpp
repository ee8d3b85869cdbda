/*
 * Lists a directory by path. Opening resolves the path and places a cursor on the directory's
 * first cluster; each read then takes the next entry that is not a dot entry. The handle keeps the
 * mount number of its volume, so a listing begun before a new mount is refused.
 */
#include "fat/fat_dir.h"

#include <cstring>

#include "fat/dir_read.h"
#include "fat/fat_path.h"

namespace {

bool is_dot_entry(const FatEntry& entry) {
    return std::strcmp(entry.short_name, ".") == 0 || std::strcmp(entry.short_name, "..") == 0;
}

}  // namespace

FatResult fat_opendir(FatDir& dir, FatVolume& volume, const char* path) {
    // Stays null until everything has succeeded, so a failed open leaves the handle closed.
    dir.volume = nullptr;
    FatEntry found;
    FatResult result = fat_path_find(volume, path, found);
    // A lookup reports a missing last element as no_file, but for a listing that element is a
    // directory.
    if (result == FatResult::no_file) result = FatResult::no_path;
    if (result != FatResult::ok) return result;
    if (!fat_entry_is_directory(found)) return FatResult::no_path;
    result = dir_cursor_open(volume, dir.cursor, found.first_cluster);
    if (result != FatResult::ok) return result;
    dir.volume = &volume;
    dir.mount_id = volume.mount_id;
    return FatResult::ok;
}

FatResult fat_readdir(FatDir& dir, FatEntry& out) {
    if (!fat_handle_current(dir.volume, dir.mount_id)) return FatResult::invalid_object;
    for (;;) {
        bool end = false;
        FatResult result = dir_read_entry(*dir.volume, dir.cursor, out, end);
        if (result != FatResult::ok || end) {
            // The empty name marks the end, and also clears what a failed read left in out.
            out.name[0] = '\0';
            return result;
        }
        if (!is_dot_entry(out)) return FatResult::ok;
    }
}

void fat_closedir(FatDir& dir) { dir.volume = nullptr; }
