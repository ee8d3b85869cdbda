/*
 * Builds FAT disk images for the tests by running mkfs.fat and mcopy through the shell.
 * make_fat_image() formats a volume file in a work folder, lays the wanted files out as a host
 * tree, copies that tree in and reads the result into memory, behind a partition table if one is
 * asked for. The work folder is named after the process, so calls within one process must not
 * overlap. If formatting or copying fails, the caller gets an empty vector.
 */
#include "fat/fat_image.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

constexpr size_t SECTOR = 512;
// mkfs.fat lives in sbin; mtools must not read a user's settings and must take names as UTF-8.
const char* const TOOL_ENV =
    "export PATH=\"$PATH:/usr/sbin:/sbin\" MTOOLS_SKIP_CHECK=1 MTOOLSRC=/dev/null LC_ALL=C.UTF-8; ";

// Inside single quotes the shell takes everything literally except the quote itself, so that one
// is closed, escaped and reopened: it's becomes 'it'\''s'.
std::string quoted(const std::string& text) {
    std::string out = "'";
    for (char c : text) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

bool run(const std::string& command) {
    // The braces make the redirection cover a whole && chain, not just its last command.
    std::string full = std::string(TOOL_ENV) + "{ " + command + "; } >/dev/null 2>&1";
    if (std::system(full.c_str()) == 0) return true;
    std::fprintf(stderr, "failed: %s\n", command.c_str());
    return false;
}

fs::path work_folder() {
    const char* tmp = std::getenv("TMPDIR");
    fs::path folder = fs::path(tmp && *tmp ? tmp : "/tmp") / ("fat_image_" + std::to_string(getpid()));
    // A folder left by an earlier process with the same id would mix old files into the stage.
    fs::remove_all(folder);
    fs::create_directories(folder);
    return folder;
}

bool format(const ImageLayout& layout, const fs::path& volume) {
    std::ofstream(volume, std::ios::binary).close();
    fs::resize_file(volume, uintmax_t(layout.sectors) * SECTOR);
    // -a turns off alignment, which could move the FATs and the root away from the sectors the
    // mount test expects. -h gives the number of sectors in front of the volume, 1 with a boot
    // record.
    return run("mkfs.fat -a --invariant -F " + std::to_string(layout.fat_bits) + " -s " +
               std::to_string(layout.sectors_per_cluster) + " -R 1 -f 2 -r 512 -h " +
               (layout.boot_record ? "1 " : "0 ") + quoted(volume.string()));
}

// Lays the files out below stage and copies the whole tree with one mcopy.
bool copy_files(const fs::path& volume, const fs::path& stage, const std::vector<ImageFile>& files) {
    // mcopy fails without a source, and an image without files is a valid wish.
    if (files.empty()) return true;
    for (const ImageFile& file : files) {
        // The path must be relative: joining an absolute one would drop stage and write elsewhere
        // on the host.
        fs::path host = stage / fs::path(file.path);
        fs::create_directories(host.parent_path());
        std::ofstream(host, std::ios::binary)
            .write(reinterpret_cast<const char*>(file.content.data()), std::streamsize(file.content.size()));
    }
    std::string sources;
    for (const fs::directory_entry& top : fs::directory_iterator(stage)) sources += quoted(top.path().string()) + " ";
    return run("mcopy -s -i " + quoted(volume.string()) + " " + sources + "::/");
}

// Sector 0: one FAT12 partition from sector 1 over the whole volume.
std::vector<uint8_t> boot_record(uint32_t sectors) {
    std::vector<uint8_t> mbr(SECTOR);
    uint8_t* entry = mbr.data() + 446;
    entry[4] = 0x01;
    // Start sector and length, written little-endian at offsets 8 and 12 of the entry: 5119 =
    // 0x13FF becomes FF 13 00 00.
    const uint32_t fields[2] = {1, sectors};
    for (int f = 0; f < 2; ++f)
        for (int b = 0; b < 4; ++b) entry[8 + f * 4 + b] = uint8_t(fields[f] >> (8 * b));
    mbr[510] = 0x55;
    mbr[511] = 0xAA;
    return mbr;
}

}  // namespace

bool fat_tools_present() { return run("command -v mkfs.fat && command -v mmd && command -v mcopy"); }

std::vector<uint8_t> make_fat_image(const ImageLayout& layout, const std::vector<ImageFile>& files) {
    fs::path folder = work_folder();
    fs::path volume = folder / "volume.img";
    std::vector<uint8_t> disk;
    if (format(layout, volume) && copy_files(volume, folder / "stage", files)) {
        if (layout.boot_record) disk = boot_record(layout.sectors);
        // The volume goes behind the boot record, at byte 512, or at 0 without one.
        size_t start = disk.size();
        disk.resize(start + size_t(fs::file_size(volume)));
        std::ifstream(volume, std::ios::binary)
            .read(reinterpret_cast<char*>(disk.data() + start), std::streamsize(disk.size() - start));
    }
    fs::remove_all(folder);
    return disk;
}

std::vector<uint8_t> pattern_bytes(size_t size, uint32_t seed) {
    std::vector<uint8_t> bytes(size);
    // The odd multiplier gives different seeds different start values. The + 1 lets seed 0 start
    // at 1, since a state of 0 would yield only zeros; its first byte is 0x21.
    uint32_t x = seed * 2654435761u + 1;
    for (uint8_t& b : bytes) {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        b = uint8_t(x);
    }
    return bytes;
}
