#pragma once
#include <cstdint>
#include <string>
#include <vector>

// FAT images made the way the build makes the resource disk: mkfs.fat for the
// volume, mtools for the folders and files, an optional master boot record in
// front. Work files go below $TMPDIR.

struct ImageFile {
    std::string path;  // on the disk, folders included: "RES/COMMON/img_online.png"
    std::vector<uint8_t> content;
};

struct ImageLayout {
    int fat_bits = 12;
    uint32_t sectors = 5119;  // of the volume
    int sectors_per_cluster = 2;
    bool boot_record = true;  // a master boot record in sector 0, the volume from sector 1
};

// mkfs.fat, mmd and mcopy are all there.
bool fat_tools_present();
// The whole disk; empty (and a message on stderr) when a tool fails.
std::vector<uint8_t> make_fat_image(const ImageLayout& layout, const std::vector<ImageFile>& files);
// Bytes that differ from file to file and from place to place.
std::vector<uint8_t> pattern_bytes(size_t size, uint32_t seed);
