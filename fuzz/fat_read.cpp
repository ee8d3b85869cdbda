// Mounts a mutated disk image and reads everything on it the way the resource
// disk is read: every folder listed, every file opened by its path, read in
// pieces and sought. Checks names stay bounded, reads stay inside the file and
// names match in either case.
//
// Input: byte 0 sets the disk size (128 sectors times 1 + byte % 40, so up to
// the RAM disk's 5120); the rest is the image from sector 0, zeros after it.

#include <algorithm>
#include <cctype>
#include <cstring>
#include <string>
#include <vector>

#include "fat/fat_dir.h"
#include "fat/fat_file.h"
#include "fat/fat_path.h"
#include "fat/fat_volume.h"
#include "fuzz_check.h"

namespace {

constexpr size_t DISK_STEP = 128 * RAM_DISK_SECTOR_SIZE;
constexpr int DEPTH_MAX = 8;
constexpr int ENTRIES_MAX = 4096;

void check_entry(const FatEntry& entry) {
    fuzz_require(strnlen(entry.name, FAT_NAME_SIZE) < FAT_NAME_SIZE, "long name unterminated");
    fuzz_require(strnlen(entry.short_name, FAT_SHORT_NAME_SIZE) < FAT_SHORT_NAME_SIZE, "short name unterminated");
}

// Names match without regard to ASCII case: the listed name with its case
// turned round finds an entry in the same folder.
void check_other_case(FatVolume& volume, const std::string& folder, const char* name) {
    std::string turned = folder + "/";
    for (const char* c = name; *c; ++c)
        turned += char(std::isupper(uint8_t(*c)) ? std::tolower(uint8_t(*c)) : std::toupper(uint8_t(*c)));
    FatEntry found;
    fuzz_require(fat_path_find(volume, turned.c_str(), found) == FatResult::ok, "a name in another case is not found");
}

// Reads the whole file in pieces of a few sizes, then seeks around in it;
// false when it does not open.
bool read_file(FatVolume& volume, const std::string& path) {
    FatFile file;
    if (fat_open(file, volume, path.c_str()) != FatResult::ok) return false;
    const uint32_t size = fat_size(file);
    static uint8_t buffer[3000];
    uint32_t total = 0, done = 0, piece = 1;
    while (fat_read(file, buffer, piece, &done) == FatResult::ok && done > 0) {
        fuzz_require(done <= piece, "read more than asked");
        total += done;
        fuzz_require(total <= size && fat_tell(file) == total, "read past the file or lost its place");
        piece = std::min<uint32_t>(piece * 3 + 7, sizeof buffer);
    }
    // From the start a read takes whole sectors straight from the disk.
    for (uint32_t offset : {0u, size / 2, size, size + 1}) {
        if (fat_seek(file, offset) != FatResult::ok) continue;
        const uint32_t place = std::min(offset, size);
        fuzz_require(fat_tell(file) == place, "seek to the wrong place");
        if (fat_read(file, buffer, sizeof buffer, &done) == FatResult::ok)
            fuzz_require(done == std::min<uint32_t>(sizeof buffer, size - place), "read short of the file's end");
    }
    fat_close(file);
    return true;
}

int walk(FatVolume& volume, const std::string& path, int depth, int met) {
    FatDir dir;
    if (depth > DEPTH_MAX || fat_opendir(dir, volume, path.c_str()) != FatResult::ok) return met;
    FatEntry entry;
    while (met < ENTRIES_MAX && fat_readdir(dir, entry) == FatResult::ok && entry.name[0] != '\0') {
        ++met;
        check_entry(entry);
        const std::string child = path + "/" + entry.name;
        if (fat_entry_is_directory(entry))
            met = walk(volume, child, depth + 1, met);
        else if (read_file(volume, child))
            check_other_case(volume, path, entry.name);
    }
    fat_closedir(dir);
    return met;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    const size_t disk_size = DISK_STEP * (1 + data[0] % 40);
    std::vector<uint8_t> image(std::max(disk_size, size - 1));
    std::memcpy(image.data(), data + 1, size - 1);
    RamDisk disk{image.data(), image.size()};
    FatVolume volume;
    if (fat_mount(volume, disk, "0:") == FatResult::ok) walk(volume, "0:", 0, 0);
    return 0;
}
