/*
 * Checks which disks mount, what geometry a good one yields and that a refused one leaves the
 * volume unmounted. The fixture supplies a mounted FAT12 disk with a boot record; the damage test
 * changes a copy of its bytes and mounts again. The FAT16 test builds its own image, with the
 * volume starting at sector 0.
 */
#include <gtest/gtest.h>

#include <functional>

#include "fat/fat_volume.h"
#include "fat/sample_disk.h"

namespace {

using MountTest = SampleDisk;

// Boot sector and partition fields are little-endian: 6000 = 0x1770 is stored as 70 17.
void put16(std::vector<uint8_t>& image, size_t at, uint16_t value) {
    image[at] = uint8_t(value);
    image[at + 1] = uint8_t(value >> 8);
}

TEST_F(MountTest, FindsTheVolumeOfTheResourceDiskLayout) {
    EXPECT_TRUE(volume.mounted);
    EXPECT_EQ(volume.volume_start, 1u);
    // Sectors count from the start of the volume. Two FATs of 8 sectors after the boot sector put
    // the root at 1 + 16 = 17; its 512 entries of 32 bytes fill 32 sectors, so data starts at 49.
    // That leaves (5119 - 49) / 2 = 2535 clusters.
    const FatGeometry& g = volume.geometry;
    EXPECT_EQ(g.type, FatType::fat12);
    EXPECT_EQ(g.total_sectors, 5119u);
    EXPECT_EQ(g.sectors_per_cluster, 2u);
    EXPECT_EQ(g.fat_start, 1u);
    EXPECT_EQ(g.fat_sectors, 8u);
    EXPECT_EQ(g.root_start, 17u);
    EXPECT_EQ(g.root_entries, 512u);
    EXPECT_EQ(g.data_start, 49u);
    EXPECT_EQ(g.cluster_count, 2535u);
}

TEST_F(MountTest, TakesOnlyTheVolumesOwnDrive) {
    EXPECT_EQ(fat_mount(volume, disk, ""), FatResult::ok);
    // Drive 1 is well formed but has no disk. The failed call must also drop the mount made just
    // before it.
    EXPECT_EQ(fat_mount(volume, disk, "1:"), FatResult::not_ready);
    EXPECT_FALSE(volume.mounted);
    EXPECT_EQ(fat_mount(volume, disk, "A:"), FatResult::invalid_drive);
    EXPECT_EQ(fat_mount(volume, disk, "0"), FatResult::invalid_drive);
}

// Each damage is done to a fresh copy of the sample disk.
TEST_F(MountTest, RefusesDamagedDisksCleanly) {
    const size_t boot = 512;  // the volume's boot sector
    struct Case {
        const char* what;
        std::function<void(std::vector<uint8_t>&)> damage;
        FatResult result;
    };
    // Offsets from boot: 11 bytes per sector, 13 sectors per cluster, 14 reserved sectors, 16
    // number of FATs, 17 root entries, 19 total sectors, 22 sectors per FAT. Seven FAT sectors
    // hold 3584 * 2 / 3 = 2389 entries, too few for over 2500 clusters. Eight root entries fill
    // 256 bytes. 5200 sectors exceed the partition's 5119. With 100 bytes not even sector 0 can be
    // read, hence disk_error.
    const Case cases[] = {
        {"zeroed boot sector", [&](auto& d) { std::fill(d.begin() + boot, d.begin() + 2 * boot, 0); },
         FatResult::no_filesystem},
        {"zeroed boot record", [](auto& d) { std::fill(d.begin(), d.begin() + 512, 0); }, FatResult::no_filesystem},
        {"partition past the disk", [](auto& d) { put16(d, 446 + 8, 6000); }, FatResult::no_filesystem},
        {"half the disk", [](auto& d) { d.resize(d.size() / 2); }, FatResult::no_filesystem},
        {"one sector short", [](auto& d) { d.resize(d.size() - 1); }, FatResult::no_filesystem},
        {"less than a sector", [](auto& d) { d.resize(100); }, FatResult::disk_error},
        {"boot record only", [](auto& d) { d.resize(512); }, FatResult::no_filesystem},
        {"1024-byte sectors", [&](auto& d) { put16(d, boot + 11, 1024); }, FatResult::no_filesystem},
        {"3 sectors per cluster", [&](auto& d) { d[boot + 13] = 3; }, FatResult::no_filesystem},
        {"no reserved sector", [&](auto& d) { put16(d, boot + 14, 0); }, FatResult::no_filesystem},
        {"no FAT", [&](auto& d) { d[boot + 16] = 0; }, FatResult::no_filesystem},
        {"FAT too small for the clusters", [&](auto& d) { put16(d, boot + 22, 7); }, FatResult::no_filesystem},
        {"FAT32 layout", [&](auto& d) { put16(d, boot + 22, 0); }, FatResult::no_filesystem},
        {"root of half a sector", [&](auto& d) { put16(d, boot + 17, 8); }, FatResult::no_filesystem},
        {"regions past the end", [&](auto& d) { put16(d, boot + 14, 6000); }, FatResult::no_filesystem},
        {"larger than its partition", [&](auto& d) { put16(d, boot + 19, 5200); }, FatResult::no_filesystem},
        {"no signature", [&](auto& d) { d[boot + 511] = 0; }, FatResult::no_filesystem},
    };
    const std::vector<uint8_t> good = image;
    for (const Case& c : cases) {
        // Also restores the length, which some cases cut.
        image = good;
        c.damage(image);
        EXPECT_EQ(mount(), c.result) << c.what;
        EXPECT_FALSE(volume.mounted) << c.what;
    }
}

TEST(MountFat16, MountsAVolumeWithoutBootRecord) {
    if (!fat_tools_present()) GTEST_SKIP() << MISSING_TOOLS;
    // The number of clusters decides the FAT type, and FAT16 starts at 4085. With one sector per
    // cluster 5120 sectors are enough; with two there could be at most 2560 clusters.
    ImageLayout layout{16, 5120, 1, false};
    std::vector<uint8_t> image = make_fat_image(layout, {{"A.TXT", pattern_bytes(10, 1)}});
    ASSERT_FALSE(image.empty());
    RamDisk disk{image.data(), image.size()};
    FatVolume volume;
    ASSERT_EQ(fat_mount(volume, disk, "0:"), FatResult::ok);
    EXPECT_EQ(volume.volume_start, 0u);
    EXPECT_EQ(volume.geometry.type, FatType::fat16);
    EXPECT_GT(volume.geometry.cluster_count, 4084u);
}

}  // namespace
