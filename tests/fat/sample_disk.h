#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "fat/fat_file.h"
#include "fat/fat_image.h"
#include "fat/fat_volume.h"

// The disk most tests read: laid out like the resource disk (FAT12 behind a
// master boot record), with short and long names, nested folders, a file of
// many clusters, an empty file and a folder of several clusters.
const std::vector<ImageFile>& sample_files();
const ImageFile& sample_file(const std::string& path);

class SampleDisk : public ::testing::Test {
protected:
    void SetUp() override;
    FatResult mount();
    // The whole file through open, read and close.
    FatResult read_all(const char* path, std::vector<uint8_t>& out);

    ImageLayout layout;
    std::vector<uint8_t> image;
    RamDisk disk;
    FatVolume volume;
};

constexpr const char* MISSING_TOOLS = "mkfs.fat or mtools is not installed (Debian dosfstools, mtools)";
