/*
 * Exercises the preset file on disk: the layout of one record, and when preset_check_and_write
 * creates, keeps or rewrites the file. The fixture points TMPDIR at a fresh directory before each
 * test and restores it afterwards, so the path the code picks belongs to that test alone. File
 * contents are compared with records from preset_build_record or with an earlier good copy.
 */
#include "core/preset_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/dc_store.h"
#include "core/defaults.h"
#include "link/frame.h"

namespace {

// Each test gets its own empty TMPDIR.
class PresetFile : public ::testing::Test {
protected:
    std::string dir, saved;
    void SetUp() override {
        const char* t = std::getenv("TMPDIR");
        // An unset and an empty TMPDIR are both kept as an empty string, so TearDown unsets the
        // variable in either case.
        saved = t ? t : "";
        std::string base = saved.empty() ? "/tmp" : saved;
        dir = base + "/preset_test_XXXXXX";
        // mkdtemp replaces the X characters in place, so dir holds the real name from here on.
        ASSERT_NE(mkdtemp(dir.data()), nullptr);
        setenv("TMPDIR", dir.c_str(), 1);
    }
    void TearDown() override {
        // rmdir removes only an empty directory, so the file has to go first. Tests that leave no
        // file just make this call fail.
        std::remove(path().c_str());
        rmdir(dir.c_str());
        if (saved.empty())
            unsetenv("TMPDIR");
        else
            setenv("TMPDIR", saved.c_str(), 1);
    }
    std::string path() const { return dir + "/preset.bin"; }
    std::vector<unsigned char> read_file() const {
        std::vector<unsigned char> bytes;
        if (FILE* f = std::fopen(path().c_str(), "rb")) {
            // An int keeps EOF apart from a data byte of 0xFF.
            int c;
            while ((c = std::fgetc(f)) != EOF) bytes.push_back(uint8_t(c));
            std::fclose(f);
        }
        return bytes;
    }
    void write_file(const std::vector<unsigned char>& bytes) const {
        FILE* f = std::fopen(path().c_str(), "wb");
        std::fwrite(bytes.data(), 1, bytes.size(), f);
        std::fclose(f);
    }
};

}  // namespace

TEST_F(PresetFile, RecordLayout) {
    unsigned char r[PRESET_RECORD_SIZE];
    preset_build_record(r);
    uint16_t d[DC_SLOT_COUNT];
    dc_build_defaults(d, DC_SLOT_COUNT);
    // Slot s takes bytes 2s and 2s + 1, low byte first; the rest up to the checksum is zero.
    for (int s = 0; s < DC_SLOT_COUNT; ++s) ASSERT_EQ(r[2 * s] | (r[2 * s + 1] << 8), d[s]) << s;
    for (int i = 2 * DC_SLOT_COUNT; i < PRESET_RECORD_SIZE - 2; ++i) ASSERT_EQ(r[i], 0) << i;
    // The CRC covers everything but its own two bytes, which are also stored low byte first.
    uint16_t crc = link_crc16(r, PRESET_RECORD_SIZE - 2);
    EXPECT_EQ(r[PRESET_RECORD_SIZE - 2], crc & 0xFF);
    EXPECT_EQ(r[PRESET_RECORD_SIZE - 1], crc >> 8);
}

TEST_F(PresetFile, MissingFileIsCreatedAndThenLeftAlone) {
    EXPECT_EQ(preset_file_path(), path());
    EXPECT_EQ(preset_check_and_write(), PresetResult::written);
    std::vector<unsigned char> bytes = read_file();
    ASSERT_EQ(bytes.size(), 196608u);
    unsigned char r[PRESET_RECORD_SIZE];
    preset_build_record(r);
    for (int k = 0; k < PRESET_RECORD_COUNT; ++k)
        ASSERT_TRUE(std::equal(r, r + PRESET_RECORD_SIZE, bytes.begin() + k * PRESET_RECORD_SIZE)) << k;
    struct stat before;
    stat(path().c_str(), &before);
    EXPECT_EQ(preset_check_and_write(), PresetResult::unchanged);
    struct stat after;
    stat(path().c_str(), &after);
    // A rewrite with the same contents would still move the modification time, so both its parts
    // must stay equal.
    EXPECT_EQ(before.st_mtim.tv_nsec, after.st_mtim.tv_nsec);
    EXPECT_EQ(before.st_mtim.tv_sec, after.st_mtim.tv_sec);
}

TEST_F(PresetFile, WrongSizeOrOneChangedByteRewritesTheWholeFile) {
    preset_check_and_write();
    const std::vector<unsigned char> good = read_file();
    std::vector<unsigned char> damaged[] = {good, good, {}};
    damaged[0].pop_back();                         // 196607 bytes
    // Flipping a bit changes the byte whatever it held, while the size stays right, so only a
    // comparison of contents can notice.
    damaged[1][9 * PRESET_RECORD_SIZE + 77] ^= 1;  // one byte of record 9
    damaged[2] = good;
    damaged[2].push_back(0);  // one byte too many
    for (auto& bytes : damaged) {
        write_file(bytes);
        EXPECT_EQ(preset_check_and_write(), PresetResult::written);
        EXPECT_EQ(read_file(), good);
    }
}

TEST_F(PresetFile, UnwritableDirectoryLeavesTheFileMissing) {
    // A regular file where the directory should be: no user, root included, can write below it.
    std::string blocker = dir + "/not_a_dir";
    std::fclose(std::fopen(blocker.c_str(), "w"));
    setenv("TMPDIR", blocker.c_str(), 1);
    EXPECT_EQ(preset_check_and_write(), PresetResult::failed);
    setenv("TMPDIR", dir.c_str(), 1);
    // TearDown removes only preset.bin, so the blocker must go here or rmdir would fail.
    std::remove(blocker.c_str());
    EXPECT_TRUE(read_file().empty());
}

TEST_F(PresetFile, PathWithoutTmpdirIsTmp) {
    unsetenv("TMPDIR");
    EXPECT_EQ(preset_file_path(), "/tmp/preset.bin");
    setenv("TMPDIR", "/var/x/", 1);
    // The slash at the end of TMPDIR is not doubled. Only the path is asked for, so /var/x need
    // not exist.
    EXPECT_EQ(preset_file_path(), "/var/x/preset.bin");
}
