// Seeds of the FAT target: small disks made like the unit tests' sample disk
// (mkfs.fat and mtools), without their trailing zeros, which the harness adds back.
#include <cstdio>
#include <string>

#include "fat/fat_image.h"
#include "seed_writer.h"

namespace {

std::vector<ImageFile> small_tree() {
    std::vector<ImageFile> files = {
        {"RES/COMMON/img_online.png", pattern_bytes(1461, 1)},
        {"RES/COMMON/IMG_BACK.PNG", pattern_bytes(81, 2)},
        {"RES/ASSETS/ARROW/img_arrow_up.png", pattern_bytes(25, 4)},
        {"RES/empty.png", {}},
        {"RES/SETTING/设置图标.png", pattern_bytes(70, 7)},
        {"RES/a_rather_long_file_name_that_needs_four_parts.bin", pattern_bytes(300, 8)},
    };
    for (int i = 0; i < 20; ++i) {
        char name[64];
        std::snprintf(name, sizeof name, "RES/MANY/file_number_%02d.png", i);
        files.push_back({name, pattern_bytes(10 + i, 100 + i)});
    }
    return files;
}

// Byte 0 picks a disk of 128 * (1 + n) sectors, enough for the volume behind it.
Bytes seed_of(const ImageLayout& layout, Bytes image) {
    while (!image.empty() && image.back() == 0) image.pop_back();
    const uint32_t disk_sectors = layout.sectors + (layout.boot_record ? 1 : 0);
    Bytes input = {uint8_t((disk_sectors - 1) / 128)};
    input.insert(input.end(), image.begin(), image.end());
    return input;
}

}  // namespace

void fat_read_seeds(SeedWriter& w) {
    if (!fat_tools_present()) {
        std::fprintf(stderr, "fuzz_seeds: no FAT seeds: mkfs.fat or mtools is missing\n");
        return;
    }
    ImageLayout fat12;
    fat12.sectors = 120;
    fat12.sectors_per_cluster = 1;
    ImageLayout bare = fat12;
    bare.boot_record = false;
    ImageLayout fat16;
    fat16.fat_bits = 16;
    fat16.sectors = 4200;
    fat16.sectors_per_cluster = 1;
    for (const ImageLayout& layout : {fat12, bare, fat16}) {
        const Bytes image = make_fat_image(layout, small_tree());
        if (!image.empty()) w.add(seed_of(layout, image));
    }
}
