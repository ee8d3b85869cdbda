/*
 * Checks the sector interface of a disk that lives in a caller's byte buffer: start, read, write
 * and control. The disk has to be initialized before it answers reads, so the fixture does that in
 * SetUp, after filling the buffer with a pattern. The tests then compare results with the buffer
 * itself and try the limits of drive and sector numbers. A disk of odd length has its own test.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "fat/ram_disk.h"

namespace {

struct RamDiskTest : ::testing::Test {
    std::vector<uint8_t> bytes = std::vector<uint8_t>(size_t(RAM_DISK_SECTORS) * RAM_DISK_SECTOR_SIZE);
    // Points into bytes, so it has to be declared after it.
    RamDisk disk{bytes.data(), bytes.size()};
    uint8_t sector[2 * RAM_DISK_SECTOR_SIZE] = {};

    void SetUp() override {
        // i alone repeats every 256 bytes and would make all sectors equal. Adding the sector
        // number shifts each one: sector 7 starts with 7, sector 5119 with 255.
        for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = uint8_t(i / RAM_DISK_SECTOR_SIZE + i);
        ASSERT_EQ(ram_disk_initialize(disk, 0), DISK_READY);
    }
};

TEST(RamDiskStart, OnlyDriveZeroBecomesReady) {
    std::vector<uint8_t> bytes(RAM_DISK_SECTOR_SIZE);
    RamDisk disk{bytes.data(), bytes.size()};
    uint8_t sector[RAM_DISK_SECTOR_SIZE];
    EXPECT_EQ(ram_disk_read(disk, 0, sector, 0, 1), DiskResult::not_ready);
    // A failed start of another drive must not make drive 0 ready, as the next read shows.
    EXPECT_EQ(ram_disk_initialize(disk, 1), DISK_NOT_READY);
    EXPECT_EQ(ram_disk_read(disk, 0, sector, 0, 1), DiskResult::not_ready);
    EXPECT_EQ(ram_disk_initialize(disk, 0), DISK_READY);
    EXPECT_EQ(ram_disk_read(disk, 0, sector, 0, 1), DiskResult::ok);
}

TEST_F(RamDiskTest, ReadsCheckTheDriveAndTheSectorRange) {
    struct Case {
        uint8_t drive;
        uint32_t sector, count;
        DiskResult result;
    };
    // The disk has 5120 sectors, so 5118 + 2 just fits and 5119 + 2 is one too many. 0xFFFFFFFF +
    // 2 wraps to 1 in 32 bits and would pass a plain check of the sum. A wrong drive is a
    // parameter error here, although drive 0 is ready.
    const Case cases[] = {
        {0, 0, 1, DiskResult::ok},
        {0, 5118, 2, DiskResult::ok},
        {0, 5119, 1, DiskResult::ok},
        {0, 5120, 1, DiskResult::parameter_error},
        {0, 5119, 2, DiskResult::parameter_error},
        {0, 0xFFFFFFFF, 2, DiskResult::parameter_error},
        {1, 0, 1, DiskResult::parameter_error},
        {3, 0, 1, DiskResult::parameter_error},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ram_disk_read(disk, c.drive, sector, c.sector, c.count), c.result)
            << "drive " << int(c.drive) << " sector " << c.sector << " count " << c.count;
}

TEST_F(RamDiskTest, ReadCopiesTheSectorsAsked) {
    // The last two sectors, so the copy ends exactly at the end of the buffer.
    ASSERT_EQ(ram_disk_read(disk, 0, sector, 5118, 2), DiskResult::ok);
    EXPECT_EQ(0, std::memcmp(sector, bytes.data() + size_t(5118) * RAM_DISK_SECTOR_SIZE, sizeof sector));
}

TEST_F(RamDiskTest, WritesChangeOnlyTheBufferAndKeepToTheDisk) {
    std::vector<uint8_t> before = bytes;
    std::memset(sector, 0xA5, sizeof sector);
    ASSERT_EQ(ram_disk_write(disk, 0, sector, 7, 1), DiskResult::ok);
    // Goes over the whole disk, so a write that spills into sector 6 or 8 is found.
    for (size_t i = 0; i < bytes.size(); ++i) {
        bool written = i / RAM_DISK_SECTOR_SIZE == 7;
        ASSERT_EQ(bytes[i], written ? 0xA5 : before[i]) << "byte " << i;
    }
    EXPECT_EQ(ram_disk_write(disk, 0, sector, 5119, 2), DiskResult::parameter_error);
    EXPECT_EQ(ram_disk_write(disk, 1, sector, 0, 1), DiskResult::parameter_error);
    // The refused write could have fitted its first sector. It must not be done in part, and since
    // this byte was 0xFF before, a stray 0xA5 would show.
    EXPECT_EQ(bytes[size_t(5119) * RAM_DISK_SECTOR_SIZE], before[size_t(5119) * RAM_DISK_SECTOR_SIZE]);
}

TEST_F(RamDiskTest, ControlAnswersTheFourCommandsOfDriveZero) {
    uint32_t value = 0;
    // Sync returns no value and so takes a null pointer; asking for the sector count with one is
    // refused below.
    EXPECT_EQ(ram_disk_control(disk, 0, DISK_SYNC, nullptr), DiskResult::ok);
    ASSERT_EQ(ram_disk_control(disk, 0, DISK_SECTOR_COUNT, &value), DiskResult::ok);
    EXPECT_EQ(value, 5120u);
    ASSERT_EQ(ram_disk_control(disk, 0, DISK_SECTOR_SIZE, &value), DiskResult::ok);
    EXPECT_EQ(value, 512u);
    ASSERT_EQ(ram_disk_control(disk, 0, DISK_ERASE_BLOCK_SIZE, &value), DiskResult::ok);
    EXPECT_EQ(value, 1u);
    EXPECT_EQ(ram_disk_control(disk, 0, 4, &value), DiskResult::parameter_error);
    EXPECT_EQ(ram_disk_control(disk, 0, DISK_SECTOR_COUNT, nullptr), DiskResult::parameter_error);
    // Drive 3 has no disk behind it, so it gets no answers either.
    EXPECT_EQ(ram_disk_control(disk, 3, DISK_SECTOR_COUNT, &value), DiskResult::parameter_error);
}

TEST(RamDiskSize, AShortBufferHasOnlyItsWholeSectors) {
    // 1535 bytes hold two whole sectors and 511 bytes of a third. The count rounds down, and
    // reading sector 2 is refused because its last byte would lie outside the buffer.
    std::vector<uint8_t> bytes(3 * RAM_DISK_SECTOR_SIZE - 1);
    RamDisk disk{bytes.data(), bytes.size()};
    ASSERT_EQ(ram_disk_initialize(disk, 0), DISK_READY);
    uint32_t count = 0;
    ASSERT_EQ(ram_disk_control(disk, 0, DISK_SECTOR_COUNT, &count), DiskResult::ok);
    EXPECT_EQ(count, 2u);
    uint8_t sector[RAM_DISK_SECTOR_SIZE];
    EXPECT_EQ(ram_disk_read(disk, 0, sector, 1, 1), DiskResult::ok);
    EXPECT_EQ(ram_disk_read(disk, 0, sector, 2, 1), DiskResult::parameter_error);
}

}  // namespace
