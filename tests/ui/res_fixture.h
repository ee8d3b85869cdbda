#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "fat/fat_path.h"
#include "res/resdisk.h"
#include "ui/kit/ui_font.h"
#include "ui/platform/linux/res_disk.h"
#include "ui/platform/linux/res_paths.h"

// Tests on copies of the carried disk image. Each test starts with the
// carried disk mounted and the default font family, and leaves them so.
class ResDiskCopy : public ::testing::Test {
protected:
    void SetUp() override { restore(); }
    void TearDown() override { restore(); }
    static void restore() {
        ASSERT_TRUE(res_disk_mount());
        ui_font_set_family(QString());
    }

    std::vector<unsigned char> image{kelvora_resdisk, kelvora_resdisk + kelvora_resdisk_size};

    // Where in the image the directory entry of a disk path lies (its short
    // entry; any long-name parts come just before it).
    size_t entry_offset(const char* path) {
        FatEntry entry;
        EXPECT_EQ(fat_path_find(*res_disk_volume(), path, entry), FatResult::ok) << path;
        char raw[11];
        std::memset(raw, ' ', sizeof raw);
        const char* dot = std::strchr(entry.short_name, '.');
        size_t base = dot ? size_t(dot - entry.short_name) : std::strlen(entry.short_name);
        std::memcpy(raw, entry.short_name, base);
        if (dot) std::memcpy(raw + 8, dot + 1, std::strlen(dot + 1));
        auto at = std::search(image.begin(), image.end(), raw, raw + sizeof raw);
        EXPECT_NE(at, image.end()) << path;
        return size_t(at - image.begin());
    }
    bool mount_copy() { return res_disk_mount_image(image.data(), image.size()); }
};
