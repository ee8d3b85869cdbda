#include "link/byte_fifo.h"

#include <gtest/gtest.h>

#include <memory>
#include <thread>

TEST(ByteFifo, HoldsOneLessThanItsSizeAndLosesBytesWhenFull) {
    auto fifo = std::make_unique<ByteFifo>();
    for (size_t i = 0; i < BYTE_FIFO_SIZE - 1; ++i) ASSERT_TRUE(byte_fifo_push(*fifo, uint8_t(i)));
    EXPECT_FALSE(byte_fifo_push(*fifo, 0xEE));
    for (size_t i = 0; i < BYTE_FIFO_SIZE - 1; ++i) {
        uint8_t b = 0;
        ASSERT_TRUE(byte_fifo_pop(*fifo, &b));
        ASSERT_EQ(b, uint8_t(i));
    }
    uint8_t b = 0;
    EXPECT_FALSE(byte_fifo_pop(*fifo, &b));
}

TEST(ByteFifo, TakeStopsAtMaxAndAtEmptyAcrossTheWrap) {
    auto fifo = std::make_unique<ByteFifo>();
    uint8_t out[BYTE_FIFO_SIZE];
    for (int round = 0; round < 3; ++round) {  // moves the indices past the end of the storage
        for (int i = 0; i < 700; ++i) byte_fifo_push(*fifo, uint8_t(i));
        EXPECT_EQ(byte_fifo_take(*fifo, out, 320), 320u);
        EXPECT_EQ(out[0], 0);
        EXPECT_EQ(byte_fifo_take(*fifo, out, sizeof out), 380u);
        EXPECT_EQ(out[0], uint8_t(320));
        EXPECT_EQ(out[379], uint8_t(699));
    }
}

TEST(ByteFifo, OneWriterThreadOneReaderThreadKeepOrder) {
    auto fifo = std::make_unique<ByteFifo>();
    constexpr int total = 200000;
    std::thread writer([&] {
        for (int i = 0; i < total;)
            if (byte_fifo_push(*fifo, uint8_t(i * 7))) ++i;
    });
    int seen = 0;
    bool in_order = true;
    while (seen < total) {
        uint8_t b;
        if (!byte_fifo_pop(*fifo, &b)) continue;
        in_order = in_order && b == uint8_t(seen * 7);
        ++seen;
    }
    writer.join();
    EXPECT_TRUE(in_order);
}
