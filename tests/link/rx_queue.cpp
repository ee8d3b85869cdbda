/*
 * Pins down the byte queue between the link and its readers: a bounded first-in, first-out store
 * that takes a block whole or not at all. Offsets in peek, copy and find count from the oldest
 * byte held, wherever it lies in storage. The tests fill small queues of 8 bytes so that wrapping,
 * refusal and overwriting come after a few pushes.
 */
#include <gtest/gtest.h>

#include "link/frame_bytes.h"
#include "link/rx_queue.h"

namespace {

// Everything the queue holds, read through copy().
Bytes contents(const RxQueue& queue) {
    Bytes out(queue.count());
    EXPECT_EQ(queue.copy(0, out.data(), out.size()), out.size());
    return out;
}

bool push(RxQueue& queue, const Bytes& bytes) { return queue.push(bytes.data(), bytes.size()); }

}  // namespace

TEST(RxQueue, DefaultIsTheReceiveSizeWithoutOverwriting) {
    RxQueue queue;
    EXPECT_EQ(queue.capacity(), 1024u);
    // 1000 + 25 would be one byte over 1024 and is refused; 1000 + 24 fills the queue exactly.
    EXPECT_TRUE(push(queue, Bytes(1000, 1)));
    EXPECT_FALSE(push(queue, Bytes(25, 2)));
    EXPECT_TRUE(push(queue, Bytes(24, 3)));
    EXPECT_EQ(queue.count(), 1024u);
}

TEST(RxQueue, WrapsAroundTheEnd) {
    RxQueue queue(8);
    ASSERT_TRUE(push(queue, {1, 2, 3, 4, 5, 6}));
    // Leaves 5 and 6, so the next six bytes fill the queue and have to continue at the front of
    // the storage.
    EXPECT_EQ(queue.drop(4), 4u);
    ASSERT_TRUE(push(queue, {7, 8, 9, 10, 11, 12}));
    EXPECT_EQ(queue.count(), 8u);
    EXPECT_EQ(contents(queue), (Bytes{5, 6, 7, 8, 9, 10, 11, 12}));
    EXPECT_EQ(queue.peek(0), 5);
    EXPECT_EQ(queue.peek(3), 8);
    EXPECT_EQ(queue.peek(7), 12);
    EXPECT_EQ(queue.peek(8), -1);

    // A copy is cut at the end of the content: from offset 6 two of 8 bytes are left, from offset
    // 8 none.
    uint8_t part[4] = {};
    EXPECT_EQ(queue.copy(1, part, 4), 4u);
    EXPECT_EQ(Bytes(part, part + 4), (Bytes{6, 7, 8, 9}));
    EXPECT_EQ(queue.count(), 8u) << "copy does not remove";
    EXPECT_EQ(queue.copy(6, part, 4), 2u);
    EXPECT_EQ(queue.copy(8, part, 4), 0u);

    // The second argument is the first offset searched, itself included, yet the result still
    // counts from the oldest byte. The 5 at offset 0 is therefore not found from 1, and a start
    // beyond the content gives the count.
    EXPECT_EQ(queue.find(6, 0), 1u);
    EXPECT_EQ(queue.find(10, 2), 5u) << "found past the end of the storage";
    EXPECT_EQ(queue.find(5, 1), 8u) << "not found: the count";
    EXPECT_EQ(queue.find(12, 7), 7u);
    EXPECT_EQ(queue.find(12, 9), 8u);

    EXPECT_EQ(queue.drop(5), 5u);
    EXPECT_EQ(contents(queue), (Bytes{10, 11, 12}));
    // Asking for more than is held removes the 3 left and reports 3.
    EXPECT_EQ(queue.drop(10), 3u);
    EXPECT_EQ(queue.count(), 0u);
    EXPECT_EQ(queue.peek(0), -1);
}

TEST(RxQueue, RefusesABlockThatDoesNotFitWhole) {
    RxQueue queue(8);
    ASSERT_TRUE(push(queue, {1, 2, 3, 4, 5, 6}));
    // 6 + 3 exceeds 8, so not even the two bytes that would fit are taken.
    EXPECT_FALSE(push(queue, {7, 8, 9}));
    EXPECT_EQ(contents(queue), (Bytes{1, 2, 3, 4, 5, 6}));
    EXPECT_TRUE(push(queue, {7, 8}));
    EXPECT_FALSE(push(queue, {9}));
    EXPECT_EQ(contents(queue), (Bytes{1, 2, 3, 4, 5, 6, 7, 8}));

    RxQueue empty(8);
    EXPECT_FALSE(push(empty, Bytes(9, 1)));
    EXPECT_EQ(empty.count(), 0u);
}

TEST(RxQueue, OverwritingDropsTheOldestBytes) {
    RxQueue queue(8, true);
    ASSERT_TRUE(push(queue, {1, 2, 3, 4, 5, 6}));
    // 6 + 4 is two over, so the oldest two, 1 and 2, make room.
    EXPECT_TRUE(push(queue, {7, 8, 9, 10}));
    EXPECT_EQ(contents(queue), (Bytes{3, 4, 5, 6, 7, 8, 9, 10}));
    EXPECT_TRUE(push(queue, {11, 12, 13, 14, 15, 16, 17, 18}));
    EXPECT_EQ(contents(queue), (Bytes{11, 12, 13, 14, 15, 16, 17, 18}));
    EXPECT_FALSE(push(queue, Bytes(9, 0))) << "a block longer than the whole queue is still refused";
    EXPECT_EQ(queue.peek(0), 11);
}
