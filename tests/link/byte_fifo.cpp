/*
 * Tests a byte queue in three ways: what it holds when full, how it reads once its indices have
 * wrapped, and whether order survives a writer and a reader on separate threads. The blocks are
 * counting bytes, so a lost, doubled or misplaced byte shows up as a mismatch.
 */
#include "link/byte_fifo.h"

#include <gtest/gtest.h>

#include <memory>
#include <thread>
#include <vector>

namespace {

// Byte i is from + i modulo 256, so counting(n, at) equals the n bytes at position at of one long
// sequence. The thread test relies on this to compare its blocks as one stream.
std::vector<uint8_t> counting(size_t n, size_t from = 0) {
    std::vector<uint8_t> bytes(n);
    for (size_t i = 0; i < n; ++i) bytes[i] = uint8_t(from + i);
    return bytes;
}

}  // namespace

TEST(ByteFifo, HoldsOneLessThanItsSizeAndRefusesABlockThatDoesNotFitWhole) {
    auto fifo = std::make_unique<ByteFifo>();
    // Leaves room for one byte: two are refused, then one of them still fits and comes out at
    // index BYTE_FIFO_SIZE - 2.
    const std::vector<uint8_t> most = counting(BYTE_FIFO_SIZE - 2);
    ASSERT_TRUE(byte_fifo_put(*fifo, most.data(), most.size()));
    const uint8_t two[2] = {0xEE, 0xEF};
    EXPECT_FALSE(byte_fifo_put(*fifo, two, 2));
    EXPECT_EQ(byte_fifo_count(*fifo), most.size()) << "nothing of a refused block is stored";
    EXPECT_TRUE(byte_fifo_put(*fifo, two, 1));
    EXPECT_EQ(byte_fifo_count(*fifo), BYTE_FIFO_SIZE - 1);

    std::vector<uint8_t> out(BYTE_FIFO_SIZE);
    ASSERT_EQ(byte_fifo_take(*fifo, out.data(), out.size()), BYTE_FIFO_SIZE - 1);
    EXPECT_EQ(std::vector<uint8_t>(out.begin(), out.begin() + long(most.size())), most);
    EXPECT_EQ(out[BYTE_FIFO_SIZE - 2], 0xEE);
    EXPECT_EQ(byte_fifo_take(*fifo, out.data(), out.size()), 0u);
    EXPECT_EQ(byte_fifo_peek(*fifo, 0), -1);
}

TEST(ByteFifo, TakeAndPeekAcrossTheWrap) {
    auto fifo = std::make_unique<ByteFifo>();
    std::vector<uint8_t> out(BYTE_FIFO_SIZE);
    const std::vector<uint8_t> block = counting(BYTE_FIFO_SIZE / 3 + 7);
    for (int round = 0; round < 4; ++round) {  // moves the indices past the end of the storage
        ASSERT_TRUE(byte_fifo_put(*fifo, block.data(), block.size()));
        EXPECT_EQ(byte_fifo_peek(*fifo, 5), 5);
        EXPECT_EQ(byte_fifo_peek(*fifo, block.size() - 1), int(block.back()));
        EXPECT_EQ(byte_fifo_peek(*fifo, block.size()), -1);
        // Two takes empty the fifo, so that peek index 0 is the first byte of the next round's
        // block.
        EXPECT_EQ(byte_fifo_take(*fifo, out.data(), 320), 320u);
        EXPECT_EQ(out[0], 0);
        EXPECT_EQ(byte_fifo_take(*fifo, out.data(), out.size()), block.size() - 320);
        EXPECT_EQ(std::vector<uint8_t>(out.begin(), out.begin() + long(block.size() - 320)),
                  std::vector<uint8_t>(block.begin() + 320, block.end()));
    }
}

TEST(ByteFifo, OneWriterThreadOneReaderThreadKeepOrder) {
    auto fifo = std::make_unique<ByteFifo>();
    constexpr size_t total = 4 * BYTE_FIFO_SIZE;
    std::thread writer([&] {
        for (size_t at = 0; at < total;) {
            // Block lengths start 1, 2, 4, 8 and stay within 997; the last is cut to end at total.
            // A refused block leaves at unchanged, so the same bytes are tried again.
            const size_t n = std::min<size_t>(1 + at % 997, total - at);
            const std::vector<uint8_t> block = counting(n, at);
            if (byte_fifo_put(*fifo, block.data(), n)) at += n;
        }
    });
    std::vector<uint8_t> got;
    uint8_t out[777];
    while (got.size() < total) {
        const size_t n = byte_fifo_take(*fifo, out, sizeof out);
        got.insert(got.end(), out, out + n);
    }
    writer.join();
    EXPECT_EQ(got, counting(total));
}
