/*
 * Checks path lookup and file reading on the sample disk against the bytes the image was built
 * from. Whole files go through the fixture's read_all(); the seek, piecewise and validity tests
 * call the file functions directly. The expected position and byte count are worked out next to
 * each read, so an error in the cluster walk shows up as wrong content or a wrong count. The last
 * test covers the life of a file object, which ends with closing or with a new mount of its
 * volume.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "fat/fat_file.h"
#include "fat/sample_disk.h"

namespace {

using FileTest = SampleDisk;

const char* const BIG = "FONT/KelvoraSans-Regular.ttf";  // 300000 bytes, 293 clusters

TEST_F(FileTest, EveryFileReadsBackAsWritten) {
    for (const ImageFile& file : sample_files()) {
        std::vector<uint8_t> content;
        ASSERT_EQ(read_all(file.path.c_str(), content), FatResult::ok) << file.path;
        EXPECT_EQ(content, file.content) << file.path;
    }
}

TEST_F(FileTest, LookupIgnoresCaseAndTakesTheDriveAndEitherName) {
    struct Case {
        const char* path;
        const char* file;
    };
    // Both slashes separate folders, and leading or doubled ones add no empty name. The drive
    // prefix may be left out. IMG_ON~1.PNG is the short name of img_online.png, so both lead to
    // the same content.
    const Case cases[] = {
        {"res/common/img_online.png", "RES/COMMON/img_online.png"},
        {"0:res/media/img_usb_music.png", "RES/MEDIA/img_usb_music.png"},
        {"0:/RES/COMMON/IMG_ONLINE.PNG", "RES/COMMON/img_online.png"},
        {"\\res\\common\\Img_Online.Png", "RES/COMMON/img_online.png"},
        {"//res//common//img_back.png", "RES/COMMON/IMG_BACK.PNG"},
        {"res/common/IMG_ON~1.PNG", "RES/COMMON/img_online.png"},
        {"res/assets/arrow/IMG_ARROW_UP.png", "RES/ASSETS/ARROW/img_arrow_up.png"},
        {"res/README.TXT", "RES/readme.txt"},
        {"0:font/kelvorasans-regular.ttf", BIG},
        {"res/setting/设置图标.png", "RES/SETTING/设置图标.png"},
        {"res/A_RATHER_LONG_FILE_NAME_THAT_NEEDS_FOUR_PARTS.BIN",
         "RES/a_rather_long_file_name_that_needs_four_parts.bin"},
        {"res/many/FILE_NUMBER_39.PNG", "RES/MANY/file_number_39.png"},
    };
    for (const Case& c : cases) {
        std::vector<uint8_t> content;
        ASSERT_EQ(read_all(c.path, content), FatResult::ok) << c.path;
        EXPECT_EQ(content, sample_file(c.file).content) << c.path;
    }
}

TEST_F(FileTest, LookupFailuresSayWhatIsWrong) {
    // One character above the 255 a long name can have. The string must outlive the table, which
    // keeps only its c_str() pointer.
    std::string too_long = "res/" + std::string(256, 'x');
    struct Case {
        const char* path;
        FatResult result;
    };
    // no_path means that a folder on the way is missing or is a file; no_file means that the last
    // name is missing or is no file, as with res/common or the bare root. A name without its
    // extension doesn't match. A colon counts as a drive mark only at the front, so img:online.png
    // is a bad name, not a bad drive.
    const Case cases[] = {
        {"res/common/missing.png", FatResult::no_file},
        {"res/common/img_online", FatResult::no_file},
        {"res/nothere/img_online.png", FatResult::no_path},
        {"res/common/img_online.png/x", FatResult::no_path},
        {"res/common", FatResult::no_file},
        {"0:", FatResult::no_file},
        {"1:res/common/img_online.png", FatResult::invalid_drive},
        {"C:res/common/img_online.png", FatResult::invalid_drive},
        {"res/com*on/img_online.png", FatResult::invalid_name},
        {"res/common/img:online.png", FatResult::invalid_name},
        {too_long.c_str(), FatResult::invalid_name},
    };
    for (const Case& c : cases) {
        FatFile file;
        EXPECT_EQ(fat_open(file, volume, c.path), c.result) << c.path;
    }
}

TEST_F(FileTest, SeekAndTellMoveAcrossSectorsAndClustersBothWays) {
    const std::vector<uint8_t>& content = sample_file(BIG).content;
    FatFile file;
    ASSERT_EQ(fat_open(file, volume, BIG), FatResult::ok);
    ASSERT_EQ(fat_size(file), 300000u);
    struct Step {
        uint32_t seek, count, expected_read;
    };
    // The steps share one open file, so each starts from where the last one stopped. 511 + 2
    // crosses a sector border and 1023 + 2 a cluster border. At 299990 only 10 of 100 bytes are
    // left. The step from 151025 back to 149999 can't follow the chain from the current cluster,
    // because FAT links lead only forward.
    const Step steps[] = {
        {0, 1, 1},      {511, 2, 2},    {1023, 2, 2}, {1024, 1024, 1024},   {5000, 70000, 70000}, {299990, 100, 10},
        {300000, 5, 0}, {400000, 5, 0}, {10, 10, 10}, {150000, 1025, 1025}, {149999, 3, 3},       {0, 300000, 300000},
    };
    std::vector<uint8_t> buffer(300000);
    for (const Step& s : steps) {
        ASSERT_EQ(fat_seek(file, s.seek), FatResult::ok);
        // Seeking past the end is no error but stops at the size: 400000 becomes 300000, and the
        // read there returns 0 bytes with ok.
        uint32_t at = std::min(s.seek, 300000u);
        EXPECT_EQ(fat_tell(file), at);
        uint32_t done = 0;
        ASSERT_EQ(fat_read(file, buffer.data(), s.count, &done), FatResult::ok) << "seek " << s.seek;
        ASSERT_EQ(done, s.expected_read) << "seek " << s.seek;
        EXPECT_EQ(fat_tell(file), at + done);
        EXPECT_TRUE(std::equal(buffer.begin(), buffer.begin() + done, content.begin() + at)) << "seek " << s.seek;
    }
}

TEST_F(FileTest, ReadsInPiecesOfAnySizeJoinUp) {
    const std::vector<uint8_t>& content = sample_file(BIG).content;
    // Sizes just below, at and above a sector or cluster make the pieces start at shifting offsets
    // within them.
    for (uint32_t piece : {1u, 7u, 511u, 512u, 513u, 1023u, 1025u, 65536u}) {
        FatFile file;
        ASSERT_EQ(fat_open(file, volume, BIG), FatResult::ok);
        std::vector<uint8_t> joined;
        std::vector<uint8_t> buffer(piece);
        uint32_t done = 0;
        do {
            ASSERT_EQ(fat_read(file, buffer.data(), piece, &done), FatResult::ok);
            joined.insert(joined.end(), buffer.begin(), buffer.begin() + done);
        } while (done == piece);
        // A short read ends the loop. Pieces of 65536 give four full reads and one of 37856;
        // pieces of 1 divide the size evenly, so the loop ends with a read of 0 bytes.
        EXPECT_EQ(joined, content) << "pieces of " << piece;
    }
}

TEST_F(FileTest, ClosedFilesAndFilesOfAnEarlierMountAreInvalid) {
    // An object that was never opened must be refused like a closed one.
    FatFile never;
    uint8_t byte = 0;
    uint32_t done = 0;
    EXPECT_EQ(fat_read(never, &byte, 1, &done), FatResult::invalid_object);

    FatFile file;
    ASSERT_EQ(fat_open(file, volume, BIG), FatResult::ok);
    fat_close(file);
    EXPECT_EQ(fat_read(file, &byte, 1, &done), FatResult::invalid_object);
    EXPECT_EQ(fat_seek(file, 0), FatResult::invalid_object);

    ASSERT_EQ(fat_open(file, volume, BIG), FatResult::ok);
    // The disk is unchanged, yet the file belongs to the earlier mount and must be refused.
    ASSERT_EQ(mount(), FatResult::ok);
    EXPECT_EQ(fat_read(file, &byte, 1, &done), FatResult::invalid_object);
    EXPECT_EQ(done, 0u);

    // A volume that was never mounted is reported as not_ready, before the path matters.
    FatVolume unmounted;
    EXPECT_EQ(fat_open(file, unmounted, BIG), FatResult::not_ready);
}

}  // namespace
