/*
 * Checks the disk image built into the program at two levels: its raw bytes, from partition table
 * to boot sector, and the mounted volume read through the FAT functions. The mounted volume is
 * shared state, so each test mounts the disk before it lists a folder or reads a file. Pictures
 * are looked up by lower-case paths, and their decoded size is compared with the size in their PNG
 * header.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "fat/fat_dir.h"
#include "res/resdisk.h"
#include "ui/platform/linux/res_disk.h"
#include "ui/platform/linux/res_images.h"
#include "ui/platform/linux/res_paths.h"

namespace {

// p[3] is widened before the shift, because a byte of 0x80 or more shifted by 24 would overflow
// int.
uint32_t le32(const unsigned char* p) { return uint32_t(p[0] | p[1] << 8 | p[2] << 16 | uint32_t(p[3]) << 24); }

// Names in a folder of the mounted volume, as a set, so their order on the disk does not matter.
// An entry with an empty name ends the folder, and so does a read error.
std::set<std::string> listing(const char* path) {
    std::set<std::string> names;
    FatDir dir;
    EXPECT_EQ(fat_opendir(dir, *res_disk_volume(), path), FatResult::ok) << path;
    FatEntry entry;
    while (fat_readdir(dir, entry) == FatResult::ok && entry.name[0] != '\0') names.insert(entry.name);
    return names;
}

TEST(ResDisk, TheCarriedImageHasTheDisksLayout) {
    // 5120 sectors of 512 bytes: the partition table's sector and the 5119 of the volume.
    ASSERT_EQ(kelvora_resdisk_size, 2621440u);
    // The first partition entry lies at byte 446 and holds the type at 4, the start sector at 8
    // and the sector count at 12; the three entries after it must be empty.
    const unsigned char* partition = kelvora_resdisk + 446;
    EXPECT_EQ(partition[4], 0x01);
    EXPECT_EQ(le32(partition + 8), 1u);
    EXPECT_EQ(le32(partition + 12), 5119u);
    for (int i = 16; i < 64; ++i) EXPECT_EQ(partition[i], 0) << "partition table byte " << i;
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(kelvora_resdisk) + 515, 8), "MSDOS5.0");
    EXPECT_EQ(kelvora_resdisk[512 + 21], 0xF8);

    ASSERT_TRUE(res_disk_mount());
    const FatGeometry& g = res_disk_volume()->geometry;
    EXPECT_EQ(g.type, FatType::fat12);
    EXPECT_EQ(g.total_sectors, 5119u);
    EXPECT_EQ(g.sectors_per_cluster, 2u);
    EXPECT_EQ(g.fat_start, 1u);
    EXPECT_EQ(g.fat_sectors, 8u);
    EXPECT_EQ(g.root_entries, 512u);
    // 5119 sectors less 1 boot, 16 FAT and 32 root folder sectors leave 5070, or 2535 clusters of
    // 2; fewer than 4085 makes it FAT12.
    EXPECT_EQ(g.cluster_count, 2535u);
    // Upper-case folders and no volume label entry.
    EXPECT_EQ(listing("0:"), (std::set<std::string>{"RES", "FONT"}));
    // The lower-case path finds the RES folder, as the lookup ignores case.
    EXPECT_EQ(listing("0:res"),
              (std::set<std::string>{"ASSETS", "COMMON", "MEDIA", "SETTING", "png_icon_back.png", "png_pc_conn.png"}));
}

TEST(ResDisk, EveryPictureLoadsByItsLowerCasePath) {
    const char* const pictures[] = {
        "res/assets/arrow/img_arrow_down.png",
        "res/assets/arrow/img_arrow_up.png",
        "res/common/img_back.png",
        "res/common/img_fullscreen.png",
        "res/common/img_offline.png",
        "res/common/img_online.png",
        "res/common/img_slider_normal.png",
        "res/common/img_slider_small.png",
        "res/common/img_edit.png",
        "res/common/img_switch.png",
        "res/common/img_slider_smallest.png",
        "res/common/img_phase_negative.png",
        "res/common/img_phase_positive.png",
        "res/common/img_prev_page.png",
        "res/common/img_close.png",
        "res/common/img_next_page.png",
        "res/common/img_arrow_right.png",
        "res/common/img_arrow_right_disable.png",
        "res/media/img_disc_body.png",
        "res/media/img_disc_mask.png",
        "res/media/img_disc_tonearm.png",
        "res/media/img_usb_music.png",
        "res/media/img_usb_music_small.png",
        "res/media/png_icon_leave_folder.png",
        "res/media/png_icon_next_song.png",
        "res/media/png_icon_pagedown.png",
        "res/media/png_icon_pageup.png",
        "res/media/png_icon_pause.png",
        "res/media/png_icon_play.png",
        "res/media/png_icon_prev_song.png",
        "res/media/png_icon_refresh.png",
        "res/media/png_icon_repeat_all.png",
        "res/media/png_icon_repeat_one.png",
        "res/media/img_bluetooth.png",
        "res/media/img_record_small.png",
        "res/media/img_coaxial.png",
        "res/media/img_optical.png",
        "res/png_icon_back.png",
        "res/png_pc_conn.png",
        "res/setting/png_icon_copy.png",
        "res/setting/png_icon_group.png",
        "res/setting/png_icon_lang.png",
        "res/setting/png_icon_mode.png",
        "res/setting/png_icon_ok.png",
        "res/setting/png_icon_record.png",
        "res/setting/png_icon_setting.png",
        "res/setting/png_icon_monitor.png",
        "res/setting/png_icon_network.png",
        "res/setting/png_icon_wifi_conn.png",
        "res/setting/png_icon_wifi_disconn.png",
        "res/setting/png_icon_lock_scene_key.png",
        "res/setting/png_icon_paste.png",
    };
    ASSERT_TRUE(res_disk_mount());
    for (const char* picture : pictures) {
        QByteArray data = res_disk_read(res_path(picture));
        int width = 0;
        int height = 0;
        // ASSERT stops at the first bad picture; the size read here from the header alone is what
        // the decoded image must match.
        ASSERT_TRUE(
            png_header_size(reinterpret_cast<const uint8_t*>(data.constData()), size_t(data.size()), width, height))
            << picture;
        QImage image = res_image_load(res_path(picture));
        ASSERT_FALSE(image.isNull()) << picture;
        EXPECT_EQ(image.size(), QSize(width, height)) << picture;
    }
}

TEST(ResDisk, TheFontIsTheOneFileOfTheFontFolder) {
    ASSERT_TRUE(res_disk_mount());
    std::set<std::string> fonts = listing("0:font");
    // Must hold before begin() is dereferenced below.
    ASSERT_EQ(fonts.size(), 1u);
    EXPECT_EQ(std::string(font_path()), "0:font/" + *fonts.begin());
    EXPECT_GT(res_disk_read(font_path()).size(), 100000);
}

}  // namespace
