/*
 * Builds disk paths in one static buffer, either from a relative path or by searching the font
 * folder. An empty string stands for failure, so callers test the first character, not for null.
 */
#include "res_paths.h"

#include <strings.h>
#include <cstdio>
#include <cstring>

#include "fat/fat_dir.h"
#include "res_disk.h"

namespace {

constexpr const char* FONT_FOLDER = "0:font";

char path_buffer[RES_PATH_SIZE];

// Fills the buffer with the pieces joined; "" when they do not fit.
const char* put_path(const char* head, const char* separator, const char* tail) {
    int n = std::snprintf(path_buffer, sizeof path_buffer, "%s%s%s", head, separator, tail);
    // snprintf returns the full length wanted: 255 characters fit with the terminator, 256 do not.
    if (n < 0 || size_t(n) >= sizeof path_buffer) path_buffer[0] = '\0';
    return path_buffer;
}

bool is_font_file(const FatEntry& entry) {
    // The last dot counts, so "a.ttf.bak" is no font.
    const char* dot = std::strrchr(entry.name, '.');
    return !fat_entry_is_directory(entry) && dot != nullptr && strcasecmp(dot, ".ttf") == 0;
}

}  // namespace

const char* res_path(const char* relative) { return put_path("0:", "", relative); }

const char* font_path() {
    // Cleared first, so an early return or a search without a match gives "".
    path_buffer[0] = '\0';
    FatVolume* volume = res_disk_volume();
    FatDir dir;
    if (volume == nullptr || fat_opendir(dir, *volume, FONT_FOLDER) != FatResult::ok) return path_buffer;
    FatEntry entry;
    while (fat_readdir(dir, entry) == FatResult::ok && entry.name[0] != '\0') {
        if (is_font_file(entry)) {
            put_path(FONT_FOLDER, "/", entry.name);
            break;
        }
    }
    fat_closedir(dir);
    return path_buffer;
}
