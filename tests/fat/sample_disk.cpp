/*
 * Builds a FAT image from generated files and mounts it from memory, so that a test can compare
 * what it reads with the bytes the image was made from. The file list is built once and shared by
 * the tests. The image must stay in place while the volume is in use, since the disk is set up
 * with a pointer to its bytes.
 */
#include "fat/sample_disk.h"

namespace {

std::vector<ImageFile> build_sample() {
    std::vector<ImageFile> files = {
        {"RES/COMMON/img_online.png", pattern_bytes(1461, 1)},
        {"RES/COMMON/IMG_BACK.PNG", pattern_bytes(481, 2)},
        {"RES/MEDIA/img_usb_music.png", pattern_bytes(690, 3)},
        {"RES/ASSETS/ARROW/img_arrow_up.png", pattern_bytes(825, 4)},
        {"RES/png_icon_back.png", pattern_bytes(1163, 5)},
        {"RES/readme.txt", pattern_bytes(100, 6)},
        {"RES/empty.png", {}},
        {"RES/SETTING/设置图标.png", pattern_bytes(700, 7)},
        {"RES/a_rather_long_file_name_that_needs_four_parts.bin", pattern_bytes(3000, 8)},
        {"FONT/KelvoraSans-Regular.ttf", pattern_bytes(300000, 9)},
    };
    for (int i = 0; i < 40; ++i) {
        char name[64];
        std::snprintf(name, sizeof name, "RES/MANY/file_number_%02d.png", i);
        files.push_back({name, pattern_bytes(10 + i, 100 + i)});
    }
    return files;
}

}  // namespace

const std::vector<ImageFile>& sample_files() {
    static const std::vector<ImageFile> files = build_sample();
    return files;
}

const ImageFile& sample_file(const std::string& path) {
    for (const ImageFile& file : sample_files())
        if (file.path == path) return file;
    // ADD_FAILURE does not end the test, so an unknown path still needs a valid reference to
    // return: the first file.
    ADD_FAILURE() << "no sample file " << path;
    return sample_files().front();
}

void SampleDisk::SetUp() {
    if (!fat_tools_present()) GTEST_SKIP() << MISSING_TOOLS;
    image = make_fat_image(layout, sample_files());
    ASSERT_FALSE(image.empty());
    ASSERT_EQ(mount(), FatResult::ok);
}

FatResult SampleDisk::mount() {
    // Takes the buffer as it is now, so a test that resized the image has to call mount() again.
    disk = RamDisk{image.data(), image.size()};
    return fat_mount(volume, disk, "0:");
}

FatResult SampleDisk::read_all(const char* path, std::vector<uint8_t>& out) {
    FatFile file;
    FatResult result = fat_open(file, volume, path);
    if (result != FatResult::ok) return result;
    out.assign(fat_size(file), 0);
    uint32_t done = 0;
    result = fat_read(file, out.data(), uint32_t(out.size()), &done);
    // After a short read this cuts off the zero fill behind the last byte read.
    out.resize(done);
    fat_close(file);
    return result;
}
