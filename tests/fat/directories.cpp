/*
 * Checks folder listings on the sample disk: which names, sizes and kinds come out, how a listing
 * ends, and when a listing object may be used. Most checks go through list(), which opens a
 * folder, reads entries until an empty name and gathers them in a map, so the order on the disk
 * doesn't matter. The last test edits single bytes of raw directory entries and mounts again, to
 * see a long name give way to its short one both in listings and in path lookups.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

#include "fat/fat_dir.h"
#include "fat/fat_path.h"
#include "fat/sample_disk.h"

namespace {

using DirectoryTest = SampleDisk;

struct Listed {
    bool directory;
    uint32_t size;
    bool operator==(const Listed&) const = default;
};

// A read error ends the loop just like the end of the folder, so it shows up as missing names in
// the caller's comparison. A name listed twice is kept once.
std::map<std::string, Listed> list(FatVolume& volume, const char* path) {
    std::map<std::string, Listed> names;
    FatDir dir;
    EXPECT_EQ(fat_opendir(dir, volume, path), FatResult::ok) << path;
    FatEntry entry;
    while (fat_readdir(dir, entry) == FatResult::ok && entry.name[0] != '\0')
        names[entry.name] = {fat_entry_is_directory(entry), entry.size};
    fat_closedir(dir);
    return names;
}

// The maps are compared whole, so an extra entry fails the test as surely as a missing one; that
// is how "." and ".." would be noticed. Folders are expected with size 0.
TEST_F(DirectoryTest, ListsNamesSizesAndKindsWithoutDotEntries) {
    std::map<std::string, Listed> expected = {
        {"ASSETS", {true, 0}},
        {"COMMON", {true, 0}},
        {"MEDIA", {true, 0}},
        {"SETTING", {true, 0}},
        {"MANY", {true, 0}},
        {"png_icon_back.png", {false, 1163}},
        {"readme.txt", {false, 100}},
        {"empty.png", {false, 0}},
        {"a_rather_long_file_name_that_needs_four_parts.bin", {false, 3000}},
    };
    EXPECT_EQ(list(volume, "0:res"), expected);
    EXPECT_EQ(list(volume, "0:/"), (std::map<std::string, Listed>{{"RES", {true, 0}}, {"FONT", {true, 0}}}));
    EXPECT_EQ(list(volume, "res/setting"), (std::map<std::string, Listed>{{"设置图标.png", {false, 700}}}));
}

TEST_F(DirectoryTest, AFolderOfSeveralClustersListsEveryEntry) {
    std::map<std::string, Listed> many = list(volume, "res/many");
    ASSERT_EQ(many.size(), 40u);
    for (int i = 0; i < 40; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "file_number_%02d.png", i);
        // A missing name makes operator[] insert {false, 0}, which can't match because the sizes
        // start at 10. File 7, for example, has 17 bytes.
        EXPECT_EQ(many[name], (Listed{false, uint32_t(10 + i)})) << name;
    }
}

TEST_F(DirectoryTest, TheEndOfAListingStays) {
    FatDir dir;
    ASSERT_EQ(fat_opendir(dir, volume, "res/setting"), FatResult::ok);
    FatEntry entry;
    ASSERT_EQ(fat_readdir(dir, entry), FatResult::ok);
    // The folder holds one file, so each further read is past the end. The end is reported as ok
    // with an empty name, not as an error, and repeated reads must not start over.
    for (int i = 0; i < 3; ++i) {
        ASSERT_EQ(fat_readdir(dir, entry), FatResult::ok);
        EXPECT_STREQ(entry.name, "");
    }
}

TEST_F(DirectoryTest, OnlyDirectoriesOpenAndOnlyOpenListingsRead) {
    FatDir dir;
    EXPECT_EQ(fat_opendir(dir, volume, "res/readme.txt"), FatResult::no_path);
    EXPECT_EQ(fat_opendir(dir, volume, "res/nothere"), FatResult::no_path);
    EXPECT_EQ(fat_opendir(dir, volume, "1:res"), FatResult::invalid_drive);
    FatEntry entry;
    // The failed opens above must leave dir unusable, just as closing does below.
    EXPECT_EQ(fat_readdir(dir, entry), FatResult::invalid_object);
    ASSERT_EQ(fat_opendir(dir, volume, "res"), FatResult::ok);
    fat_closedir(dir);
    EXPECT_EQ(fat_readdir(dir, entry), FatResult::invalid_object);
}

// The short entry of RES/COMMON/img_online.png and the long-name parts before it.
size_t short_entry_of_online(const std::vector<uint8_t>& image) {
    // On the disk a short name is 8 + 3 bytes without a dot, so IMG_ON~1.PNG is stored like this.
    // Without a match the result is image.size(), which the caller checks for.
    const std::string short_name = "IMG_ON~1PNG";
    auto at = std::search(image.begin(), image.end(), short_name.begin(), short_name.end());
    return size_t(at - image.begin());
}

size_t short_entry_of_long_name(const std::vector<uint8_t>& image) {
    const std::string short_name = "A_RATH~1BIN";
    auto at = std::search(image.begin(), image.end(), short_name.begin(), short_name.end());
    return size_t(at - image.begin());
}

// A long name is stored in 32-byte parts in front of its short entry, last part first, and is
// valid only if order, checksum and fixed fields all agree. Each case breaks one of these, and the
// file must stay reachable by its short name.
TEST_F(DirectoryTest, LongNamesThatDoNotFitTheirEntryFallBackToTheShortName) {
    struct Case {
        const char* what;
        size_t (*find)(const std::vector<uint8_t>&);
        int part;  // 1 = the part just before the short entry, 0 = the short entry
        size_t offset;
        uint8_t value;
        const char* listed;
    };
    // The first case changes the short name itself, so the checksum in the untouched parts no
    // longer matches. The name of 49 characters takes four parts of 13; its part 4 starts with
    // 0x44, where 0x40 marks the last part, and 0x04 drops that mark. Writing 0x03 into part 2
    // gives the order 4, 3, 3, 1.
    const Case cases[] = {
        {"short entry of another name", short_entry_of_online, 0, 7, '2', "IMG_ON~2.PNG"},
        {"parts of different checksums", short_entry_of_online, 1, 13, 0x00, "IMG_ON~1.PNG"},
        {"cluster field set", short_entry_of_online, 1, 26, 0x01, "IMG_ON~1.PNG"},
        {"middle part deleted", short_entry_of_long_name, 2, 0, 0xE5, "A_RATH~1.BIN"},
        {"parts out of order", short_entry_of_long_name, 2, 0, 0x03, "A_RATH~1.BIN"},
        {"no last-part mark", short_entry_of_long_name, 4, 0, 0x04, "A_RATH~1.BIN"},
        {"forbidden character", short_entry_of_online, 1, 1, '*', "IMG_ON~1.PNG"},
    };
    const std::vector<uint8_t> good = image;
    for (const Case& c : cases) {
        image = good;
        size_t entry = c.find(image);
        ASSERT_LT(entry, image.size()) << c.what;
        // Part 2, offset 0 is the first byte of the entry 64 bytes before the short one.
        size_t at = entry - 32 * c.part + c.offset;
        // Makes sure that the case changes something; otherwise it would test a sound disk.
        ASSERT_NE(image[at], c.value) << c.what;
        image[at] = c.value;
        ASSERT_EQ(mount(), FatResult::ok) << c.what;
        std::map<std::string, Listed> names = list(volume, c.find == short_entry_of_online ? "res/common" : "res");
        EXPECT_EQ(names.count(c.listed), 1u) << c.what;
        FatEntry found;
        std::string alias = std::string(c.find == short_entry_of_online ? "res/common/" : "res/") + c.listed;
        EXPECT_EQ(fat_path_find(volume, alias.c_str(), found), FatResult::ok) << c.what;
    }
}

}  // namespace
