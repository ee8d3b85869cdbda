/*
 * Damages a FAT12 image in memory, mounts it again and checks that lookups, listings and reads
 * report an error instead of following the damage. The fixture's helpers read cluster numbers
 * through the mounted volume but write FAT entries and directory fields straight into image, so
 * the numbers have to be gathered while the disk is still sound. The table-driven tests put a good
 * copy back before each case. The last test uses random bytes instead of chosen ones and walks the
 * whole tree.
 */
#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>

#include "fat/fat_dir.h"
#include "fat/fat_file.h"
#include "fat/fat_path.h"
#include "fat/fat_table.h"
#include "fat/sample_disk.h"

namespace {

// Damage done to the sample disk, which is then mounted again.
class DamagedDisk : public SampleDisk {
protected:
    uint32_t first_cluster(const char* path) {
        FatEntry entry;
        EXPECT_EQ(fat_path_find(volume, path, entry), FatResult::ok) << path;
        return entry.first_cluster;
    }
    uint32_t next_cluster(uint32_t cluster) {
        uint32_t next = 0;
        EXPECT_EQ(fat_next_cluster(volume, cluster, next), FatResult::ok);
        return next;
    }
    // Sets a FAT12 entry in the first FAT.
    void set_fat(uint32_t cluster, uint32_t value) {
        // A FAT12 entry takes 12 bits, so cluster n starts at byte n + n / 2 of the table. With
        // volume_start and fat_start both 1, cluster 5 lies at 1024 + 7 = 1031. The second FAT
        // keeps its old value.
        size_t at = size_t(volume.volume_start + volume.geometry.fat_start) * 512 + cluster + cluster / 2;
        uint16_t word = uint16_t(image[at] | image[at + 1] << 8);
        // Two neighbours share a byte: an odd cluster owns the upper 12 bits of the word, an even
        // one the lower 12. The mask keeps the neighbour's four bits, so no second chain is
        // changed by accident.
        word = (cluster & 1) ? uint16_t((word & 0x000F) | value << 4) : uint16_t((word & 0xF000) | value);
        image[at] = uint8_t(word);
        image[at + 1] = uint8_t(word >> 8);
    }
    // The raw directory entry whose short name is given ("IMG_BACKPNG").
    size_t raw_entry(const std::string& short_name) {
        // Takes the first match in the whole image, so the name must not occur earlier in other
        // data. A missing name fails the test but still returns image.size(), which is no valid
        // offset.
        auto at = std::search(image.begin(), image.end(), short_name.begin(), short_name.end());
        EXPECT_NE(at, image.end()) << short_name;
        return size_t(at - image.begin());
    }
};

const char* const BIG = "font/kelvorasans-regular.ttf";

TEST_F(DamagedDisk, BrokenFileChainsFailAtOpen) {
    uint32_t first = first_cluster(BIG);
    uint32_t fifth = first;
    // Four links from the first cluster lead to the fifth. Both numbers are read before the first
    // damage.
    for (int i = 0; i < 4; ++i) fifth = next_cluster(fifth);
    struct Case {
        const char* what;
        uint32_t value;  // the fifth cluster's FAT entry
    };
    // Clusters are numbered from 2, so the last of 2535 is 2536 and cluster_count + 2 = 2537 is
    // the first one outside. An end mark in the fifth entry leaves 5 * 1024 = 5120 bytes for a
    // file of 300000.
    const Case cases[] = {
        {"loops back to the start", first},
        {"loops onto itself", fifth},
        {"points past the last cluster", volume.geometry.cluster_count + 2},
        {"points at reserved cluster 1", 1},
        {"meets a free cluster", 0},
        {"meets a bad cluster", 0xFF7},
        {"ends before the size", 0xFFF},
    };
    const std::vector<uint8_t> good = image;
    for (const Case& c : cases) {
        image = good;
        set_fat(fifth, c.value);
        ASSERT_EQ(mount(), FatResult::ok) << c.what;
        FatFile file;
        EXPECT_EQ(fat_open(file, volume, BIG), FatResult::corrupt) << c.what;
    }
}

TEST_F(DamagedDisk, WildDirectoryEntriesFailWithoutReadingOutside) {
    struct Case {
        const char* what;
        size_t offset;  // in the entry of RES/COMMON/IMG_BACK.PNG
        std::vector<uint8_t> bytes;
    };
    // The fields are little-endian: 01 04 00 00 is 1025, one byte more than a 1024-byte cluster
    // holds. A size of FF FF FF FF would wrap to 1022 if it were rounded up with + 1023 in 32
    // bits. Cluster 0 fits only an empty file.
    const Case cases[] = {
        {"first cluster past the disk", 26, {0xFF, 0xFF}},
        {"first cluster 1", 26, {0x01, 0x00}},
        {"first cluster 0 with a size", 26, {0x00, 0x00}},
        {"size of the whole address space", 28, {0xFF, 0xFF, 0xFF, 0xFF}},
        {"size beyond its one cluster", 28, {0x01, 0x04, 0x00, 0x00}},
    };
    const std::vector<uint8_t> good = image;
    for (const Case& c : cases) {
        image = good;
        size_t entry = raw_entry("IMG_BACKPNG");
        std::copy(c.bytes.begin(), c.bytes.end(), image.begin() + long(entry + c.offset));
        ASSERT_EQ(mount(), FatResult::ok) << c.what;
        FatFile file;
        EXPECT_EQ(fat_open(file, volume, "res/common/img_back.png"), FatResult::corrupt) << c.what;
    }
}

TEST_F(DamagedDisk, ALoopingFolderChainFailsToOpen) {
    uint32_t first = first_cluster("res/many");
    // Each of the 40 names takes two long-name parts and a short entry. With the two dot entries
    // that is 122 * 32 = 3904 bytes, so the folder spans several clusters and its second can lead
    // back to its first.
    set_fat(next_cluster(first), first);
    ASSERT_EQ(mount(), FatResult::ok);
    FatDir dir;
    EXPECT_EQ(fat_opendir(dir, volume, "res/many"), FatResult::corrupt);
    FatFile file;
    EXPECT_EQ(fat_open(file, volume, "res/many/file_number_39.png"), FatResult::corrupt);
    FatEntry entry;
    // A listing that failed to open must count as not open.
    EXPECT_EQ(fat_readdir(dir, entry), FatResult::invalid_object);
}

TEST_F(DamagedDisk, AFileChainBrokenAfterOpeningStopsTheRead) {
    FatFile file;
    ASSERT_EQ(fat_open(file, volume, BIG), FatResult::ok);
    uint32_t first = first_cluster(BIG);
    set_fat(next_cluster(first), 0);
    // A FAT sector still held by the volume could hide the new value from the read.
    volume.window_valid = false;  // the disk changed under the open file
    std::vector<uint8_t> buffer(300000);
    uint32_t done = 0;
    EXPECT_EQ(fat_read(file, buffer.data(), 300000, &done), FatResult::corrupt);
    // The two clusters before the break, 2 * 1024 bytes, are delivered and counted, and the
    // position stops right behind them.
    EXPECT_EQ(done, 2048u);
    EXPECT_EQ(fat_tell(file), 2048u);
}

// Reads everything below path, to a bounded depth; returns how many entries it met.
int walk(FatVolume& volume, const std::string& path, int depth) {
    FatDir dir;
    // A damaged folder entry can point back at a parent, so the depth ends the recursion: levels 0
    // to 8 are opened, a deeper one counts as 0 entries.
    if (depth > 8 || fat_opendir(dir, volume, path.c_str()) != FatResult::ok) return 0;
    int met = 0;
    FatEntry entry;
    while (met < 100000 && fat_readdir(dir, entry) == FatResult::ok && entry.name[0] != '\0') {
        ++met;
        std::string child = path + "/" + entry.name;
        if (fat_entry_is_directory(entry)) {
            FatDir saved = dir;
            met += walk(volume, child, depth + 1);
            dir = saved;
            continue;
        }
        FatFile file;
        if (fat_open(file, volume, child.c_str()) != FatResult::ok) continue;
        // One buffer serves all levels of the recursion because the content is thrown away.
        static uint8_t buffer[4096];
        uint32_t done = 0;
        while (fat_read(file, buffer, sizeof buffer, &done) == FatResult::ok && done > 0) {
        }
        fat_close(file);
    }
    return met;
}

TEST_F(DamagedDisk, RandomDamageToTheFileSystemAreasNeverEscapesTheImage) {
    ASSERT_EQ(walk(volume, "0:", 0), int(sample_files().size()) + 8);  // and RES, FONT and six folders in RES
    const std::vector<uint8_t> good = image;
    // Worked out before a round can remount the volume with other geometry: (1 + 49) * 512 = 25600
    // bytes hold the boot sectors, both FATs and the root. With 20 clusters more, 46080 bytes are
    // open to damage.
    const size_t metadata = size_t(volume.volume_start + volume.geometry.data_start) * 512;
    const size_t folders = metadata + 20 * 1024;  // the first folders' clusters follow the root
    // The fixed seed repeats the same damage on every run, so a failing round can be reproduced.
    std::mt19937 random(2024);
    for (int round = 0; round < 300; ++round) {
        image = good;
        int hits = 1 + int(random() % 40);
        for (int i = 0; i < hits; ++i) image[random() % folders] = uint8_t(random());
        // A refused mount is a valid outcome. The walk only has to end; a stray access shows as a
        // crash or in a memory checker.
        if (mount() == FatResult::ok) walk(volume, "0:", 0);
    }
}

}  // namespace
